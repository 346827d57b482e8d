/*
 * Holds TextToNumber to one syntax with a decimal point: whole texts with blanks around them are
 * taken, and anything else gives kNoNumber. The last test repeats this under a decimal-comma
 * locale.
 */
#include "text/number.h"

#include <clocale>
#include <gtest/gtest.h>

namespace fe {
namespace {

TEST(TextToNumber, ReadsTheNumberFormsWithAPoint) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"0", 0},         {"12.5", 12.5},    {"-3", -3},      {"+4", 4},     {".5", 0.5},
      {"5.", 5},        {"1E3", 1000},     {"2.5e-2", 0.025}, {"-1.5E+2", -150},
      {" 7 ", 7},       {"25000", 25000},  {"0.0001", 0.0001},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << c.text;
}

TEST(TextToNumber, TextThatIsNoNumberGivesTheDefault) {
  // 1e999 is well formed but too large for a double, so it counts as no number too.
  for (const char* text : {"", "  ", "abc", "1,5", "1.2.3", ".", "-", "1e", "1e+", "0x10", "inf", "nan",
                           "12a", "1 2", "--1", "1e999"})
    EXPECT_EQ(TextToNumber(text), kNoNumber) << '"' << text << '"';
  EXPECT_EQ(StrToFloatDef("x", 3.5), 3.5);
}

TEST(TextToNumber, IgnoresTheLocaleDecimalSeparator) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  // Without the German locale the checks still run, under "C", but then prove nothing about the
  // comma.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C");
  EXPECT_DOUBLE_EQ(TextToNumber("3.25"), 3.25);
  EXPECT_EQ(TextToNumber("3,25"), kNoNumber);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace fe
