#include "text/number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "platform/comma_locale.h"
#include "text/number_form.h"

namespace fe {
namespace {

TEST(TextToNumber, ReadsTheNumberFormsWithAPoint) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"0", 0},
      {"12.5", 12.5},
      {"-3", -3},
      {"+4", 4},
      {".5", 0.5},
      {"5.", 5},
      {"1E3", 1000},
      {"2.5e-2", 0.025},
      {"-1.5E+2", -150},
      {" 7 ", 7},
      {"25000", 25000},
      {"0.0001", 0.0001},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << c.text;
}

TEST(TextToNumber, TextThatIsNoNumberGivesTheDefault) {
  for (const char* text : {"", "  ", "abc", "1,5", "1.2.3", ".", "-", "1e", "1e+", "0x10", "inf",
           "nan", "12a", "1 2", "--1", "1e999"})
    EXPECT_EQ(TextToNumber(text), kNoNumber) << '"' << text << '"';
  EXPECT_EQ(TextToNumberOr("x", 3.5), 3.5);
}

TEST(TextToNumber, IgnoresTheLocaleDecimalSeparator) {
  testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << testing::CommaLocale::kMissing;
  EXPECT_DOUBLE_EQ(TextToNumber("3.25"), 3.25);
  EXPECT_EQ(TextToNumber("3,25"), kNoNumber);
  EXPECT_DOUBLE_EQ(TextToNumber("-1.5E+2"), -150);
}

TEST(ParseWrittenNumber, TheLargestDoubleWrittenIn15DigitsReadsBackAsItself) {
  const double max = std::numeric_limits<double>::max();
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.79769313486232E308", max},  // how the largest double is written
      {"-1.79769313486232E308", -max},
      {" +1.79769313486232e308 ", max},
      {"179769313486232E294", max},    // the same decimal, other spelling
      {"1.797693134862316E308", max},  // beyond the largest double, below the rounding
      {"0.0179769313486232000E310", max},
      {"1.7976931348623157E308", max},  // within range: read as it stands
      {"1.7976931348623153e308", 1.7976931348623153e308},
      {"1.797693134862321E308", std::nullopt},  // beyond the 15-digit form
      {"1.79769313486233E308", std::nullopt},
      {"1.8E308", std::nullopt},
      {"1E309", std::nullopt},
      {"-1E309", std::nullopt},
      {"1e-400", std::nullopt},  // too small stays no number
      {"1.79769313486232E30x", std::nullopt},
      {"1.79769313486232E", std::nullopt},
      {"inf", std::nullopt},
      {"2.5", 2.5},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseWrittenNumber(c.text), c.value) << c.text;

  // Written and read again, every double near either end of the range (and
  // near the smallest ones) gives the same text a second time.
  std::vector<double> values;
  for (double start :
      {max, std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
          1.797693134862315e308, 1e15, 9.999999999999999e14}) {
    double v = start;
    for (int i = 0; i < 200; ++i, v = std::nextafter(v, 0.0)) values.push_back(v);
    v = start;
    for (int i = 0; i < 200 && std::isfinite(v); ++i, v = std::nextafter(v, max))
      values.push_back(v);
  }
  for (double v : values)
    for (double signed_v : {v, -v}) {
      const std::string text = GeneralNumber(signed_v);
      auto back = ParseWrittenNumber(text);
      ASSERT_TRUE(back.has_value()) << text;
      EXPECT_EQ(GeneralNumber(*back), text);
    }
}

}  // namespace
}  // namespace fe
