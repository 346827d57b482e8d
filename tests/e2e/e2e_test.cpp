// Every folder below tests/e2e/fixtures is one end-to-end case: the answers
// (answers.inp) are fed to the real TOLVAN3 in a fresh folder, and its exit
// status (file "status"), console text (console.txt) and every file it leaves
// in its folder are compared byte for byte with the fixture's copies, the run
// date and time masked. Any other file of the fixture folder (TOLVAN.OUT,
// TOLVAN.DAT, TOLVAN.DBG) must be produced exactly; a file the run leaves that
// the fixture lacks is a failure too. note.txt says what was checked by hand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "e2e_fixture_list.h"
#include "model_run.h"

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kFixtureOnly = {
    "answers.inp", "console.txt", "status", "note.txt", "no-replay.txt"};

class Fixture : public ::testing::TestWithParam<std::string> {};

TEST_P(Fixture, OutputsMatch) {
  const fs::path dir = fs::path(E2E_FIXTURES) / GetParam();
  ASSERT_TRUE(fs::exists(dir / "answers.inp")) << dir;
  ASSERT_TRUE(fs::exists(dir / "status")) << "no expected exit status in " << dir;
  ASSERT_TRUE(fs::exists(dir / "note.txt")) << "no note of what was checked in " << dir;
  const e2e::Run run = e2e::run_model(e2e::read_file(dir / "answers.inp"));
  ASSERT_FALSE(run.timed_out);

  EXPECT_EQ(run.status, std::stoi(e2e::read_file(dir / "status")));
  EXPECT_EQ(run.errors, "") << "standard error";
  EXPECT_EQ(e2e::first_difference(e2e::read_file(dir / "console.txt"), run.console), "")
      << "console.txt";

  std::set<std::string> expected_files;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (kFixtureOnly.count(name)) continue;
    expected_files.insert(name);
    ASSERT_TRUE(run.has(name)) << name << " was not written";
    EXPECT_EQ(e2e::first_difference(e2e::mask_date_time(e2e::read_file(e.path())),
                  e2e::mask_date_time(run.file(name))),
        "")
        << name;
  }
  for (const auto& [name, content] : run.files)
    EXPECT_TRUE(expected_files.count(name)) << "unexpected file " << name << " was written";
}

INSTANTIATE_TEST_SUITE_P(E2E, Fixture, ::testing::ValuesIn(kFixtureNames), e2e::fixture_test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Fixture);

}  // namespace
