// The report reader on real reports of the model (every fixture of the
// end-to-end tests: automated and discrete tables, several terrain passes,
// the valley table, summaries with and without a simple-terrain row,
// exponent forms) and on reports cut short, emptied and garbled. The
// expected points come from the independent fixed-column scan of
// report_scan.h, and a few from the reports' own lines by hand.
#include "run/report_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "../../../e2e/model_run.h"
#include "platform/comma_locale.h"
#include "platform/test_folder.h"
#include "report_scan.h"

namespace fe {
namespace {

using testing::PointsOf;
using testing::ReadFile;
using testing::ScanReport;

std::string Fixture(const std::string& name) {
  return ReadFile(std::string(E2E_FIXTURES) + "/" + name + "/TOLVAN.OUT");
}

std::vector<std::string> FixtureNames() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(E2E_FIXTURES))
    if (std::filesystem::exists(e.path() / "TOLVAN.OUT"))
      names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

PResult Read(const std::string& text, RunMode mode = RunMode::Main, double standard = 0.5) {
  PResult r;
  r.Standard = standard;
  ReadReportText(text, r, mode);
  return r;
}

void ExpectSame(
    const std::vector<MyRecord>& got, const std::vector<MyRecord>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].Method, want[i].Method) << what << " point " << i;
    EXPECT_DOUBLE_EQ(got[i].RelHeight, want[i].RelHeight) << what << " point " << i;
    EXPECT_DOUBLE_EQ(got[i].Distance, want[i].Distance) << what << " point " << i;
    EXPECT_DOUBLE_EQ(got[i].Conc, want[i].Conc) << what << " point " << i;
  }
}

TEST(ReportNumber, EveryFormOfTheModelsEditing) {
  struct {
    const char* field;
    double value;
  } cases[] = {
      {"2227.", 2227},
      {".0000", 0},
      {"943.4", 943.4},
      {"-.50", -0.5},
      {"0.", 0},
      {".1583E-07", 1.583e-8},
      {".1000E+06", 1e5},
      {"-.1235E+05", -12350},
      {"5.000000E-01", 0.5},
      {"1234567.000000", 1234567},
      {"10000.", 10000},
      {"**********", -999999.9},
      {"*****", -999999.9},
      {"--", -999999.9},
      {"", -999999.9},
      {"1,5", -999999.9},
      {"NA", -999999.9},
      {".", -999999.9},
      {"E+05", -999999.9},
      {"1.5E", -999999.9},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReportNumber(c.field), c.value) << c.field;
}

// Every real report gives exactly the points the fixed-column scan finds, in
// report order, and Pmax from the summary's simple-terrain row.
TEST(ReadReport, EveryFixtureReportAsTheColumnScanFindsIt) {
  int withValley = 0, withPasses = 0, withExponents = 0, withoutMax = 0;
  for (const auto& name : FixtureNames()) {
    const std::string text = Fixture(name);
    for (RunMode mode : {RunMode::Main, RunMode::Protection}) {
      auto scan = ScanReport(text, mode == RunMode::Protection);
      PResult r = Read(text, mode, 0.24);
      ExpectSame(
          r.Points, PointsOf(scan), name + (mode == RunMode::Main ? " main" : " protection"));
      EXPECT_DOUBLE_EQ(r.Pmax, scan.hasMax ? scan.maxConc / 0.24 / 10 : 0) << name;
    }
    withValley += text.find("*VALLEY 24-HR CALCS*") != std::string::npos;
    withPasses += std::regex_search(text, std::regex("TERRAIN HEIGHT OF +[1-9]"));
    withExponents +=
        std::regex_search(text, std::regex("\r\n +[0-9]+\\.  [ -]\\.[0-9]{4}E[-+][0-9]{2}"));
    withoutMax += text.find("SUMMARY OF TOLVAN") != std::string::npos &&
                  text.find(" SIMPLE TERRAIN  ") == std::string::npos;
  }
  // The fixtures hold every block kind.
  EXPECT_GE(withValley, 2);
  EXPECT_GE(withPasses, 2);
  EXPECT_GE(withExponents, 1);
  EXPECT_GE(withoutMax, 1);
}

// Values read off the reports by hand.
TEST(ReadReport, HandPickedPointsOfThreeReports) {
  PResult point = Read(Fixture("drv_point_urban_full_both_tables"));
  ASSERT_EQ(point.Points.size(), 31u + 30u + 1u);
  EXPECT_EQ(point.Points[0], (MyRecord{kMethodSimple, 0, 50, 0}));
  EXPECT_EQ(point.Points[1], (MyRecord{kMethodSimple, 0, 100, 2227}));
  EXPECT_EQ(point.Points[31], (MyRecord{kMethodSimple, 0, 150, 1715}));  // first discrete row
  EXPECT_EQ(point.Points.back(), (MyRecord{kMethodSimpleMax, 0, 87, 2302}));
  EXPECT_DOUBLE_EQ(point.Pmax, 2302 / 0.5 / 10);  // 460.4 %

  // Complex terrain first, then the simple-terrain tables of the same run.
  PResult complex = Read(Fixture("procedures_complex_terrain_continued"));
  ASSERT_GE(complex.Points.size(), 3u);
  EXPECT_EQ(complex.Points[0], (MyRecord{kMethodComplex, 200, 5000, 10.93}));
  EXPECT_EQ(complex.Points[1], (MyRecord{kMethodComplex, 50, 3000, 99.62}));
  EXPECT_EQ(complex.Points[2].Method, kMethodSimple);
  EXPECT_EQ(complex.Points.back(), (MyRecord{kMethodSimpleMax, 0, 1000, 145.0}));

  // Concentrations in exponent form.
  PResult exp = Read(Fixture("drv_point_kalmo_hane_terrain"));
  ASSERT_GE(exp.Points.size(), 4u);
  EXPECT_EQ(exp.Points[0], (MyRecord{kMethodSimple, 10, 1, 0}));
  EXPECT_EQ(exp.Points[1], (MyRecord{kMethodSimple, 10, 100, 1.583e-8}));
  EXPECT_DOUBLE_EQ(exp.Points[2].Conc, 4.325e-3);
  EXPECT_DOUBLE_EQ(exp.Points[3].Conc, 6.429e-2);
}

// The complex-terrain run that ends after its procedure: the valley rows and
// no simple-terrain maximum, so Pmax stays 0.
TEST(ReadReport, ValleyOnlyKeepsPmaxZero) {
  PResult r = Read(Fixture("procedures_complex_terrain_ended"));
  ASSERT_FALSE(r.Points.empty());
  for (const auto& p : r.Points) EXPECT_EQ(p.Method, kMethodComplex);
  EXPECT_EQ(r.Pmax, 0);
}

// Several terrain passes: the automated rows of each pass at its height,
// then the discrete passes, then the maximum.
TEST(ReadReport, TerrainPassesInReportOrder) {
  PResult r = Read(Fixture("drv_volume_rural_terrain_passes"));
  std::vector<double> heights;
  for (const auto& p : r.Points)
    if (p.Method == kMethodSimple && (heights.empty() || heights.back() != p.RelHeight))
      heights.push_back(p.RelHeight);
  EXPECT_EQ(heights, (std::vector<double>{0, 5, 10, 20}));
  EXPECT_EQ(r.Points.back().Method, kMethodSimpleMax);
}

// A warning line without a point inside a table (as the cubic solver writes
// it) ends that table: the rows after it are not read.
TEST(ReadReport, WarningLineInsideATableEndsIt) {
  std::string text = Fixture("drv_point_urban_full_both_tables");
  const std::string row = "    300.   943.4        5";
  size_t at = text.find(row);
  ASSERT_NE(at, std::string::npos);
  text.insert(at, " NO CONVERGENCE IN SUBROUTINE CUBIC\r\n");
  PResult r = Read(text);
  auto scan = ScanReport(text);
  ExpectSame(r.Points, PointsOf(scan), "cubic");
  // 50, 100 and 200 m of the automated table, then the discrete table.
  EXPECT_EQ(r.Points[2].Distance, 200);
  EXPECT_EQ(r.Points[3].Distance, 150);
}

// Cut after every line: the points whose lines are complete stay, in order;
// cut inside a line: no crash, the earlier points are the same.
TEST(ReadReport, ReportCutShortKeepsThePointsBeforeTheCut) {
  for (const char* name :
      {"drv_point_urban_full_both_tables", "procedures_complex_terrain_continued"}) {
    const std::string text = Fixture(name);
    auto scan = ScanReport(text);
    size_t line = 0;
    for (size_t pos = 0; pos < text.size(); ++pos) {
      if (text.compare(pos, 2, "\r\n") != 0) continue;
      ++line;
      PResult r = Read(text.substr(0, pos + 2));
      ExpectSame(r.Points, PointsOf(scan, line),
          std::string(name) + " cut at line " + std::to_string(line));
      const bool maxIn = scan.hasMax && scan.points.back().line < line;
      EXPECT_DOUBLE_EQ(r.Pmax, maxIn ? scan.maxConc / 0.5 / 10 : 0);
    }
    for (size_t cut = 0; cut < text.size(); cut += 7) {
      PResult r = Read(text.substr(0, cut));
      size_t lines = std::count(text.begin(), text.begin() + static_cast<long>(cut), '\n');
      auto before = PointsOf(scan, lines);
      ASSERT_GE(r.Points.size(), before.size()) << cut;
      r.Points.resize(before.size());
      ExpectSame(r.Points, before, std::string(name) + " cut at byte " + std::to_string(cut));
    }
  }
}

TEST(ReadReport, EmptyAndPointlessTextsGiveNoPoints) {
  for (const char* text : {"", "\r\n", "\n\n\n", " *** TOLVAN AUTOMATED DISTANCES ***",
           " *** TOLVAN AUTOMATED DISTANCES ***\r\n *** TERRAIN HEIGHT OF    0. M ABOVE",
           "      *** SUMMARY OF TOLVAN MODEL RESULTS ***\r\n", "VALLEY 24-HR CALCS\r\n\r\n"}) {
    PResult r = Read(text);
    EXPECT_TRUE(r.Points.empty()) << text;
    EXPECT_EQ(r.Pmax, 0);
  }
}

// Asterisk fields read as -999999.9, the rest of the row as printed; a
// report without its summary has no maximum and Pmax 0.
TEST(ReadReport, AsteriskFieldsAndAMissingSummary) {
  std::string text = Fixture("drv_point_urban_full_both_tables");
  const std::string row = "    200.   1257.   ";
  text.replace(text.find(row), row.size(), "    200.   ******* ");
  const std::string max = " SIMPLE TERRAIN      2302.     ";
  text.replace(text.find(max), max.size(), " SIMPLE TERRAIN      **********");
  PResult r = Read(text);
  EXPECT_EQ(r.Points[2], (MyRecord{kMethodSimple, 0, 200, -999999.9}));
  EXPECT_EQ(r.Points.back(), (MyRecord{kMethodSimpleMax, 0, 87, -999999.9}));
  EXPECT_DOUBLE_EQ(r.Pmax, -999999.9 / 0.5 / 10);

  std::string noSummary = Fixture("drv_point_urban_full_both_tables");
  noSummary.erase(
      noSummary.find("      ***************************************\r\n      *** SUMMARY"));
  PResult n = Read(noSummary);
  EXPECT_EQ(n.Points.size(), 61u);
  EXPECT_EQ(n.Points.back().Method, kMethodSimple);
  EXPECT_EQ(n.Pmax, 0);
}

// A terrain line whose height is asterisks, or has no " M ABOVE", gives the
// rows the height -999999.9; a row cut after its distance has no
// concentration.
TEST(ReadReport, GarbledTerrainLineAndCutRow) {
  const std::string text =
      " *** TOLVAN DISCRETE DISTANCES ***\r\n"
      " *** TERRAIN HEIGHT OF *****\r\n\r\n"
      "   DIST     CONC\r\n -------  ----------\r\n"
      "    100.   12.34        1\r\n"
      "    200.\r\n";
  PResult r = Read(text);
  ASSERT_EQ(r.Points.size(), 2u);
  EXPECT_EQ(r.Points[0], (MyRecord{kMethodSimple, -999999.9, 100, 12.34}));
  EXPECT_EQ(r.Points[1], (MyRecord{kMethodSimple, -999999.9, -999999.9, -999999.9}));
}

// A source or pollutant name holding a heading, in the run title, opens no
// block: the real model run with such a title gives the same points as with
// a plain one.
TEST(ReadReport, HeadingsInTheRunTitleOpenNoBlock) {
  const std::string answers =
      ReadFile(std::string(E2E_FIXTURES) + "/drv_point_urban_full_both_tables/answers.inp");
  const size_t eol = answers.find('\n');
  for (const char* title : {"TOLVAN3 Input File for TOLVAN DISCRETE DISTANCES_SO2_点源",
           "TOLVAN3 Input File for SUMMARY OF TOLVAN MODEL RESULTS_VALLEY 24-HR CALCS",
           "*** TOLVAN AUTOMATED DISTANCES ***", "VALLEY 24-HR CALCS"}) {
    std::string changed = std::string(title) + answers.substr(eol);
    auto run = e2e::run_model(changed);
    const std::string& report = run.file("TOLVAN.OUT");
    ASSERT_NE(report.find(title), std::string::npos) << title;
    PResult r = Read(report);
    ExpectSame(r.Points, PointsOf(ScanReport(Fixture("drv_point_urban_full_both_tables"))), title);
  }
}

// Under a locale with a decimal comma the numbers read are the same.
TEST(ReadReport, SameNumbersWhateverTheLocale) {
  const std::string text = Fixture("drv_point_kalmo_hane_terrain");
  const PResult inC = Read(text);
  ASSERT_GT(inC.Points.size(), 1u);
  EXPECT_DOUBLE_EQ(inC.Points[1].Conc, 1.583e-8);
  testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << testing::CommaLocale::kMissing;
  const PResult inComma = Read(text);
  ExpectSame(inComma.Points, inC.Points, "comma locale");
  EXPECT_EQ(inComma.Pmax, inC.Pmax);
}

TEST(ReadReport, AFileThatCannotBeReadChangesNothing) {
  testing::TestFolder dir;
  PResult r;
  r.Points.push_back({kMethodSimple, 1, 2, 3});
  EXPECT_FALSE(ReadReport(dir / "missing.out", r, RunMode::Main));
  EXPECT_FALSE(ReadReport(dir.path(), r, RunMode::Main));
  EXPECT_EQ(r.Points.size(), 1u);
  testing::WriteFile(dir / "kept.out", Fixture("drv_point_urban_full_both_tables"));
  EXPECT_TRUE(ReadReport(dir / "kept.out", r, RunMode::Main));
  EXPECT_EQ(r.Points.size(), 1u + 62u);
}

// The bounds of one report, at them and one past: 4 MiB, 65536 lines, a line
// ending at LF, CR LF or a lone CR, and text after the last line end.
TEST(ReportWithinLimits, AtTheBoundsAndOnePast) {
  const std::string lf(65536, '\n');
  std::string crlf;
  for (int i = 0; i < 65536; ++i) crlf += "\r\n";
  const struct {
    const char* what;
    std::string bytes;
    bool within;
  } cases[] = {
      {"nothing", "", true},
      {"4 MiB in one line", std::string(4194304, 'x'), true},
      {"a byte more", std::string(4194305, 'x'), false},
      {"65536 LF", lf, true},
      {"65537 LF", lf + "\n", false},
      {"65536 CR", std::string(65536, '\r'), true},
      {"65537 CR", std::string(65537, '\r'), false},
      {"65536 CR LF", crlf, true},
      {"and a last line without its end", crlf + "x", false},
      {"65535 LF and a last line", std::string(65535, '\n') + "x", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportWithinLimits(c.bytes), c.within) << c.what;
}

// A file past the bounds is not read.
TEST(ReadReport, AFilePastTheBoundsIsNotRead) {
  testing::TestFolder dir;
  const std::string path = dir / "big.out";
  const std::string report =
      ReadFile(std::string(E2E_FIXTURES) + "/drv_point_urban_full_both_tables/TOLVAN.OUT");
  testing::WriteFile(path, report + std::string(kReportLineLimit, '\n'));
  PResult r;
  r.Standard = 0.5;
  EXPECT_FALSE(ReadReport(path, r, RunMode::Main));
  EXPECT_TRUE(r.Points.empty());
}

}  // namespace
}  // namespace fe
