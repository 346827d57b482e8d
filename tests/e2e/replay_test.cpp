// The echo file of a complete run, fed back as answers, asks and answers the
// same questions: the replay writes the same report and the same echo file.
// Replayed: the shipped examples and every fixture of a complete run (status
// 0). A fixture whose numbers do not survive their echo editing (more digits
// than the echo keeps, a flow rate that is not echoed, ...) carries a file
// no-replay.txt saying why, and is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "e2e_fixture_list.h"
#include "model_run.h"

namespace {

namespace fs = std::filesystem;

// Answers files to replay: the examples, then the fixtures of complete runs.
std::vector<std::string> replay_cases() {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(E2E_EXAMPLES, ec))
    if (e.path().extension() == ".inp") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  for (const std::string& name : kFixtureNames) {
    const fs::path dir = fs::path(E2E_FIXTURES) / name;
    if (fs::exists(dir / "no-replay.txt") || !fs::exists(dir / "status") ||
        std::stoi(e2e::read_file(dir / "status")) != 0)
      continue;
    files.push_back((dir / "answers.inp").string());
  }
  return files;
}

std::string case_name(const ::testing::TestParamInfo<std::string>& info) {
  const fs::path p(info.param);
  std::string n = p.filename() == "answers.inp" ? p.parent_path().filename().string()
                                                : "example_" + p.stem().string();
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

class Replay : public ::testing::TestWithParam<std::string> {};

TEST_P(Replay, EchoFileAnswersTheSameQuestions) {
  SCOPED_TRACE(
      "replay of the echo file; a fixture whose numbers do not survive their echo "
      "editing is left out by a no-replay.txt in its folder saying why");
  const e2e::Run first = e2e::run_model(e2e::read_file(GetParam()));
  ASSERT_EQ(first.status, 0);
  const e2e::Run again = e2e::run_model(first.file("TOLVAN.DAT"));
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(e2e::first_difference(e2e::mask_date_time(first.file("TOLVAN.OUT")),
                e2e::mask_date_time(again.file("TOLVAN.OUT"))),
      "")
      << "TOLVAN.OUT";
  EXPECT_EQ(e2e::first_difference(first.file("TOLVAN.DAT"), again.file("TOLVAN.DAT")), "")
      << "TOLVAN.DAT";
}

INSTANTIATE_TEST_SUITE_P(E2E, Replay, ::testing::ValuesIn(replay_cases()), case_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Replay);

}  // namespace
