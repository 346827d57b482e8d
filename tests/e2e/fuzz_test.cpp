// Random and mutated answers files fed to the real program: whatever the
// answers, a run ends by itself (a normal stop or the end-of-input status),
// quickly, with nothing on standard error (where the sanitizer build reports
// memory and undefined-behaviour faults).
//
// The cases come from a fixed seed, so a failure can be replayed by its number;
// the run is bounded by a case count and a time budget (TOLVAN_FUZZ_CASES,
// TOLVAN_FUZZ_SECONDS override them) and runs several programs at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "huge_values.h"
#include "model_run.h"

namespace {

using Lines = std::vector<std::string>;

// Complete answers for each source type, with the answers of the questions that
// follow the dialogue (terrain, meteorology, distances, fumigation, hard copy),
// so that mutations reach every part of the dialogue and what comes after it.
// clang-format off
const std::vector<Lines> kTemplates = {
    {"FUZZ POINT", "P", "40", "50", "2", "15.0", "400", "293", "0", "R", "N", "N", "Y", "1", "Y",
     "0", "100   2000", "N", "Y", "0", "500", "0", "N", "N", "N"},
    {"FUZZ POINT FLOW", "PN 7.0 SS", "1", "10", "0", "VM=20", "300", "290", "1.5", "2", "Y", "30",
     "20", "50", "N", "N", "2", "4", "N", "N", "N", "N"},
    {"FUZZ POINT ACFM", "p 12.5", "1", "35", "1.2", "vf=1000", "450", "293", "0", "U", "N", "N",
     "Y", "3", "5", "2.5", "Y", "10", "50   500", "N", "N", "N"},
    {"FUZZ FLARE", "F", "5", "20", "1.0E6", "0", "R", "Y", "10", "15", "25", "N", "Y", "1", "Y",
     "0", "1   1000", "N", "N", "N", "N"},
    {"FUZZ AREA", "A", "0.002", "5", "100", "1000", "0", "U", "Y", "1", "Y", "10   5000", "Y",
     "100", "200", "0", "N"},
    {"FUZZ AREA ANGLE", "A 2.0", "1E-3", "0", "40", "20", "1", "rural", "N", "30", "2", "6", "N",
     "Y", "50", "0", "N"},
    {"FUZZ VOLUME", "V", "1", "10", "2.5", "5", "0", "+2", "Y", "1", "Y", "0", "10   5000", "N",
     "Y", "0", "300", "0", "N", "N"},
    // The procedures after the distance tables and the complex terrain.
    {"FUZZ COMPLEX", "P", "10", "50", "2", "15", "400", "293", "1.5", "R", "Y", "30", "20", "40",
     "Y", "200 5000", "100,5000", "-5 3000", "60 2000", "0 0", "Y", "N", "3", "4", "5", "N", "Y",
     "1000", "0", "Y", "Y", "100", "N"},
    {"FUZZ COMPLEX FLARE", "F", "5", "20", "1.0E6", "0", "R", "N", "Y", "300 2000", "30 800",
     "250 0.5", "N", "N"},
    {"FUZZ REGULATORY CAVITY", "P 10.2", "10", "30", "2", "5", "350", "293", "0", "R", "Y", "25",
     "20", "140", "N", "N", "2", "6", "N", "Y", "1000", "0", "Y", "Y", "500", "N"},
    {"FUZZ SS CAVITY", "P SS", "10", "30", "1", "10", "400", "293", "0", "R", "Y", "25", "2",
     "40", "N", "N", "3", "4", "5", "N", "Y", "1000", "0", "y", "0.3", "-0.7", "Y", "Y", "0",
     "N"},
    {"FUZZ SS INSIDE", "P SS", "10", "20", "1", "10", "400", "293", "0", "U", "Y", "25", "20",
     "40", "N", "N", "3", "4", "5", "N", "Y", "1000", "0", "N", "0.1", "0", "N"},
};
// clang-format on

// clang-format off
const char* const kOddTokens[] = {
    "1E38",  "3.4028235E38", "-3.4E38", "1E39", "1E-45", "1E-38", "99999999999999999999",
    "-0",    "0",            "/",       ",",    "3*",    "2*5",   ",,",    "NaN",
    "Inf",   "1D300",        "-1",      "1e",   ".",     "+",     "1.2.3", "5 g/s",
    "g/s 5", "1,5",          "VM=",     "VF=",  "VM=-3", "VF=1E38", "VM=1E30", "DEBUG",
    "PDEP",  " P",           "X",       "7",    "point", "A 2.5.3", "p 0.00005", " Y",
    "yes",   "no",           "10000",   "-1E30", "2147483648", "0.0000001", "1E-6",
    "3E38",  "-3E38",        "1E30",    "1E-45",
};
// clang-format on

const char* const kLetters[] = {
    "Y", "N", "y", "n", "U", "R", "u", "r", "1", "2", "3", "P", "F", "A", "V", "0", ""};

std::string random_token(std::mt19937& g) {
  auto pick = [&](auto& arr) { return std::string(arr[g() % std::size(arr)]); };
  switch (g() % 12) {
    case 0: return std::to_string(static_cast<int>(g() % 4000) - 2000);
    case 1: {  // any magnitude, either sign
      std::uniform_real_distribution<double> m(0.1, 10), e(-45, 40);
      char b[64];
      std::snprintf(b, sizeof b, "%.*g", static_cast<int>(g() % 9) + 1,
          (g() % 4 == 0 ? -1 : 1) * m(g) * std::pow(10.0, std::floor(e(g))));
      return b;
    }
    case 2:
    case 3: return pick(kOddTokens);
    case 4:
    case 5: return pick(kLetters);
    case 6: return (g() % 2 ? "VM=" : "vf=") + std::to_string(static_cast<int>(g() % 100000) - 100);
    case 7:  // long line
      return std::string(80 + g() % 4000, "9 .Ea/,"[g() % 7]);
    case 8: {  // bytes above 127
      std::string s(1 + g() % 60, ' ');
      for (char& c : s) c = static_cast<char>(128 + g() % 128);
      return s;
    }
    case 9: {  // printable junk
      std::string s(1 + g() % 40, ' ');
      for (char& c : s) c = static_cast<char>(32 + g() % 95);
      return s;
    }
    case 10: {  // control characters, tabs and stray carriage returns
      std::string s = std::to_string(g() % 100);
      const char ctl[] = {'\t', '\r', '\f', '\0', '\x1b', '\b'};
      s.insert(s.begin() + static_cast<long>(g() % (s.size() + 1)), ctl[g() % 6]);
      return s;
    }
    default: return std::string(g() % 6, ' ');
  }
}

std::string make_case(unsigned index) {
  std::mt19937 g(20261221u + index * 7919u);
  Lines lines;
  if (g() % 10 == 0) {  // wholly random
    const unsigned n = g() % 60;
    for (unsigned i = 0; i < n; ++i) lines.push_back(random_token(g));
  } else {
    lines = kTemplates[g() % kTemplates.size()];
    const unsigned ops = 1 + g() % 5;
    for (unsigned k = 0; k < ops && !lines.empty(); ++k) {
      const size_t at = g() % lines.size();
      switch (g() % 8) {
        case 0:
        case 1: lines[at] = random_token(g); break;
        case 2: lines.insert(lines.begin() + static_cast<long>(at), random_token(g)); break;
        case 3: lines.erase(lines.begin() + static_cast<long>(at)); break;
        case 4: lines.insert(lines.begin() + static_cast<long>(at), lines[at]); break;
        case 5: lines[at] += random_token(g); break;
        case 6:  // missing lines: the input ends early
          lines.resize(at);
          break;
        default: std::swap(lines[at], lines[g() % lines.size()]);
      }
    }
  }
  const bool crlf = g() % 4 == 0, last_newline = g() % 8 != 0;
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 < lines.size() || last_newline) text += crlf ? "\r\n" : "\n";
  }
  return text;
}

unsigned env_or(const char* name, unsigned fallback) {
  const char* v = std::getenv(name);
  return v && *v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : fallback;
}

TEST(Fuzz, EveryAnswersFileEndsCleanly) {
  const unsigned cases = env_or("TOLVAN_FUZZ_CASES", 3000);
  const unsigned seconds = env_or("TOLVAN_FUZZ_SECONDS", 45);
  const unsigned workers = std::max(1u, env_or("TOLVAN_FUZZ_JOBS", 4));
  const auto stop_at = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);

  std::atomic<unsigned> next{0}, done{0}, stopped{0};
  std::atomic<long> slowest{0};  // ms
  std::mutex report;
  std::vector<std::string> failures;
  auto work = [&] {
    for (;;) {
      const unsigned i = next++;
      if (i >= cases || std::chrono::steady_clock::now() > stop_at) return;
      const std::string answers = make_case(i);
      const auto t0 = std::chrono::steady_clock::now();
      const e2e::Run r = e2e::run_model(answers, 1.0);
      const long ms = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - t0)
                                            .count());
      for (long seen = slowest.load(); ms > seen && !slowest.compare_exchange_weak(seen, ms);) {}
      ++done;
      if (r.status == 0) ++stopped;
      const bool ok = !r.timed_out && (r.status == 0 || r.status == 2) && r.errors.empty();
      if (!ok) {
        std::lock_guard<std::mutex> lock(report);
        failures.push_back("case " + std::to_string(i) + ": status " + std::to_string(r.status) +
                           (r.timed_out ? " (killed)" : "") +
                           "\n  answers: " + e2e::visible(answers.substr(0, 2000)) +
                           "\n  stderr: " + r.errors.substr(0, 2000));
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < workers; ++k) pool.emplace_back(work);
  for (auto& t : pool) t.join();

  for (const auto& f : failures) ADD_FAILURE() << f;
  RecordProperty("runs", static_cast<int>(done.load()));
  std::printf(
      "fuzz: %u answers files run, %u to a normal stop, the others to the end of input;"
      " slowest run %ld ms\n",
      done.load(), stopped.load(), slowest.load());
  // A budget so short that hardly anything ran would hide faults.
  EXPECT_GE(done.load(), std::min(cases, 200u));
}

// Three huge answers together that two do not reach: a stack 3E38 m high,
// wide and fast (its final plume height the sum of two values at the limit),
// and an area of sides 3E38 m seen from 3E38 m (a NaN lateral position there
// became a table index far outside the table, a memory fault).
// clang-format off
const char* const kHugeCombinations[] = {
    "FUZZ POINT\nP\n40\n3E38\n3E38\n3E38\n400\n293\n0\nR\nN\nN\nY\n1\nY\n0\n100   2000\nN\nY\n0"
    "\n500\n0\nN\nN\nN\n",
    "FUZZ AREA\nA\n0.002\n5\n3E38\n3E38\n0\nU\nY\n1\nY\n3E38   5000\nY\n100\n200\n0\nN\n",
    "FUZZ AREA\nA\n0.002\n5\n3E38\n3E38\n0\nR\nY\n1\nY\n3E38   5000\nY\n100\n200\n0\nN\n",
};
// clang-format on

// Every number of every template answer, one at a time, replaced by a value
// at or near the edges of the 32-bit range (a stack height or an exit velocity
// of 3E38, a building side of 1E-45, say), and every two of them replaced by
// 3E38 together (a huge diameter seen at a huge distance, a building huge in
// both sizes), besides the combinations above. The checking build stops at
// the first infinity or NaN it is asked to print, which fails the run here;
// the normal build prints asterisks for it, so the checking build is this
// test's detector (and the sanitizers that of memory faults).
std::vector<std::string> huge_value_cases() {
  std::vector<std::string> out(std::begin(kHugeCombinations), std::end(kHugeCombinations));
  for (const Lines& t : kTemplates) {
    for (const std::vector<std::string>& v :
        {e2e::huge_value_variants(t), e2e::huge_value_pairs(t, "3E38")})
      out.insert(out.end(), v.begin(), v.end());
  }
  return out;
}

TEST(Fuzz, HugeValueInEveryNumericAnswer) {
  const std::vector<std::string> cases = huge_value_cases();
  const unsigned workers = std::max(1u, env_or("TOLVAN_FUZZ_JOBS", 4));
  std::atomic<size_t> next{0};
  std::atomic<unsigned> stopped{0};
  std::mutex report;
  std::vector<std::string> failures;
  auto work = [&] {
    for (size_t i; (i = next++) < cases.size();) {
      const e2e::Run r = e2e::run_model(cases[i], 5.0);
      if (r.status == 0) ++stopped;
      if (r.timed_out || (r.status != 0 && r.status != 2) || !r.errors.empty()) {
        std::lock_guard<std::mutex> lock(report);
        failures.push_back("huge-value case " + std::to_string(i) + ": status " +
                           std::to_string(r.status) + (r.timed_out ? " (killed)" : "") +
                           "\n  answers: " + e2e::visible(cases[i]) +
                           "\n  stderr: " + r.errors.substr(0, 2000));
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < workers; ++k) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  for (const auto& f : failures) ADD_FAILURE() << f;
  std::printf(
      "huge values: %zu answers files run, %u to a normal stop\n", cases.size(), stopped.load());
  // Every template holds numbers; most huge answers are taken and the run
  // goes on to its end.
  EXPECT_GE(cases.size(), 1000u);
  EXPECT_GE(stopped.load(), cases.size() / 2);
}

}  // namespace
