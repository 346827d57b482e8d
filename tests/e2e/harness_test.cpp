// The fixture harness itself: masking of the run date and time, the report of
// a difference, and a bounded run of the real program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "model_run.h"

namespace {

namespace fs = std::filesystem;

TEST(Harness, MasksOnlyTheRunDateAndTimeLines) {
  const std::string pad(70, ' ');
  const std::string text = pad + "12/21/26\r\n" + pad + "09:41:07\r\n" + pad + "12/21/2\r\n" +
                           " 12/21/26\r\n" + pad + "1a/21/26\r\n";
  EXPECT_EQ(e2e::mask_date_time(text), pad + "MM/DD/YY\r\n" + pad + "HH:MM:SS\r\n" + pad +
                                           "12/21/2\r\n" + " 12/21/26\r\n" + pad + "1a/21/26\r\n");
}

// The printed copy shows the same lines from column 2, padded to column 80.
TEST(Harness, MasksTheRunDateAndTimeOfThePrintedCopy) {
  const std::string pad(69, ' ');
  const std::string text = pad + "12/21/26  \r\n" + pad + "09:41:07  \r\n" + pad + "09:41:07 x\r\n";
  EXPECT_EQ(e2e::mask_date_time(text),
      pad + "MM/DD/YY  \r\n" + pad + "HH:MM:SS  \r\n" + pad + "09:41:07 x\r\n");
}

TEST(Harness, NamesTheFirstDifferingLine) {
  EXPECT_EQ(e2e::first_difference("a\nb\n", "a\nb\n"), "");
  const std::string d = e2e::first_difference("a\r\nbc\r\n", "a\r\nbd\r\n");
  EXPECT_NE(d.find("line 2"), std::string::npos) << d;
  EXPECT_NE(d.find("expected: bc\\r\\n"), std::string::npos) << d;
  EXPECT_NE(d.find("actual:   bd\\r\\n"), std::string::npos) << d;
}

TEST(Harness, RunsTheProgramInAFreshFolderWithinItsTimeLimit) {
  const e2e::Run r = e2e::run_model("");
  EXPECT_FALSE(r.timed_out);
  EXPECT_GE(r.status, 0);
}

// A fixture's hard copy must not depend on the machine: a print command `lp`
// on the PATH of whoever runs the tests would take the copy (and print it)
// instead of the file PRN that the fixtures expect. The run gets a PATH
// without one.
TEST(Harness, HardCopyOfARunNeverReachesAPrintCommandOfTheMachine) {
  e2e::TempDir bin;
  const fs::path lp = bin.path() / "lp";
  const fs::path took = bin.path() / "printed";
  e2e::write_file(lp, "#!/bin/sh\n/bin/cat > '" + took.string() + "'\n");
  ::chmod(lp.c_str(), 0755);
  const char* old = std::getenv("PATH");
  const std::string old_path = old ? old : "";
  ::setenv("PATH", (bin.path().string() + ":" + old_path).c_str(), 1);
  const std::string answers =
      e2e::read_file(fs::path(E2E_FIXTURES) / "drv_point_urban_full_both_tables" / "answers.inp");
  const e2e::Run r = e2e::run_model(answers);
  ::setenv("PATH", old_path.c_str(), 1);
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.has("PRN"));
  EXPECT_FALSE(fs::exists(took));
}

// The program as built and linked starts a print command: with an `lp` on the
// PATH the printed copy goes to it (the same bytes the file PRN holds without
// one) and no PRN is written.
TEST(Harness, HardCopyReachesAPrintCommandOnThePath) {
  e2e::TempDir bin;
  const fs::path lp = bin.path() / "lp";
  const fs::path took = bin.path() / "printed";
  e2e::write_file(lp, "#!/bin/sh\n/bin/cat > '" + took.string() + "'\n");
  ::chmod(lp.c_str(), 0755);
  const fs::path fixture = fs::path(E2E_FIXTURES) / "drv_point_urban_full_both_tables";
  const std::string answers = e2e::read_file(fixture / "answers.inp");
  ASSERT_FALSE(answers.empty());
  const e2e::Run r = e2e::run_model(answers, nullptr, 5.0, bin.path());
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.has("PRN"));
  ASSERT_TRUE(fs::exists(took));
  EXPECT_EQ(e2e::mask_date_time(e2e::read_file(took)),
      e2e::mask_date_time(e2e::read_file(fixture / "PRN")));
  EXPECT_NE(r.console.find("HAS BEEN PRINTED."), std::string::npos);
}

}  // namespace
