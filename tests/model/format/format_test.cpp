// Number editing and record layout of the model's output.
//
// The expected texts are written with "␣" for a blank, so that every blank of
// a field can be counted. They were worked out by hand from the editing
// rules of each descriptor, with the exact
// 32-bit value of each decimal checked separately (Python: Decimal of the value
// packed to a 32-bit float), e.g. 1.05 -> 1.0499999523..., 0.145 ->
// 0.1449999958..., 1.0E-6 -> 9.99999997...E-7, 0.01 -> 0.00999999977...

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "format/format.h"

namespace {

using tv::fmt::format;
using tv::fmt::Item;
using tv::fmt::Items;
using tv::fmt::list_directed;
using Records = std::vector<std::string>;

// "␣" (U+2423) stands for one blank.
std::string b(std::string_view s) {
  std::string out;
  const std::string mark = "\xE2\x90\xA3";
  for (size_t i = 0; i < s.size();) {
    if (s.substr(i, mark.size()) == mark) {
      out += ' ';
      i += mark.size();
    } else {
      out += s[i++];
    }
  }
  return out;
}

Records bs(std::initializer_list<const char*> recs) {
  Records out;
  for (const char* r : recs) out.push_back(b(r));
  return out;
}

const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

struct FieldCase {
  const char* desc;  // an edit descriptor, or "list" for the list-directed form
  Item item;
  const char* expected;
};

// One field, edited through the formatted writer (so the descriptor is parsed
// as well) or through the list-directed editing.
std::string edit(const FieldCase& c) {
  if (std::string_view(c.desc) == "list") {
    return c.item.kind == Item::Kind::Int ? tv::fmt::edit_list_int(c.item.i)
                                          : tv::fmt::edit_list_real(c.item.r);
  }
  Records r = format(std::string("(") + c.desc + ")", {c.item});
  EXPECT_EQ(r.size(), 1u);
  return r.front();
}

void check_fields(const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    EXPECT_EQ(edit(c), b(c.expected))
        << c.desc << " of "
        << (c.item.kind == Item::Kind::Int ? std::to_string(c.item.i) : std::to_string(c.item.r));
  }
}

// Edits at the edges of the descriptors (rounding carries, overflow to
// asterisks, the G switch between F and E), then more edits of the forms the
// report uses.
TEST(NumberEditing, RuleExamples) {
  check_fields({
      // Edges.
      {"G10.4", 1234.5f, "␣1235.␣␣␣␣"},
      {"G10.4", 12345.0f, "␣.1235E+05"},
      {"G10.4", -12345.0f, "-.1235E+05"},
      {"G10.4", 12.3456f, "␣12.35␣␣␣␣"},
      {"G10.4", 5.0f, "␣5.000␣␣␣␣"},
      {"G10.4", 0.5f, "␣.5000␣␣␣␣"},
      {"G10.4", 0.05f, "␣.5000E-01"},
      {"G10.4", 0.0f, "␣.0000␣␣␣␣"},
      {"G10.4", 9999.7f, "10000.␣␣␣␣"},
      {"G14.6", 293.0f, "␣␣␣293.000␣␣␣␣"},
      {"G14.6", 0.02831685f, "␣␣␣.283168E-01"},
      {"G11.4", 1273.0f, "␣␣1273.␣␣␣␣"},
      {"G16.6", 1.0E-6f, "␣␣␣␣␣.100000E-05"},  // 9.99999997E-7 rounds up and carries
      {"F7.0", 1234.4f, "␣␣1234."},
      {"F7.0", 0.5f, "␣␣␣␣␣1."},
      {"F7.0", 0.0f, "␣␣␣␣␣0."},
      {"F7.2", 0.0f, "␣␣␣␣.00"},
      {"F5.2", -0.001f, "␣␣.00"},
      {"F5.2", -0.006f, "␣-.01"},
      {"F4.1", 2.25f, "␣2.3"},
      {"F5.0", 9999.5f, "*****"},
      {"I2.2", int32_t(5), "05"},
      {"list", int32_t(0), "␣␣␣␣␣␣␣␣␣␣0"},
      // More edits of the report's forms.
      {"F9.3", 164.8125f, "␣␣164.813"},
      {"F7.0", 1.0E7f, "*******"},
      {"I5", int32_t(0), "␣␣␣␣0"},
      {"F5.2", 0.125f, "␣␣.13"},
      {"F4.0", 2.5f, "␣␣3."},
      {"F4.1", 1.05f, "␣1.0"},  // 1.04999995
      {"F12.4", 123456.789f, "␣123456.8000"},
      {"G16.8", 1234.5678f, "␣␣␣1234.5680␣␣␣␣"},
      {"F7.2", 9.996f, "␣␣10.00"},
      {"G10.4", 99.996f, "␣100.0␣␣␣␣"},
      {"G10.4", 99999.0f, "␣.1000E+06"},
      {"G10.4", 0.09999f, "␣.9999E-01"},
      {"G10.4", 0.099996f, "␣.1000E+00"},
      {"F7.0", 0.4f, "␣␣␣␣␣0."},
      {"F8.2", -0.5f, "␣␣␣␣-.50"},
      {"list", 1.5f, "␣␣␣␣␣␣␣1.500000"},
      {"list", 2.0f, "␣␣␣␣␣␣␣2.000000"},
      {"list", 1234567.0f, "␣1234567.000000"},
      {"list", 0.5f, "␣␣␣5.000000E-01"},
      {"list", -0.25f, "␣␣-2.500000E-01"},
      {"list", 12345678.0f, "␣␣␣1.234568E+07"},
      {"list", 0.0f, "␣␣␣0.000000E+00"},
      {"list", 100.0f, "␣␣␣␣␣100.000000"},
  });
}

TEST(NumberEditing, RoundingTiesAndNearTies) {
  check_fields({
      // Exact binary ties go away from zero, for either sign.
      {"F5.1", 0.25f, "␣␣␣.3"},
      {"F5.1", -0.25f, "␣␣-.3"},
      {"F4.0", -2.5f, "␣-3."},
      {"F7.2", 20.125f, "␣␣20.13"},
      {"G10.4", 1.0625f, "␣1.063␣␣␣␣"},
      // Decimals that look like ties but are stored just below them.
      {"F5.2", 0.145f, "␣␣.14"},  // 0.14499999
      {"F5.2", 2.675f, "␣2.67"},  // 2.67499995
      {"F5.2", 0.015f, "␣␣.01"},  // 0.01499999966
      // The 8th significant digit decides; later positions print as 0.
      {"F10.1", 4194304.5f, "␣4194305.0"},
      {"list", 4194304.5f, "␣4194305.000000"},
      {"F10.3", 1234.5677f, "␣␣1234.568"},
      {"F12.10", 1.0f / 3.0f, "␣.3333333000"},  // 0.333333343: 7 digits, then zeros
      {"list", 0.1f, "␣␣␣1.000000E-01"},
      {"list", 1.0f / 3.0f, "␣␣␣3.333333E-01"},
      {"list", 0.999f, "␣␣␣9.990000E-01"},
  });
}

TEST(NumberEditing, CarriesIntoANewDigit) {
  check_fields({
      {"F5.2", 9.999f, "10.00"},          // P and N both grow: still fits
      {"F4.2", 9.999f, "****"},           // ... and here no longer
      {"G10.4", 0.99996f, "␣1.000␣␣␣␣"},  // fixed G: a decimal is lost
      {"G10.4", 9.9996f, "␣10.00␣␣␣␣"},
      {"G10.4", -99999.0f, "-.1000E+06"},  // exponent G: the new exponent shows
      {"F5.1", 0.96f, "␣␣1.0"},
      {"F6.0", -0.5f, "␣␣␣-1."},             // K = 0 gives "1": a carry, with its sign
      {"F5.2", 0.006f, "␣␣.01"},             // K = 0, first digit 6: "1"
      {"F5.2", 0.005f, "␣␣.00"},             // 0.00499999989: K = 0, first digit 4: nothing
      {"list", 1.0E-6f, "␣␣␣1.000000E-06"},  // 9.99999997E-7 carries to 1.000000E-06
      {"list", 0.01f, "␣␣␣1.000000E-02"},    // 0.00999999977
      {"list", 1.0E11f, "␣␣␣1.000000E+11"},  // 99999997952
  });
}

TEST(NumberEditing, ZerosSignsAndValuesTooSmall) {
  check_fields({
      // Negative zero prints like zero.
      {"F7.2", -0.0f, "␣␣␣␣.00"},
      {"F7.0", -0.0f, "␣␣␣␣␣0."},
      {"G10.4", -0.0f, "␣.0000␣␣␣␣"},
      {"list", -0.0f, "␣␣␣0.000000E+00"},
      // A result that shows only zeros has no minus sign.
      {"F5.0", -0.4f, "␣␣␣0."},
      {"F7.2", -0.004f, "␣␣␣␣.00"},
      {"F7.2", 1.0E-10f, "␣␣␣␣.00"},  // far too small
      {"F7.2", -1.0E-10f, "␣␣␣␣.00"},
      {"F4.0", 1.0E-30f, "␣␣0."},
      {"F7.2", -0.05f, "␣␣␣-.05"},  // P < 0: zeros after the point first
      {"F7.3", 0.0625f, "␣␣␣.063"},
      // Sign of negative numbers, never a plus sign.
      {"F8.2", -123.456f, "␣-123.46"},
      {"G10.4", -0.05f, "-.5000E-01"},
      {"G10.4", -5.0f, "-5.000␣␣␣␣"},
      {"list", -1234567.0f, "-1234567.000000"},  // exactly 15 columns
      {"list", -12345678.0f, "␣␣-1.234568E+07"},
      // Extreme 32-bit values: two exponent digits suffice.
      {"list", std::numeric_limits<float>::denorm_min(), "␣␣␣1.401298E-45"},
      {"list", std::numeric_limits<float>::max(), "␣␣␣3.402823E+38"},
      {"G10.4", std::numeric_limits<float>::max(), "␣.3403E+39"},
      {"G10.4", 1.0E-30f, "␣.1000E-29"},
      // Range edges of the two forms.
      {"list", 1.0f, "␣␣␣␣␣␣␣1.000000"},
      {"list", 9999999.0f, "␣9999999.000000"},
      {"list", 1.0E7f, "␣␣␣1.000000E+07"},
      {"G10.4", 0.1f, "␣.1000␣␣␣␣"},
      {"G10.4", 10000.0f, "␣.1000E+05"},
      {"G10.4", 9999.0f, "␣9999.␣␣␣␣"},
  });
}

TEST(NumberEditing, FieldsTooNarrowAndNonFiniteValues) {
  check_fields({
      {"I2", int32_t(123), "**"}, {"I3", int32_t(-100), "***"}, {"I4", int32_t(-100), "-100"},
      {"I3.2", int32_t(-5), "-05"}, {"I11", int32_t(-2147483647 - 1), "-2147483648"},
      {"list", int32_t(-2147483647 - 1), "-2147483648"}, {"list", int32_t(42), "␣␣␣␣␣␣␣␣␣42"},
      {"F7.0", 1.0E30f, "*******"}, {"G9.4", -1.0E20f, "*********"},
      {"G10.4", -1.0E20f, "-.1000E+21"}, {"G9.4", 1234.0f, "1234.␣␣␣␣"},  // exactly 9 columns: fits
      {"G8.4", 1234.0f, "********"},  // the 4 trailing blanks count
  });
}

// An infinity or a NaN fills the field with asterisks; the checking build
// stops instead, naming the value and the editing, so that no such value can
// hide in a report.
TEST(NumberEditing, NonFiniteValues) {
  struct Case {
    FieldCase field;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"F7.2", kInf, "*******"}, "non-finite value \\(\\+Infinity\\) given to the F7\\.2 editing"},
      {{"F7.2", -kInf, "*******"}, "non-finite value \\(-Infinity\\) given to the F7\\.2 editing"},
      {{"G10.4", kNaN, "**********"}, "non-finite value \\(NaN\\) given to the G10\\.4 editing"},
      {{"list", kNaN, "***************"},
          "non-finite value \\(NaN\\) given to the list-directed editing"},
      {{"list", -kInf, "***************"},
          "non-finite value \\(-Infinity\\) given to the list-directed editing"},
  };
  for (const Case& c : cases) {
    if (tv::fmt::kTrapNonFinite) {
      EXPECT_DEATH(edit(c.field), c.message) << c.field.desc;
    } else {
      EXPECT_EQ(edit(c.field), c.field.expected) << c.field.desc;
    }
  }
  // The largest finite values are edited as any other, in both builds.
  check_fields({
      {"F7.2", std::numeric_limits<float>::max(), "*******"},
      {"G10.4", -std::numeric_limits<float>::max(), "-.3403E+39"},
      {"list", -std::numeric_limits<float>::max(), "␣␣-3.402823E+38"},
  });
}

TEST(NumberEditing, CharacterFields) {
  check_fields({
      {"A5", "AB", "␣␣␣AB"},
      {"A2", "ABCD", "AB"},
      {"A4", "P   ", "P␣␣␣"},
      {"A3", "", "␣␣␣"},
  });
}

TEST(FormattedRecords, LiteralsSkipsAndRecordEnds) {
  // Skipped positions at the end of a record produce nothing.
  EXPECT_EQ(format("(3X,2('CRIT WS @10M (M/S) = ',F8.2,8X))", {1.5f, 2.25f}),
      bs({"␣␣␣CRIT WS @10M (M/S) = ␣␣␣␣1.50␣␣␣␣␣␣␣␣CRIT WS @10M (M/S) = ␣␣␣␣2.25"}));
  // A leading "/" writes an empty record.
  EXPECT_EQ(
      format("(/,1X,'CAVITY CONC NOT CALCULATED FOR CRIT WS > 20.0 M/S','.  CONC SET = 0.0')", {}),
      (Records{"", " CAVITY CONC NOT CALCULATED FOR CRIT WS > 20.0 M/S.  CONC SET = 0.0"}));
  EXPECT_EQ(format("(/,1X,'BUOY. FLUX =',F9.3,' M**4/S**3;  MOM. FLUX =',F9.3,' M**4/S**2.',/)",
                {164.8125f, 0.0f}),
      (Records{"", " BUOY. FLUX =  164.813 M**4/S**3;  MOM. FLUX =     .000 M**4/S**2.", ""}));
  EXPECT_EQ(format("(/)", {}), (Records{"", ""}));
  EXPECT_EQ(format("(//)", {}), (Records{"", "", ""}));
  // "/" drops pending blanks; a literal of blanks is written.
  EXPECT_EQ(format("(1X,'A',5X,/,'B',2X)", {}), (Records{" A", "B"}));
  EXPECT_EQ(format("(' ',1X)", {}), (Records{" "}));
  EXPECT_EQ(format("(2X,A2,3X,I1)", {"OK", int32_t(7)}), (Records{"  OK   7"}));
  // A G field keeps its 4 blanks at the end of a record.
  EXPECT_EQ(format("(1X,G10.4)", {5.0f}), bs({"␣␣5.000␣␣␣␣"}));
  // The source-type echo: 18 characters, 10.0 in columns 12 to 15.
  EXPECT_EQ(format("(A4,1X,A1,1X,F8.1,1X,A2)", {"P   ", " ", 10.0f, "  "}),
      (Records{"P" + std::string(10, ' ') + "10.0" + std::string(3, ' ')}));
  // "N" in column 6, 7.0 in columns 13 to 15, "SS" in columns 17 and 18.
  EXPECT_EQ(format("(A4,1X,A1,1X,F8.1,1X,A2)", {"P   ", "N", 7.0f, "SS"}),
      (Records{"P    N" + std::string(6, ' ') + "7.0 SS"}));
  // A row of a distance table.
  EXPECT_EQ(format("(1X,F7.0,2X,G10.4,4X,I1,4X,F4.1,3X,F4.1,1X,F7.1,3(1X,F7.2),4X,A2)",
                {100.0f, 1234.5f, int32_t(1), 1.0f, 1.5f, 320.0f, 50.0f, 30.25f, 20.125f, "NO"}),
      bs({"␣␣␣␣100.␣␣␣1235.␣␣␣␣␣␣␣␣1␣␣␣␣␣1.0␣␣␣␣1.5␣␣␣320.0␣␣␣50.00␣␣␣30.25␣␣␣20.13␣␣␣␣NO"}));
}

TEST(FormattedRecords, RepeatCountsAndGroups) {
  EXPECT_EQ(format("(3(1X,F7.2))", {1.0f, 2.0f, 3.0f}), bs({"␣␣␣␣1.00␣␣␣␣2.00␣␣␣␣3.00"}));
  EXPECT_EQ(format("(5A1)", {"H", "E", "L", "L", "O"}), (Records{"HELLO"}));
  EXPECT_EQ(format("(2(1X,2I2))", {int32_t(1), int32_t(2), int32_t(3), int32_t(4)}),
      (Records{"  1 2  3 4"}));
  EXPECT_EQ(format("(70X,A8,/,70X,A8)", {"96043   ", "LEVEL1  "}),
      (Records{std::string(70, ' ') + "96043   ", std::string(70, ' ') + "LEVEL1  "}));
  // The run date written into an 8-character variable.
  EXPECT_EQ(tv::fmt::format_text("(2(I2.2,'/'),I2.2)", {int32_t(3), int32_t(7), int32_t(26)}, 8),
      "03/07/26");
  EXPECT_EQ(tv::fmt::format_text("(I2)", {int32_t(5)}, 4), " 5  ");
}

TEST(FormattedRecords, RunningOutOfItems) {
  // Literals up to the first data descriptor without an item are written.
  EXPECT_EQ(format("(1X,'A=',F5.1,' B=',F5.1,' END')", {1.0f}), (Records{" A=  1.0 B="}));
  EXPECT_EQ(format("(1X,'A=',F5.1)", {}), (Records{" A="}));
  // "/" is still processed on the way to the next data descriptor.
  EXPECT_EQ(format("(1X,F5.1,/,1X,'NEXT',F5.1,'X')", {1.0f}), (Records{"   1.0", " NEXT"}));
  // Pending blanks before the stop are dropped.
  EXPECT_EQ(format("(1X,I3,5X,I3)", {int32_t(1)}), (Records{"   1"}));
}

TEST(FormattedRecords, CallerFaultsAreReported) {
  EXPECT_THROW(format("(1X,F5.1)", {1.0f, 2.0f}), std::invalid_argument);  // surplus item
  EXPECT_THROW(format("(I5)", {1.0f}), std::invalid_argument);             // wrong type
  EXPECT_THROW(format("(F5.1)", {int32_t(1)}), std::invalid_argument);
  EXPECT_THROW(format("(A5)", {int32_t(1)}), std::invalid_argument);
  EXPECT_THROW(format("1X,I5", {}), std::invalid_argument);  // malformed
  EXPECT_THROW(format("(1X,'open)", {}), std::invalid_argument);
  EXPECT_THROW(format("(F5)", {1.0f}), std::invalid_argument);
  EXPECT_THROW(format("(E10.3)", {1.0f}), std::invalid_argument);
  EXPECT_THROW(format("(A)", {"X"}), std::invalid_argument);
  EXPECT_THROW(format("(2(I5)", {}), std::invalid_argument);
}

TEST(ListDirected, RuleExamples) {
  EXPECT_EQ(list_directed({"Stack x/L (LONGER side ALONG flow) = ", 0.5f}),
      bs({"␣Stack␣x/L␣(LONGER␣side␣ALONG␣flow)␣=␣␣␣␣5.000000E-01"}));
  EXPECT_EQ(list_directed({100.0f, 5000.0f}), bs({"␣␣␣␣␣␣100.000000␣␣␣␣␣5000.000000"}));
  // No items: one blank, unlike "/".
  EXPECT_EQ(list_directed({}), (Records{" "}));
}

TEST(ListDirected, LineLengthAndSplitting) {
  const std::string s79(79, 'x'), s100 = std::string(79, 'a') + std::string(21, 'b');
  // A 79-character string completes its record exactly: one more blank record.
  EXPECT_EQ(list_directed({s79}), (Records{" " + s79, " "}));
  EXPECT_EQ(
      list_directed({s100}), (Records{" " + std::string(79, 'a'), " " + std::string(21, 'b')}));
  EXPECT_EQ(list_directed({std::string(78, 'y')}), (Records{" " + std::string(78, 'y')}));
  // Character items join without separators; a number after text gets no extra blank.
  EXPECT_EQ(list_directed({"A", 1.5f, "B", 2.5f, int32_t(3)}),
      bs({"␣A␣␣␣␣␣␣␣1.500000B␣␣␣␣␣␣␣2.500000␣␣␣␣␣␣␣␣␣␣␣3"}));
  EXPECT_EQ(list_directed({"N =", int32_t(12), "."}), bs({"␣N␣=␣␣␣␣␣␣␣␣␣12."}));
  // Numbers: 15, then 16 columns each; the fifth (16 columns, 16 left) does not
  // fit and starts the next record with its own blank in column 1.
  Records five = list_directed({1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
  const std::string f1 = b("␣␣␣␣␣␣␣1.000000");
  ASSERT_EQ(five.size(), 2u);
  EXPECT_EQ(five[0], " " + f1 + " " + b("␣␣␣␣␣␣␣2.000000") + " " + b("␣␣␣␣␣␣␣3.000000") + " " +
                         b("␣␣␣␣␣␣␣4.000000"));
  EXPECT_EQ(five[0].size(), 64u);
  EXPECT_EQ(five[1], " " + b("␣␣␣␣␣␣␣5.000000"));
  // After the wrap 79 - 16 = 63 columns are left: three more numbers fit (48),
  // the fourth (16 of 15 left) wraps again.
  Records nine = list_directed({1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f});
  ASSERT_EQ(nine.size(), 3u);
  EXPECT_EQ(nine[1].size(), 64u);
  EXPECT_EQ(nine[2], " " + b("␣␣␣␣␣␣␣9.000000"));
  // A string that does not fit after numbers is split at the end of the record.
  Records split = list_directed({1.0f, 2.0f, 3.0f, 4.0f, std::string(16, 'p') + "qrst"});
  ASSERT_EQ(split.size(), 2u);
  EXPECT_EQ(split[0].size(), 80u);
  EXPECT_EQ(split[0].substr(64), std::string(16, 'p'));
  EXPECT_EQ(split[1], " qrst");
  // A string that exactly completes a record after a number: a blank record follows.
  EXPECT_EQ(
      list_directed({1.0f, std::string(64, 'z')}), (Records{" " + f1 + std::string(64, 'z'), " "}));
  // Items after such a split start the new record, with no extra blank.
  EXPECT_EQ(list_directed({s79, 2.0f}), (Records{" " + s79, " " + b("␣␣␣␣␣␣␣2.000000")}));
}

}  // namespace
