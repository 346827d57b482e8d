// The front end's one reading of a number, held against the model's own
// reading of a real value: a text is a number for the front end exactly when
// it is one for the model, apart from the 32-bit range, beyond which the
// model refuses what the front end reads as a double; and what the front end
// says the model stores is the model's own 32-bit value. The model reads the
// field without the blanks around it (its list-directed read skips them),
// which the reading drops as well.
#include "text/number.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>

#include "io/io.h"
#include "platform/comma_locale.h"

namespace fe {
namespace {

std::string_view WithoutBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

struct Case {
  const char* text;
  double value;  // kRefused: no number for the model
};

// Tricky texts with the value the check gives them, worked out by hand.
// clang-format off
const Case kCases[] = {
    {"1e3", 1000},        {"1E3", 1000},        {"1D3", 1000},          {"1d3", 1000},
    {"2.5D-2", 0.025},    {"-1.5d+2", -150},    {"1.e5", 1e5},          {"+.5", 0.5},
    {"5.", 5},            {".5", 0.5},          {"-0", -0.0},           {" 7 ", 7},
    {"\t7\t", 7},         {"0e99999", 0},       {"3.4e38", 3.4e38},     {"-3.4e38", -3.4e38},
    {"1e-50", 1e-50},     {"1e-400", 0},        {"1e-45", 1e-45},       {"0.0000001", 1e-7},
    {"1.5.2", kRefused},  {".", kRefused},      {"-", kRefused},        {"+", kRefused},
    {"3.5e38", 3.5e38},   {"-3.5e38", -3.5e38}, {"1e39", 1e39},       {"1e400", kRefused},
    {"1e1000000000", kRefused}, {"7m", kRefused}, {"", kRefused},       {"   ", kRefused},
    {"0x10", kRefused},   {"inf", kRefused},    {"nan", kRefused},      {"1,5", kRefused},
    {"1e", kRefused},     {"1e+", kRefused},    {"1d", kRefused},       {"E5", kRefused},
    {"D5", kRefused},     {"1 2", kRefused},    {"--1", kRefused},      {"5 g/s", kRefused},
    {"1e5.", kRefused},   {"1E+-2", kRefused},  {"1Q3", kRefused},      {".e5", kRefused},
};
// clang-format on

TEST(ModelNumber, TakesWhatTheModelTakesWithTheSameValue) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const std::optional<double> front = ParseNumber(c.text);
    const std::optional<float> stored = ModelStoredNumber(c.text);
    float model = 0;
    const bool modelTakes = tv::io::parse_real(WithoutBlanks(c.text), model);

    EXPECT_EQ(front.has_value(), !std::isnan(c.value));
    EXPECT_EQ(stored.has_value(), modelTakes);
    // What the model takes is a number; what it refuses is none, or beyond 32 bits.
    if (modelTakes) {
      EXPECT_TRUE(front.has_value());
    }
    if (front && !modelTakes) {
      EXPECT_GT(std::fabs(*front), std::numeric_limits<float>::max());
    }
    if (front && !std::isnan(c.value)) {
      EXPECT_DOUBLE_EQ(*front, c.value);
    }
    if (stored && modelTakes) {
      EXPECT_TRUE(SameBits(*stored, model) || (*stored == 0 && model == 0))
          << "front end " << *stored << ", model " << model;
    }
  }
}

TEST(ModelNumber, TheLargestValuesOfThe32BitRange) {
  // The largest float, and a decimal just above it that still rounds to it,
  // are taken; the next decimal that rounds beyond the range is not.
  struct Edge {
    const char* text;
    bool taken;
    // clang-format off
  } edges[] = {
      {"3.4028234e38", true},
      // clang-format on
      {"3.40282356e38", true},
      {"3.4028236e38", false},
      {"-3.4028236e38", false},
      {"340282350000000000000000000000000000000", true},
      {"3402823600000000000000000000000000000000", false},
  };
  for (const Edge& e : edges) {
    float model = 0;
    EXPECT_EQ(tv::io::parse_real(e.text, model), e.taken) << e.text;
    EXPECT_EQ(ModelStoredNumber(e.text).has_value(), e.taken) << e.text;
    EXPECT_TRUE(ParseNumber(e.text).has_value()) << e.text;
    auto stored = ModelStoredNumber(e.text);
    if (e.taken && stored) {
      EXPECT_TRUE(std::isfinite(*stored)) << e.text;
      EXPECT_TRUE(SameBits(*stored, model)) << e.text;
    }
  }
}

TEST(ModelNumber, TooSmallFor32BitsIsStoredAsZeroButKeepsItsValue) {
  EXPECT_EQ(ModelStoredNumber("1e-50"), 0.0f);
  EXPECT_DOUBLE_EQ(TextToNumberOr("1e-50", kNoNumber), 1e-50);
  EXPECT_EQ(ModelStoredNumber("0.1"), 0.1f);
  EXPECT_EQ(TextToNumberOr("0.1", kNoNumber), 0.1)
      << "the 64-bit value as before, not the 32-bit one";
}

TEST(ModelNumber, TextsThatAreNoNumberGiveTheDefault) {
  for (const char* text : {"", "abc", "1,5", "7m", "5D-1x"}) {
    EXPECT_EQ(TextToNumber(text), kNoNumber) << text;
    EXPECT_EQ(TextToNumberOr(text, 20), 20) << text;
    EXPECT_FALSE(ModelStoredNumber(text).has_value()) << text;
  }
  EXPECT_EQ(TextToNumber("4.5D1"), 45);
}

TEST(ModelNumber, IgnoresTheLocaleDecimalSeparator) {
  testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << testing::CommaLocale::kMissing;
  EXPECT_DOUBLE_EQ(TextToNumber("3.25"), 3.25);
  EXPECT_DOUBLE_EQ(TextToNumber("3.25D1"), 32.5);
  EXPECT_EQ(TextToNumber("3,25"), kNoNumber);
}

// Within the 32-bit range the model stores the 32-bit rounding of the value
// read here (for texts of few enough digits that rounding twice cannot differ
// from rounding once).
TEST(ModelNumber, WithinThe32BitRangeTheModelStoresTheValueRounded) {
  for (const char* text : {"0", "12.5", "-3", "+4", ".5", "5.", "1E3", "2.5e-2", "-1.5E+2", " 7 ",
           "25000", "0.0001", "0.1", "1.0000001", "123456789.123456789", "-999999.9", "3.4e38",
           "1e-30", "273.15", "5D-1", "3.1D0"})
    EXPECT_EQ(ModelStoredNumber(text), static_cast<float>(TextToNumber(text))) << text;
}

// One reading for every cell and edit: the "D" exponent is a number
// wherever a text is read; the 32-bit range is the model's alone.
TEST(ModelNumber, OneReadingForEveryUse) {
  for (const auto& [text, value] : {std::pair{"5D-1", 0.5}, {"1D-3", 0.001}, {"3.1D0", 3.1},
           {"1d3", 1000.0}, {"1e39", 1e39}, {"1e-50", 1e-50}})
    EXPECT_DOUBLE_EQ(TextToNumber(text), value) << text;
  EXPECT_FALSE(ModelStoredNumber("1e39").has_value());
  EXPECT_EQ(ModelStoredNumber("1e-50"), 0.0f);
}

}  // namespace
}  // namespace fe
