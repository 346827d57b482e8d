// The closing blocks of a run: terrain-height summary, result summary, the
// hard-copy question and the printed copy. Expected lines are put together
// field by field from the formats of the blocks.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../procedures/report_capture.h"
#include "io/io.h"
#include "state.h"
#include "summary/summary.h"

namespace {

namespace fs = std::filesystem;

using tv::test::records;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Fresh state, the report and echo file captured, answers from a text.
using Summary = tv::test::Procedure;

const std::vector<std::string> kTerrainHeader = {
    "",
    "  ********************************************",
    "  *  SUMMARY OF TERRAIN HEIGHTS ENTERED FOR  *",
    "  *    SIMPLE ELEVATED TERRAIN PROCEDURE     *",
    "  ********************************************",
    "",
    "       TERRAIN        DISTANCE RANGE (M)",
    "        HT (M)       MINIMUM     MAXIMUM",
    "       -------      --------    --------",
};

// Two automated ranges and three discrete distances: five rows in entry order;
// an entry never filled (distance 0) is not listed.
TEST_F(Summary, TerrainRowsInEntryOrder) {
  const float h[] = {0, 10, 10, 20, 20, 30};
  const float lo[] = {0, 1, 3500, 250, 400.4f, 99999};
  const float hi[] = {0, 3000, 50000, 0, 0, 0};
  for (int i = 1; i <= 5; ++i) {
    tv::TERSUM.THGT[i] = h[i];
    tv::TERSUM.TXMIN[i] = lo[i];
    tv::TERSUM.TXMAX[i] = hi[i];
  }
  tv::terrain_summary();
  std::vector<std::string> expected = kTerrainHeader;
  // (8X,F6.0,7X,F7.0,5X,F7.0) and (8X,F6.0,7X,F7.0,9X,'--')
  const std::string b8(8, ' '), b7(7, ' '), b5(5, ' '), b9(9, ' ');
  expected.push_back(b8 + "   10." + b7 + "     1." + b5 + "  3000.");
  expected.push_back(b8 + "   10." + b7 + "  3500." + b5 + " 50000.");
  expected.push_back(b8 + "   20." + b7 + "   250." + b9 + "--");
  expected.push_back(b8 + "   20." + b7 + "   400." + b9 + "--");
  expected.push_back(b8 + "   30." + b7 + " 99999." + b9 + "--");
  EXPECT_EQ(records(report_.str()), expected);
  EXPECT_EQ(console_.str(), "");  // report only
}

TEST_F(Summary, TerrainHeaderAloneWithoutEntries) {
  tv::terrain_summary();
  EXPECT_EQ(records(report_.str()), kTerrainHeader);
}

const std::vector<std::string> kResultHead = {
    "",
    "      ***************************************",
    "      *** SUMMARY OF TOLVAN MODEL RESULTS ***",
    "      ***************************************",
    "",
    "  CALCULATION        MAX CONC    DIST TO   TERRAIN",
    "   PROCEDURE        (UG/M**3)    MAX (M)    HT (M)",
    " --------------    -----------   -------   -------",
};
const std::vector<std::string> kReminder = {
    "",
    " ***************************************************",
    " ** REMEMBER TO INCLUDE BACKGROUND CONCENTRATIONS **",
    " ***************************************************",
    "",
};

std::vector<std::string> summary_of(const std::vector<std::string>& rows) {
  std::vector<std::string> v = kResultHead;
  v.insert(v.end(), rows.begin(), rows.end());
  v.insert(v.end(), kReminder.begin(), kReminder.end());
  return v;
}

TEST_F(Summary, NothingPositiveGivesHeaderAndReminderOnly) {
  tv::ARRAYS.CAVCON[2] = 5.0f;  // entries 2 and 4 do not decide
  tv::result_summary();
  EXPECT_EQ(records(report_.str()), summary_of({}));
}

TEST_F(Summary, RowsOfEveryProcedure) {
  tv::MAINST_t& m = tv::MAINST;
  m.CMAXST = 1234.5f;  // G10.4 rounds the tie away from zero: 1235.
  m.XMAXST = 437.0f;
  m.TMAXST = 25.0f;
  m.CFUMI = 0.05f;
  m.XFUMI = 12000.0f;
  m.CSHORE = 12.3456f;
  m.XSHMAX = 800.0f;
  tv::CTRES.CT24 = 99.996f;
  tv::CTRES.XCT = 5000.0f;
  tv::CTRES.HTCT = 150.0f;
  tv::ARRAYS.CAVCON[3] = 40.0f;  // regulatory case 2 only: both rows
  tv::ARRAYS.CAVLEN[1] = 0.0f;
  tv::ARRAYS.CAVLEN[3] = 35.5f;
  tv::result_summary();
  const std::string b3(3, ' '), b5(5, ' '), b7(7, ' ');
  const std::vector<std::string> rows = {
      " SIMPLE TERRAIN" + b5 + " 1235.    " + b3 + "   437." + b5 + "  25.",
      "",
      " COMPLEX TERRAIN    " + std::string(" 100.0    ") + b3 + "  5000." + b5 + " 150." +
          " (24-HR CONC)",
      "",
      " BLDG. CAVITY-1" + b5 + " .0000    " + b3 + "     0." + b7 + "--" +
          "  (DIST = CAVITY LENGTH)",
      "",
      " BLDG. CAVITY-2" + b5 + " 40.00    " + b3 + "    36." + b7 + "--" +
          "  (DIST = CAVITY LENGTH)",
      "",
      "  ",
      " INV BREAKUP FUMI" + b3 + " .5000E-01" + b3 + " 12000." + b7 + "--",
      "",
      " SHORELINE FUMI" + b5 + " 12.35    " + b3 + "   800." + b7 + "--",
  };
  EXPECT_EQ(records(report_.str()), summary_of(rows));
  // The console has the same records (column 1 not shown).
  EXPECT_NE(console_.str().find("BLDG. CAVITY-2"), std::string::npos);
}

// The non-regulatory cavity writes all four cases with their two text lines
// when case 1 or 3 has a positive value, whatever the others hold.
TEST_F(Summary, NonRegulatoryCavityFourCases) {
  tv::MAINST_t& m = tv::MAINST;
  m.ISS = 1;
  const float conc[] = {0, 12.0f, 0.0f, 3.5f, -999.0f};
  const float len[] = {0, 20.0f, 21.0f, 40.0f, 0.0f};
  for (int k = 1; k <= 4; ++k) {
    tv::ARRAYS.CAVCON[k] = conc[k];
    tv::ARRAYS.CAVLEN[k] = len[k];
  }
  tv::result_summary();
  const std::string head = " BUILDING CAVITY    ";
  const std::string b3(3, ' '), b7(7, ' '), b47(47, ' ');
  const std::vector<std::string> rows = {
      head + " 12.00    " + b3 + "    20." + b7 + "--" + "  (SHORTER side ALONG flow;",
      b47 + "--" + "  stack nearer upwind face)",
      head + " .0000    " + b3 + "    21." + b7 + "--" + "  (SHORTER side ALONG flow;",
      b47 + "--" + "  stack nearer dnwind face)",
      head + " 3.500    " + b3 + "    40." + b7 + "--" + "  (LONGER  side ALONG flow;",
      b47 + "--" + "  stack nearer upwind face)",
      head + "-999.0    " + b3 + "     0." + b7 + "--" + "  (LONGER  side ALONG flow;",
      b47 + "--" + "  stack nearer dnwind face)",
      "  ",
  };
  EXPECT_EQ(records(report_.str()), summary_of(rows));
}

// The hard copy goes to the print command `lp` when an absolute PATH folder
// holds one, otherwise to the file PRN; the console message follows either way.
class HardCopy : public Summary {
 protected:
  fs::path dir_;
  fs::path old_cwd_;
  std::string old_path_;
  void SetUp() override {
    Summary::SetUp();
    old_cwd_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("tolvan_hardcp_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "bin");
    fs::current_path(dir_);
    const char* p = std::getenv("PATH");
    old_path_ = p ? p : "";
    tv::CHRVAR.OUTFIL.assign("TOLVAN.OUT");
    // A report of three records: short, empty and longer than 80 columns.
    std::ofstream out("TOLVAN.OUT", std::ios::binary);
    out << " LINE ONE\r\n\r\n" << long_line() << "\r\n";
  }
  void TearDown() override {
    ::setenv("PATH", old_path_.c_str(), 1);
    fs::current_path(old_cwd_);
    fs::remove_all(dir_);
    Summary::TearDown();
  }
  static std::string long_line() {
    std::string s = " ";
    for (int i = 1; i < 90; ++i) s += char('A' + i % 26);
    return s;
  }
  // Each record cut or padded to 80 columns; column 1 is carriage control
  // (blank: a new line, none before the first); a form feed ends the copy.
  static std::string expected_copy() {
    std::string first = std::string("LINE ONE") + std::string(71, ' ');
    return first + "\r\n" + std::string(79, ' ') + "\r\n" + long_line().substr(1, 79) + "\r\n\f";
  }
  void fake_lp(const fs::path& where) {
    fs::create_directories(where);
    const fs::path lp = where / "lp";
    std::ofstream s(lp);
    s << "#!/bin/sh\n/bin/cat > '" << (dir_ / "printed").string() << "'\necho request id is x\n";
    s.close();
    ::chmod(lp.c_str(), 0755);
  }
};

TEST_F(HardCopy, PrintCommandTakesTheCopy) {
  fake_lp(dir_ / "bin");
  ::setenv("PATH", (dir_ / "bin").c_str(), 1);
  in_.str("Y\n");
  tv::hard_copy_question();
  EXPECT_EQ(slurp(dir_ / "printed"), expected_copy());
  EXPECT_FALSE(fs::exists(dir_ / "PRN"));
  EXPECT_EQ(echo_.str(), "Y\r\n");
  EXPECT_NE(console_.str().find("THE OUTPUT FILE, \"TOLVAN.OUT  \", HAS BEEN PRINTED."),
      std::string::npos);
  EXPECT_EQ(console_.str().find("request id"), std::string::npos);
}

TEST_F(HardCopy, FileWhenNoPrintCommand) {
  fake_lp(dir_ / "rel");  // only reachable through a relative entry: not used
  ::setenv("PATH", ("rel:" + (dir_ / "bin").string()).c_str(), 1);
  in_.str("x\ny\n");
  tv::hard_copy_question();
  EXPECT_EQ(slurp(dir_ / "PRN"), expected_copy());
  EXPECT_FALSE(fs::exists(dir_ / "printed"));
  EXPECT_EQ(echo_.str(), "y\r\n");
}

TEST_F(HardCopy, NoCopyNamesTheReport) {
  in_.str("N\n");
  tv::hard_copy_question();
  EXPECT_FALSE(fs::exists(dir_ / "PRN"));
  EXPECT_EQ(echo_.str(), "N\r\n");
  const std::string con = console_.str();
  const std::string msg = "THE RESULTS OF THIS RUN ARE IN FILE, \"TOLVAN.OUT  \".";
  ASSERT_NE(con.find(msg), std::string::npos);
  // The closing record "1" is a page advance after the message.
  EXPECT_NE(con.find(msg + "\n\f"), std::string::npos);
}

}  // namespace
