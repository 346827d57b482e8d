// Times whole runs of TOLVAN3 on representative answers files and prints each
// beside the time of a trivial process that reads the same answers and writes
// a report of the same size, so that the ratio to that floor is visible.
//   model_run_bench [repetitions]
// With --against, runs this build's model and another model binary in turn,
// run for run on the same answers, and prints the two times and their ratio:
//   model_run_bench --against <other TOLVAN3> [repetitions]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs a program in `dir` with `input` as standard input and its output
// discarded; returns the wall time in milliseconds, or -1 when it failed. The
// processor time of the run (user and system) goes to `cpu` when asked for.
double run_once(const std::string& program, const std::vector<std::string>& args,
    const fs::path& input, const fs::path& dir, double* cpu = nullptr) {
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    const int in = open(input.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto t1 = std::chrono::steady_clock::now();
  if (cpu) {
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    *cpu = ms(usage.ru_utime) + ms(usage.ru_stime);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

// The two models alternate, one run of each in turn (which of them goes first
// alternates too), so that a change in the load of the machine falls on both.
// Each ratio is this build's time over the other's: the ratio of the medians,
// and the median of the ratios of the pairs; for the wall time and for the
// processor time (user and system), which a busy machine disturbs less.
int compare(const std::string& other, int reps, const fs::path& dir,
    const std::vector<const char*>& cases) {
  std::printf("%-28s %10s %10s %7s %7s %10s %10s %7s %7s\n", "answers", "this (ms)", "other (ms)",
      "ratio", "pairs", "this cpu", "other cpu", "ratio", "pairs");
  int failures = 0;
  const fs::path dir_this = dir / "this", dir_other = dir / "other";
  fs::create_directories(dir_this);
  fs::create_directories(dir_other);
  for (const char* name : cases) {
    const fs::path answers = fs::path(BENCH_ANSWERS) / name;
    std::vector<double> mine, theirs, ratios, mine_cpu, theirs_cpu, cpu_ratios;
    bool failed = false;
    for (int i = 0; i < reps && !failed; ++i) {
      double a, b, ca = 0, cb = 0;
      if (i % 2 == 0) {
        a = run_once(TOLVAN3_BIN, {}, answers, dir_this, &ca);
        b = run_once(other, {}, answers, dir_other, &cb);
      } else {
        b = run_once(other, {}, answers, dir_other, &cb);
        a = run_once(TOLVAN3_BIN, {}, answers, dir_this, &ca);
      }
      if (a < 0 || b < 0 || ca <= 0 || cb <= 0) failed = true;
      mine.push_back(a);
      theirs.push_back(b);
      ratios.push_back(a / b);
      mine_cpu.push_back(ca);
      theirs_cpu.push_back(cb);
      cpu_ratios.push_back(ca / cb);
    }
    if (failed) {
      std::printf("%-28s the run failed\n", name);
      ++failures;
      continue;
    }
    const double m = median(mine), o = median(theirs);
    const double mc = median(mine_cpu), oc = median(theirs_cpu);
    std::printf("%-28s %10.2f %10.2f %7.3f %7.3f %10.2f %10.2f %7.3f %7.3f\n", name, m, o, m / o,
        median(ratios), mc, oc, mc / oc, median(cpu_ratios));
  }
  return failures;
}

int main(int argc, char** argv) {
  std::string other;
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "--against") {
    other = argv[2];
    first = 3;
  }
  const int reps = argc > first ? std::max(1, std::atoi(argv[first])) : other.empty() ? 5 : 21;
  const fs::path dir = fs::temp_directory_path() / ("tolvan_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::vector<const char*> cases = {
      "point_full_both_tables.inp", "area_full_both_tables.inp"};
  if (!other.empty()) {
    const int failures = compare(fs::absolute(other).string(), reps, dir, cases);
    fs::remove_all(dir);
    return failures == 0 ? 0 : 1;
  }
  std::printf(
      "%-28s %12s %12s %12s %10s\n", "answers", "report (B)", "model (ms)", "floor (ms)", "ratio");
  int failures = 0;
  for (const char* name : cases) {
    const fs::path answers = fs::path(BENCH_ANSWERS) / name;
    std::vector<double> model, floor;
    for (int i = 0; i < reps; ++i) model.push_back(run_once(TOLVAN3_BIN, {}, answers, dir));
    const auto size = fs::exists(dir / "TOLVAN.OUT") ? fs::file_size(dir / "TOLVAN.OUT") : 0;
    for (int i = 0; i < reps; ++i)
      floor.push_back(run_once(FLOOR_BIN, {std::to_string(size)}, answers, dir));
    if (*std::min_element(model.begin(), model.end()) < 0 ||
        *std::min_element(floor.begin(), floor.end()) < 0) {
      std::printf("%-28s the run failed\n", name);
      ++failures;
      continue;
    }
    const double m = median(model), f = median(floor);
    std::printf(
        "%-28s %12ju %12.2f %12.2f %10.1f\n", name, static_cast<uintmax_t>(size), m, f, m / f);
  }
  fs::remove_all(dir);
  return failures == 0 ? 0 : 1;
}
