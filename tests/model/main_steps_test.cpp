#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "format/format.h"
#include "main_steps.h"
#include "state.h"

namespace {

struct LineCase {
  const char* line;
  bool accepted;
  const char* line_after;  // the line upper-cased up to its last non-blank column
  int32_t ikalmo;
  float hane, zref;
  int32_t iss;
  const char* echo;  // "(A4,1X,A1,1X,F8.1,1X,A2)" record
};

// The source-type line: type letter, N and SS options anywhere on the line,
// and the anemometer height made of every digit of the line.
TEST(SourceTypeLine, OptionsHeightAndRefusal) {
  const LineCase cases[] = {
      {"P", true, "P", 0, 10.0f, 10.0f, 0, "P          10.0   "},
      {"PN 7.0 SS", true, "PN 7.0 SS", 1, 7.0f, 7.0f, 1, "P    N      7.0 SS"},
      {"point", true, "POINT", 1, 10.0f, 10.0f, 0, "P    N     10.0   "},  // the N of POINT
      {"p 0.00005", true, "P 0.00005", 0, 10.0f, 10.0f, 0, "P          10.0   "},
      {"F 0.0001", true, "F 0.0001", 0, 10.0f, 10.0f, 0,
          "F          10.0   "},  // 1.0E-4 is not above 1.0E-4
      {"F 0.0002", true, "F 0.0002", 0, 2.0E-4f, 2.0E-4f, 0, "F            .0   "},
      {"A 2.5.3", true, "A 2.5.3", 0, 205.3f, 205.3f, 0,
          "A         205.3   "},  // the last point decides
      {"P1 2.5", true, "P1 2.5", 0, 102.5f, 102.5f, 0, "P         102.5   "},
      {"v 10", true, "V 10", 0, 10.0f, 10.0f, 0, "V          10.0   "},
      {"V .5 s", true, "V .5 S", 0, 0.5f, 0.5f, 0, "V            .5   "},
      {"vss", true, "VSS", 0, 10.0f, 10.0f, 1, "V          10.0 SS"},
      {"V S S", true, "V S S", 0, 10.0f, 10.0f, 0, "V          10.0   "},  // not adjacent
      {"a 5 ", true, "A 5", 0, 5.0f, 5.0f, 0, "A           5.0   "},
      {" P", false, " P", 0, 10.0f, 10.0f, 0, "           10.0   "},
      {"X", false, "X", 0, 10.0f, 10.0f, 0, "X          10.0   "},
      {"7", false, "7", 0, 7.0f, 7.0f, 0, "7           7.0   "},
      {"PDEP", false, "PDEP", 0, 10.0f, 10.0f, 0, "P          10.0   "},
      {"pdep n", false, "PDEP N", 1, 10.0f, 10.0f, 0, "P    N     10.0   "},
      {"", false, "", 0, 10.0f, 10.0f, 0, "           10.0   "},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    tv::reset_state();
    tv::MAINST.LINE.assign(c.line);
    EXPECT_EQ(tv::parse_source_line(), c.accepted);
    EXPECT_EQ(tv::MAINST.LINE.str(), tv::Text<50>(c.line_after).str());
    EXPECT_EQ(tv::CHRVAR.SRCTYP.str(), std::string(1, c.line[0] ? c.line_after[0] : ' ') + "   ");
    EXPECT_EQ(tv::METPAR.IKALMO, c.ikalmo);
    EXPECT_EQ(tv::MAINST.NCHR.str(), c.ikalmo ? "N" : " ");
    EXPECT_EQ(tv::METPAR.HANE, c.hane);
    EXPECT_EQ(tv::METPAR.ZREF, c.zref);
    EXPECT_EQ(tv::MAINST.ISS, c.iss);
    EXPECT_EQ(tv::MAINST.SSCHR.str(), c.iss ? "SS" : "  ");
    const auto echo = tv::fmt::format("(A4,1X,A1,1X,F8.1,1X,A2)",
        {tv::CHRVAR.SRCTYP.str(), tv::MAINST.NCHR.str(), tv::METPAR.HANE, tv::MAINST.SSCHR.str()});
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0], c.echo);
  }
}

// Options of a refused line are cleared again by the next line.
TEST(SourceTypeLine, EachLineIsJudgedByItself) {
  tv::reset_state();
  tv::MAINST.LINE.assign("XN 7 SS");
  EXPECT_FALSE(tv::parse_source_line());
  tv::MAINST.LINE.assign("P");
  EXPECT_TRUE(tv::parse_source_line());
  EXPECT_EQ(tv::METPAR.IKALMO, 0);
  EXPECT_EQ(tv::MAINST.ISS, 0);
  EXPECT_EQ(tv::METPAR.HANE, 10.0f);
}

// A line of so many digits that the height overflows 32 bits names no usable
// height: it is refused rather than run with an infinite anemometer height.
TEST(SourceTypeLine, HeightBeyond32BitsIsRefused) {
  tv::reset_state();
  tv::MAINST.LINE.assign(("P " + std::string(45, '9')).c_str());
  EXPECT_FALSE(tv::parse_source_line());
  // Its echo shows the field of a number too large for it, the height being
  // held at the largest 32-bit value, not infinite.
  EXPECT_EQ(tv::METPAR.HANE, FLT_MAX);
  EXPECT_EQ(tv::fmt::edit_F(tv::METPAR.HANE, 8, 1), "********");
  tv::MAINST.LINE.assign(("P " + std::string(30, '9')).c_str());
  EXPECT_TRUE(tv::parse_source_line());
  // A 1 in the 40th column from the point alone is beyond 32 bits as well,
  // though the 1 times the largest 32-bit power would not be.
  tv::MAINST.LINE.assign(("P 1" + std::string(39, '0')).c_str());
  EXPECT_FALSE(tv::parse_source_line());
  tv::MAINST.LINE.assign(("P 3" + std::string(38, '0')).c_str());
  EXPECT_TRUE(tv::parse_source_line());
  EXPECT_EQ(tv::METPAR.HANE, 3.0E38f);
}

// Zeros in columns whose power of ten is beyond 32 bits add nothing: the
// other digits still form the height (a zero times an infinite power made it
// a NaN, and the NaN was taken for "no height", 10 m).
TEST(SourceTypeLine, LeadingZerosBeyond32BitsAddNothing) {
  tv::reset_state();
  tv::MAINST.LINE.assign(("P " + std::string(44, '0') + "7.5").c_str());
  EXPECT_TRUE(tv::parse_source_line());
  EXPECT_EQ(tv::METPAR.HANE, 7.5f);
  EXPECT_EQ(tv::METPAR.ZREF, 7.5f);
}

}  // namespace
