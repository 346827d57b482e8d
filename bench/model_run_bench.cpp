// Times whole runs of TOLVAN3 on representative answers files and prints each
// beside the time of a trivial process that reads the same answers and writes
// a report of the same size, so that the ratio to that floor is visible.
//   model_run_bench [repetitions]
#include <fcntl.h>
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
// discarded; returns the wall time in milliseconds, or -1 when it failed.
double run_once(const std::string& program, const std::vector<std::string>& args,
                const fs::path& input, const fs::path& dir) {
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
    waitpid(pid, &status, 0);
    const auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const fs::path dir = fs::temp_directory_path() / ("tolvan_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const char* cases[] = {"point_full_both_tables.inp", "area_full_both_tables.inp"};
    std::printf("%-28s %12s %12s %12s %10s\n", "answers", "report (B)", "model (ms)", "floor (ms)",
                "ratio");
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
        std::printf("%-28s %12ju %12.2f %12.2f %10.1f\n", name, static_cast<uintmax_t>(size), m, f,
                    m / f);
    }
    fs::remove_all(dir);
    return failures == 0 ? 0 : 1;
}
