// Every complete-run fixture (status 0) run again with the absurd emission rate
// 3E38 in place of its own: the run asks and answers the same questions (the
// echo file differs in the rate's record only), ends normally, and no value of
// the report has left the 32-bit range. The concentrations are printed in
// forms that show any finite value, however large (".3403E+39"); only an
// infinity or a NaN fills such a field with asterisks. So a report line that
// holds a field of asterisks beside other text is an infinity that got
// through. Lines made of asterisks alone are the report's banners; the start
// banner on the console has runs of six. One line is left out: the alternative
// cavity's "MAX Concentration =" has an F10.1 field, which no value above 1E8
// fits, finite or not (its stored value is checked by the procedures' tests).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e_fixture_list.h"
#include "huge_values.h"
#include "model_run.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const std::string& text);

// The complete runs whose third answer is the emission rate, taken at once: a
// source-type line accepted at the first try, then a plain positive number.
std::vector<std::string> complete_runs() {
  std::vector<std::string> names;
  for (const std::string& name : kFixtureNames) {
    const fs::path dir = fs::path(E2E_FIXTURES) / name;
    if (!fs::exists(dir / "status") || std::stoi(e2e::read_file(dir / "status")) != 0) continue;
    const std::vector<std::string> a = lines(e2e::read_file(dir / "answers.inp"));
    if (a.size() < 3 || a[1].empty() || std::string("PFAV").find(a[1][0]) == std::string::npos ||
        a[1].compare(1, 3, "DEP") == 0)
      continue;
    char* end = nullptr;
    const double rate = std::strtod(a[2].c_str(), &end);
    if (end == a[2].c_str() || *end != '\0' || !(rate > 0)) continue;
    names.push_back(name);
  }
  return names;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t p = 0;
  while (p < text.size()) {
    size_t e = text.find('\n', p);
    if (e == std::string::npos) e = text.size();
    std::string l = text.substr(p, e - p);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
    p = e + 1;
  }
  return out;
}

// A run of eight or more asterisks (the narrowest concentration field is nine
// columns wide) on a line that holds anything else but blanks.
bool asterisk_field(const std::string& line) {
  if (line.find("********") == std::string::npos) return false;
  if (line.find("MAX Concentration =") != std::string::npos) return false;
  return line.find_first_not_of(" *") != std::string::npos;
}

TEST(AsteriskField, TellsAFieldFromABanner) {
  EXPECT_TRUE(asterisk_field("    100.  **********    1     1.0"));
  EXPECT_TRUE(asterisk_field("   CONC (UG/M**3)     = ************"));
  EXPECT_FALSE(asterisk_field(" ****************************************"));
  EXPECT_FALSE(asterisk_field(" *** TOLVAN AUTOMATED DISTANCES ***"));
  EXPECT_FALSE(asterisk_field(" ******  TOLVAN3 MODEL  ******"));
  EXPECT_FALSE(asterisk_field("    100.   .3535E+35    6     3.0"));
}

class HugeRate : public ::testing::TestWithParam<std::string> {};

TEST_P(HugeRate, EveryValueStaysWithinThe32BitRange) {
  const fs::path dir = fs::path(E2E_FIXTURES) / GetParam();
  std::vector<std::string> answers = lines(e2e::read_file(dir / "answers.inp"));
  // Title, source-type line, then the emission rate, the first question of
  // every source dialogue.
  ASSERT_GE(answers.size(), 3u);
  answers[2] = "3E38";
  std::string text;
  for (const std::string& a : answers) text += a + "\n";

  const e2e::Run run = e2e::run_model(text);
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0);

  // The same dialogue: the echo differs in the rate's record only.
  std::vector<std::string> want = lines(e2e::read_file(dir / "TOLVAN.DAT"));
  std::vector<std::string> got = lines(run.file("TOLVAN.DAT"));
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    if (i != 2) {
      EXPECT_EQ(got[i], want[i]) << "echo record " << i + 1;
    }
  }
  EXPECT_NE(got[2].find(".3000"), std::string::npos) << got[2];

  // The report ends where the fixture's does (the summary, or the stop of
  // a stack inside the building). Its length may differ: where the values
  // are held at the limit the search for the maximum meets a plateau and
  // says it found none.
  const std::string report = run.file("TOLVAN.OUT");
  auto last_line = [](const std::string& text) {
    std::vector<std::string> ls = lines(text);
    while (!ls.empty() && ls.back().find_first_not_of(' ') == std::string::npos) ls.pop_back();
    return ls.empty() ? std::string() : ls.back();
  };
  EXPECT_EQ(last_line(report), last_line(e2e::read_file(dir / "TOLVAN.OUT")));
  for (const std::string& l : lines(report)) EXPECT_FALSE(asterisk_field(l)) << l;
  for (const std::string& l : lines(run.console)) EXPECT_FALSE(asterisk_field(l)) << l;
}

INSTANTIATE_TEST_SUITE_P(
    E2E, HugeRate, ::testing::ValuesIn(complete_runs()), e2e::fixture_test_name);

// Every fixture run again with each of its numbers in turn replaced by 3E38,
// 1E30, -3E38 or 1E-45: whether the dialogue takes the value or refuses it, the run
// ends by itself (a normal stop, or the end of input where a refused answer
// shifted the ones after it), with nothing on standard error. The checking
// build stops at any infinity or NaN edited for a record and so fails the run;
// this is how it catches the non-finite values that the asterisks of the
// normal build would hide.
std::vector<std::string> all_fixtures() {
  std::vector<std::string> names;
  for (const std::string& name : kFixtureNames)
    if (fs::exists(fs::path(E2E_FIXTURES) / name / "answers.inp")) names.push_back(name);
  return names;
}

class HugeAnswer : public ::testing::TestWithParam<std::string> {};

TEST_P(HugeAnswer, EveryNumberAtTheEdgeOfThe32BitRange) {
  const fs::path dir = fs::path(E2E_FIXTURES) / GetParam();
  const std::vector<std::string> variants =
      e2e::huge_value_variants(lines(e2e::read_file(dir / "answers.inp")));
  int normal = 0;
  for (const std::string& text : variants) {
    const e2e::Run run = e2e::run_model(text);
    if (run.status == 0) ++normal;
    EXPECT_TRUE(!run.timed_out && (run.status == 0 || run.status == 2) && run.errors.empty())
        << "status " << run.status << (run.timed_out ? " (killed)" : "")
        << "\n  answers: " << e2e::visible(text) << "\n  stderr: " << run.errors.substr(0, 2000);
  }
  RecordProperty("runs", static_cast<int>(variants.size()));
  RecordProperty("normal_stops", normal);
}

INSTANTIATE_TEST_SUITE_P(
    E2E, HugeAnswer, ::testing::ValuesIn(all_fixtures()), e2e::fixture_test_name);

}  // namespace
