// Times whole runs of TOLVAN3 on representative answers files and prints each
// beside the time of a trivial process that reads the same answers and writes
// a report of the same size, so that the ratio to that floor is visible.
//   model_run_bench [repetitions]
// The model and the floor run in pairs, one of each in turn. With --against,
// this build's model and another model binary run in pairs in the same way,
// and the two times and their ratio are printed:
//   model_run_bench --against <other TOLVAN3> [repetitions]
// Each ratio comes as the ratio of the medians, the median of the pairs'
// ratios and the quartiles of the pairs' ratios (the spread). Pin the program
// to one processor (taskset -c N) for figures that can be compared.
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

// The lower and upper quartile of the pair ratios: the spread of a figure.
std::pair<double, double> quartiles(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 4], v[(3 * v.size()) / 4]};
}

// One program to run in a pair: its path, its arguments and its folder.
struct Runner {
  std::string program;
  std::vector<std::string> args;
  fs::path dir;
};

// The times of `reps` pairs of runs of `a` and `b` on the same answers, one of
// each in turn (which of them goes first alternates too), so that a change in
// the load of the machine falls on both. False when a run failed.
struct Pairs {
  std::vector<double> a, b, ratios, a_cpu, b_cpu, cpu_ratios;
};
bool run_pairs(const Runner& ra, const Runner& rb, const fs::path& answers, int reps, Pairs& p) {
  for (int i = 0; i < reps; ++i) {
    double a, b, ca = 0, cb = 0;
    if (i % 2 == 0) {
      a = run_once(ra.program, ra.args, answers, ra.dir, &ca);
      b = run_once(rb.program, rb.args, answers, rb.dir, &cb);
    } else {
      b = run_once(rb.program, rb.args, answers, rb.dir, &cb);
      a = run_once(ra.program, ra.args, answers, ra.dir, &ca);
    }
    if (a < 0 || b < 0 || ca <= 0 || cb <= 0) return false;
    p.a.push_back(a);
    p.b.push_back(b);
    p.ratios.push_back(a / b);
    p.a_cpu.push_back(ca);
    p.b_cpu.push_back(cb);
    p.cpu_ratios.push_back(ca / cb);
  }
  return true;
}

// The end of a row: the medians of the two programs' times, the ratio of
// the medians, the median and the quartiles of the pairs' ratios, first for
// the wall time and then for the processor time; the ratios with `decimals`
// digits.
void print_pairs(const Pairs& p, int decimals) {
  const double a = median(p.a), b = median(p.b);
  const double a_cpu = median(p.a_cpu), b_cpu = median(p.b_cpu);
  const auto [q1, q3] = quartiles(p.ratios);
  const auto [c1, c3] = quartiles(p.cpu_ratios);
  const int d = decimals;
  std::printf(" %10.2f %10.2f %7.*f %7.*f  %5.*f-%5.*f %10.2f %10.2f %7.*f %7.*f  %5.*f-%5.*f\n", a,
      b, d, a / b, d, median(p.ratios), d, q1, d, q3, a_cpu, b_cpu, d, a_cpu / b_cpu, d,
      median(p.cpu_ratios), d, c1, d, c3);
}

}  // namespace

// This build's model against another: each ratio is this build's time over
// the other's, for the wall time and for the processor time (user and
// system), which a busy machine disturbs less.
int compare(const std::string& other, int reps, const fs::path& dir,
    const std::vector<const char*>& cases) {
  std::printf("%-28s %10s %10s %7s %7s %13s %10s %10s %7s %7s %13s\n", "answers", "this (ms)",
      "other (ms)", "ratio", "pairs", "(quartiles)", "this cpu", "other cpu", "ratio", "pairs",
      "(quartiles)");
  int failures = 0;
  const Runner mine{TOLVAN3_BIN, {}, dir / "this"}, theirs{other, {}, dir / "other"};
  fs::create_directories(mine.dir);
  fs::create_directories(theirs.dir);
  for (const char* name : cases) {
    Pairs p;
    if (!run_pairs(mine, theirs, fs::path(BENCH_ANSWERS) / name, reps, p)) {
      std::printf("%-28s the run failed\n", name);
      ++failures;
      continue;
    }
    std::printf("%-28s", name);
    print_pairs(p, 3);
  }
  return failures;
}

// The model beside the floor, pair by pair in the same way as --against.
int against_floor(int reps, const fs::path& dir, const std::vector<const char*>& cases) {
  std::printf("%-28s %10s %10s %10s %7s %7s %13s %10s %10s %7s %7s %13s\n", "answers", "report (B)",
      "model (ms)", "floor (ms)", "ratio", "pairs", "(quartiles)", "model cpu", "floor cpu",
      "ratio", "pairs", "(quartiles)");
  int failures = 0;
  const fs::path model_dir = dir / "model", floor_dir = dir / "floor";
  fs::create_directories(model_dir);
  fs::create_directories(floor_dir);
  for (const char* name : cases) {
    const fs::path answers = fs::path(BENCH_ANSWERS) / name;
    // One run first, for the size of the report the floor writes.
    const bool ran = run_once(TOLVAN3_BIN, {}, answers, model_dir) >= 0;
    const auto size =
        ran && fs::exists(model_dir / "TOLVAN.OUT") ? fs::file_size(model_dir / "TOLVAN.OUT") : 0;
    Pairs p;
    const Runner model{TOLVAN3_BIN, {}, model_dir},
        floor{FLOOR_BIN, {std::to_string(size)}, floor_dir};
    if (!ran || !run_pairs(model, floor, answers, reps, p)) {
      std::printf("%-28s the run failed\n", name);
      ++failures;
      continue;
    }
    std::printf("%-28s %10ju", name, static_cast<uintmax_t>(size));
    print_pairs(p, 2);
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
  const int reps = argc > first ? std::max(1, std::atoi(argv[first])) : 21;
  const fs::path dir = fs::temp_directory_path() / ("tolvan_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::vector<const char*> cases = {
      "point_full_both_tables.inp", "area_full_both_tables.inp"};
  if (!other.empty()) {
    const int failures = compare(fs::absolute(other).string(), reps, dir, cases);
    fs::remove_all(dir);
    return failures == 0 ? 0 : 1;
  }
  const int failures = against_floor(reps, dir, cases);
  fs::remove_all(dir);
  return failures == 0 ? 0 : 1;
}
