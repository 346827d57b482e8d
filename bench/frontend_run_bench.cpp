// Times the main run of the form (刷新计算结果) on a project of 50 sources
// (the example's point, area, volume and flare sources over and over) and 20
// pollutants, every rate above 0, with the real TOLVAN3: 1000 model runs.
// Prints the time spent inside the model processes (start to end of each)
// and outside them (answers, kept copies, reading, analysis, filling the
// grids), and the front end's share of the whole, for a run into an empty
// result folder and for a second one that replaces its copies. The form is
// built headless.
//   frontend_run_bench
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "headless_form.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/project_file.h"
#include "run/process_model_runner.h"
#include "testing/real_model.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The real runner, with the time spent in it.
class TimedRunner : public fe::ModelRunner {
 public:
  fe::ModelRunOutcome Run(const fe::ModelRunRequest& request) override {
    const auto start = Clock::now();
    fe::ModelRunOutcome outcome = real_.Run(request);
    Inside += Clock::now() - start;
    ++Runs;
    return outcome;
  }
  Clock::duration Inside{0};
  int Runs = 0;

 private:
  fe::ProcessModelRunner real_;
};

// 50 sources taken in turn from the example's eight (two of each type), 20
// pollutants with their own standards and rates.
std::string BigProject() {
  const fe::ProjectFileData example =
      fe::ParseProject(fe::ReadWholeFile(EXAMPLES_DIR "/chemical_plant.tvmd").Bytes, {});
  fe::ProjectFileData p = example;
  p.Sources.clear();
  for (int n = 0; n < fe::kMaxSources; ++n) {
    fe::Source s = example.Sources[static_cast<size_t>(n) % example.Sources.size()];
    s.Name = "源" + std::to_string(n + 1) + "_" + s.SourceType;
    p.Sources.push_back(s);
  }
  p.Pollutants.clear();
  for (int c = 0; c < fe::kMaxPollutants; ++c) {
    fe::PollutantColumn col{"污染物" + std::to_string(c + 1), std::to_string(0.1 + 0.05 * c), {}};
    for (int n = 0; n < fe::kMaxSources; ++n)
      col.Rates.push_back(std::to_string(0.05 + 0.01 * ((n + c) % 17)));
    p.Pollutants.push_back(col);
  }
  return fe::SerializeProject(p);
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  tolvan_tools::PreferOffscreen();
  QApplication app(argc, argv);

  std::string pattern = (fs::temp_directory_path() / "tolvan3-run-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const std::string dir = pattern + "/";
  if (const std::string failed = fe::LinkModelBeside(dir, TOLVAN3_BIN); !failed.empty()) {
    std::fprintf(stderr, "%s\n", failed.c_str());
    return 1;
  }
  fe::SetExecutableDirForTesting(dir);
  const std::string project = dir + "big.tvmd";
  std::ofstream(project, std::ios::binary) << BigProject();

  TimedRunner runner;
  int status = 0;
  {
    tolvan_tools::HeadlessForm headless(runner);
    fe::ui::MainForm& form = headless.form;
    headless.Load(project);

    // The first run fills an empty result folder, the second replaces its copies.
    for (const char* which : {"first run (empty result folder)", "second run (copies replaced)"}) {
      runner.Inside = Clock::duration{0};
      runner.Runs = 0;
      const auto start = Clock::now();
      const bool ran = headless.MainRun();
      const auto whole = Clock::now() - start;
      if (!ran) {
        std::fprintf(stderr, "the run failed: %s\n",
            headless.Messages().empty() ? "(no message)" : headless.Messages().c_str());
        status = 1;
        break;
      }
      const double all = Seconds(whole), inside = Seconds(runner.Inside), outside = all - inside;
      std::printf("%s: sources %d, pollutants %d, model runs %d\n", which,
          form.StringGrid1->RowCount() - 1, form.StringGrid2->ColCount() - 1, runner.Runs);
      std::printf("  whole run        %8.3f s\n", all);
      std::printf(
          "  inside the model %8.3f s (%.2f ms per run)\n", inside, 1000 * inside / runner.Runs);
      std::printf("  front end        %8.3f s\n", outside);
      std::printf("  front end / model %.4f; front end share of the whole %.2f %%\n",
          outside / inside, 100 * outside / all);
      std::fflush(stdout);
    }
  }
  fe::SetExecutableDirForTesting("");
  std::error_code ec;
  fs::remove_all(dir, ec);
  return status;
}
