// Times opening a project file (reading its bytes and taking the project out
// of them) for a generated file of about 1 MB and one of about 10 MB, side by
// side in one run, and prints the ratio of the two times: opening grows in
// proportion to the file when the ratio stays near the ratio of the sizes.
// Both files hold a full project (every source, pollutant and distance row)
// followed by many sections and keys the project does not use, as a large
// wrong file would: many small sections, and one section with many keys.
//   project_open_bench [repetitions]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "project/project.h"
#include "project/project_file.h"

namespace fs = std::filesystem;
using namespace fe;

namespace {

std::string FullProject() {
  ProjectFileData d;
  for (int n = 1; n <= kMaxSources; ++n) d.Sources.push_back(NewSource(n));
  for (int c = 1; c <= kMaxPollutants; ++c)
    d.Pollutants.push_back(
        {"P" + std::to_string(c), "0.5", std::vector<std::string>(kMaxSources, "5")});
  d.AutoRows.assign(kMaxAutoDistances, {"0", "10", "25000"});
  d.DiscreteRows.assign(kMaxDiscreteDistances, {"0", "100"});
  return SerializeProject(d);
}

// The full project, then sections of 20 keys each up to half of `bytes` (every
// fifth section repeats an earlier one in other case, so its keys join it),
// then one section with as many keys as fill the rest.
std::string ProjectFileOfSize(size_t bytes) {
  std::string out = FullProject();
  const auto key = [&out](int s, int k) {
    out += "Key" + std::to_string(s) + "_" + std::to_string(k) + "=value of key " +
           std::to_string(k) + "\r\n";
  };
  int s = 0;
  for (; out.size() < bytes / 2; ++s) {
    const bool repeat = s % 5 == 4;
    out += "[" + std::string(repeat ? "EXTRA" : "Extra") + std::to_string(repeat ? s - 3 : s) +
           "]\r\n";
    for (int k = 0; k < 20; ++k) key(s, k);
  }
  out += "[Many keys]\r\n";
  for (int k = 0; out.size() < bytes; ++k) key(s, k);
  return out;
}

struct Opening {
  double ms;
  size_t sources;
};

Opening OpenOnce(const fs::path& path) {
  const auto t0 = std::chrono::steady_clock::now();
  const FileRead file = ReadWholeFile(path.string());
  const ProjectFileData d = ParseProject(file.Bytes, {});
  const auto t1 = std::chrono::steady_clock::now();
  return {std::chrono::duration<double, std::milli>(t1 - t0).count(), d.Sources.size()};
}

}  // namespace

int main(int argc, char** argv) {
  const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const fs::path dir =
      fs::temp_directory_path() / ("tolvan_open_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const size_t sizes[] = {1u << 20, 10u << 20};
  double times[2] = {};
  std::printf("%-12s %14s %12s\n", "file", "size (B)", "open (ms)");
  for (int i = 0; i < 2; ++i) {
    const fs::path path = dir / ("p" + std::to_string(i) + ".tvmd");
    const std::string text = ProjectFileOfSize(sizes[i]);
    std::ofstream(path, std::ios::binary) << text;
    std::vector<double> ms;
    for (int r = 0; r < reps; ++r) {
      const Opening o = OpenOnce(path);
      if (o.sources != size_t(kMaxSources)) {
        std::printf("%s: the project was not read back\n", path.c_str());
        fs::remove_all(dir);
        return 1;
      }
      ms.push_back(o.ms);
    }
    std::sort(ms.begin(), ms.end());
    times[i] = ms[ms.size() / 2];
    std::printf("%-12s %14zu %12.1f\n", i == 0 ? "1 MB" : "10 MB", text.size(), times[i]);
  }
  std::printf("10 MB / 1 MB open time: %.1f (10 for linear growth)\n", times[1] / times[0]);
  fs::remove_all(dir);
  return 0;
}
