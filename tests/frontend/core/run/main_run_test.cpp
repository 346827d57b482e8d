// The run over a whole project with the real TOLVAN3: the example project
// end to end, the progress values, the protection run's share of the
// machinery, and every step that can fail, made to fail for real (the tests
// run as root, so no permission bit alone is used).
//
// Expected values: the points come from the independent column scan of each
// kept report (report_scan.h); Pmax, D10 and the grades are worked out here
// again from those points with rules of their own (D10From is the largest
// exceeding distance, D10To the nearest non-exceeding distance beyond it).
#include "run/main_run.h"

#include <cstring>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_size_limit.h"
#include "platform/files.h"
#include "platform/other_process_lock.h"
#include "platform/test_folder.h"
#include "project/kept_copy.h"
#include "report_scan.h"
#include "results/analysis.h"
#include "run/process_model_runner.h"
#include "run/report_reader.h"
#include "table/result_tables.h"
#include "text/number_form.h"

namespace fe {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TestFolder;
using testing::WriteFile;

ProjectFileData Example() {
  const FileRead file = ReadWholeFile(std::string(EXAMPLES_DIR) + "/chemical_plant.tvmd");
  EXPECT_TRUE(file);
  return ParseProject(file.Bytes, {});
}

// The part of the example the progress example needs: 2 sources, 3 pollutants.
ProjectFileData TwoByThree() {
  ProjectFileData p = Example();
  p.Sources.resize(2);
  p.Pollutants.resize(3);
  for (auto& c : p.Pollutants) c.Rates.resize(2);
  p.Pollutants[2].Rates[1] = "0";  // the second source emits no PM10
  return p;
}

class MainRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(::getcwd(cwd_, sizeof cwd_), nullptr);
    fs::create_directories(dir_ / "TOLVAN3/result");
    paths_ = RunPathsIn(dir_ / "TOLVAN3");
    fs::create_symlink(TOLVAN3_BIN, paths_.Program);
  }
  void TearDown() override { ASSERT_EQ(::chdir(cwd_), 0); }

  RunOutcome Run(const ProjectFileData& p, RunMode mode = RunMode::Main,
      std::chrono::milliseconds limit = kModelWaitLimit) {
    progress_.clear();
    return RunProject(
        RunInputOf(p), mode, results_, ProjectAnswersWriter(p, paths_.AnswersFile), runner_, paths_,
        [this](int v) { progress_.push_back(v); }, limit);
  }
  void ExpectFailure(const RunOutcome& out, RunStep step, const std::string& file) {
    EXPECT_TRUE(out.Ran);
    ASSERT_TRUE(out.Failure.has_value());
    EXPECT_EQ(out.Failure->Step, step);
    EXPECT_EQ(out.Failure->File, file);
    EXPECT_NE(out.Failure->Message.find(file), std::string::npos) << out.Failure->Message;
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(std::find(progress_.begin(), progress_.end(), 100) == progress_.end());
  }
  std::string Script(const std::string& body) {
    fs::remove(paths_.Program);
    WriteFile(paths_.Program, "#!/bin/sh\n" + body);
    ::chmod(paths_.Program.c_str(), 0755);
    return paths_.Program;
  }

  char cwd_[4096];
  TestFolder dir_;
  RunPaths paths_;
  ProcessModelRunner runner_;
  TResult results_;
  std::vector<int> progress_;
};

struct Expected {
  double pmax = 0, from = 0, to = 0;
};

Expected Worked(const std::vector<MyRecord>& points, double standard, const testing::Scan& scan) {
  Expected e;
  if (scan.hasMax) e.pmax = scan.maxConc / standard / 10;
  bool any = false;
  double from = 0;
  for (const auto& p : points)
    if (p.Conc / 1000 > standard / 10) any = true, from = std::max(from, p.Distance);
  double to = std::numeric_limits<double>::infinity();
  for (const auto& p : points)
    if (!(p.Conc / 1000 > standard / 10) && (!any || p.Distance > from))
      to = std::min(to, p.Distance);
  e.from = from;
  e.to = std::isinf(to) ? from : to;
  return e;
}

// The points in one fixed order, so that two lists of the same points compare
// equal whatever order each was in.
std::vector<MyRecord> InOneOrder(std::vector<MyRecord> points) {
  std::sort(points.begin(), points.end(), [](const MyRecord& a, const MyRecord& b) {
    return std::tie(a.Distance, a.Method, a.RelHeight, a.Conc) <
           std::tie(b.Distance, b.Method, b.RelHeight, b.Conc);
  });
  return points;
}

std::string Printf2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

TEST_F(MainRunTest, TheExampleProjectEndToEnd) {
  const ProjectFileData p = Example();
  ASSERT_EQ(p.Sources.size(), 8u);
  auto out = Run(p);
  ASSERT_TRUE(out.ok()) << (out.Failure ? out.Failure->Message : "");
  EXPECT_GT(out.ModelTime.count(), 0);
  // Now in the model folder.
  char here[4096];
  ASSERT_NE(::getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(fs::canonical(here), fs::canonical(paths_.ModelDir));

  ASSERT_EQ(results_.SourceCount, 8);
  ASSERT_EQ(results_.PollutantCount, 4);
  EXPECT_EQ(
      results_.PollutantNames, (std::vector<std::string>{"SO2", "NO2", "PM10", "非甲烷总烃"}));
  std::vector<double> boundaries;
  std::vector<std::string> grades;
  int runs = 0;
  for (size_t i = 0; i < p.Sources.size(); ++i) {
    const SResult& s = results_.Sources[i];
    EXPECT_EQ(s.Name, p.Sources[i].Name);
    EXPECT_EQ(results_.SourceNames[i], p.Sources[i].Name);
    EXPECT_EQ(s.SourceType, "");
    boundaries.push_back(p.Sources[i].BoundaryDistance);
    std::string grade = kGradeIII;
    size_t q = 0;
    for (const auto& col : p.Pollutants) {
      const std::string kept = KeptReportPath(paths_.ResultDir, p.Sources[i].Name, col.Name);
      const bool emitted = std::stod(col.Rates[i]) > 0;
      EXPECT_EQ(fs::exists(kept), emitted) << kept;
      EXPECT_EQ(
          fs::exists(KeptAnswersPath(paths_.ResultDir, p.Sources[i].Name, col.Name)), emitted);
      if (!emitted) continue;
      ++runs;
      ASSERT_LT(q, s.Pollutants.size());
      const PResult& r = s.Pollutants[q++];
      EXPECT_EQ(r.Name, col.Name);
      EXPECT_EQ(r.Standard, std::stod(col.Standard));
      const std::string report = ReadFile(kept);
      EXPECT_NE(report.find("SUMMARY OF TOLVAN MODEL RESULTS"), std::string::npos);
      auto scan = testing::ScanReport(report);
      const auto want = InOneOrder(testing::PointsOf(scan));
      ASSERT_EQ(r.Points.size(), want.size()) << kept;
      EXPECT_EQ(InOneOrder(r.Points), want) << kept;
      for (size_t k = 1; k < r.Points.size(); ++k)
        EXPECT_LE(r.Points[k - 1].Distance, r.Points[k].Distance);
      Expected e = Worked(want, r.Standard, scan);
      EXPECT_DOUBLE_EQ(r.Pmax, e.pmax) << kept;
      EXPECT_EQ(r.D10From, e.from) << kept;
      EXPECT_EQ(r.D10To, e.to) << kept;
      EXPECT_EQ(r.MaxDistance, want.back().Distance);
      const double b = p.Sources[i].BoundaryDistance;
      if (e.pmax >= 80 && e.to >= 5000 && e.to >= b) grade = kGradeI;
      else if (e.pmax >= 10 && e.to >= 20 && e.to >= b && grade != kGradeI) grade = kGradeII;
    }
    EXPECT_EQ(s.Count, static_cast<int>(q));
    grades.push_back(grade);
  }
  EXPECT_EQ(runs, 22);
  EXPECT_EQ(SourceGrades(results_, boundaries), grades);

  Table stats = StatisticsGrid(results_, boundaries);
  for (size_t i = 0; i < p.Sources.size(); ++i)
    for (size_t c = 0; c < p.Pollutants.size(); ++c) {
      const std::string& pmaxCell =
          stats.Cell(static_cast<int>(2 * c + 1), static_cast<int>(i + 2));
      if (std::stod(p.Pollutants[c].Rates[i]) > 0) {
        const auto* r = PollutantsByColumn(results_.Sources[i], results_.PollutantNames)[c];
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(pmaxCell, Printf2(r->Pmax));
      } else {
        EXPECT_EQ(pmaxCell, "-");
      }
    }
  // The values the note of the example states.
  EXPECT_EQ(stats.Cell(9, 2), kGradeII);
  EXPECT_EQ(OverallGrade(grades), kGradeII);
}

// 2 sources and 3 pollutants: the bar before each pair, then 100 at the end;
// the pollutant the second source does not emit is listed but not run.
TEST_F(MainRunTest, ProgressOfTwoSourcesAndThreePollutants) {
  auto out = Run(TwoByThree());
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(progress_, (std::vector<int>{0, 14, 29, 43, 57, 71, 86, 100}));
  EXPECT_EQ(results_.PollutantNames, (std::vector<std::string>{"SO2", "NO2", "PM10"}));
  EXPECT_EQ(results_.Sources[0].Count, 3);
  EXPECT_EQ(results_.Sources[1].Count, 2);
  EXPECT_EQ(RunPollutantNames(results_.Sources[1]), (std::vector<std::string>{"SO2", "NO2"}));
}

TEST(RunProgress, RoundedHalvesToEven) {
  EXPECT_EQ(RunProgress(1, 1, 2, 3), 14);
  EXPECT_EQ(RunProgress(2, 3, 2, 3), 86);
  // 7 pairs: k / 8 x 100 gives 12.5, 37.5, 62.5, 87.5 for odd k.
  EXPECT_EQ(RunProgress(1, 1, 1, 7), 12);
  EXPECT_EQ(RunProgress(1, 3, 1, 7), 38);
  EXPECT_EQ(RunProgress(1, 5, 1, 7), 62);
  EXPECT_EQ(RunProgress(1, 7, 1, 7), 88);
  EXPECT_EQ(RunProgress(50, 20, 50, 20), 100);  // 1000 / 1001
  // 23 / 40 of 100 is 57.5, a half whose share has no exact binary
  // fraction: 1 source of 39 pollutants, and pair 23 of 3 sources of 13.
  EXPECT_EQ(RunProgress(1, 23, 1, 39), 58);
  EXPECT_EQ(RunProgress(2, 10, 3, 13), 58);
  EXPECT_EQ(RunProgress(1, 17, 1, 39), 42);  // 42.5
  EXPECT_EQ(RunProgress(1, 1, 1, 39), 2);    // 2.5
}

TEST_F(MainRunTest, NoSourceOrNoPollutantRunsNothing) {
  ProjectFileData p = TwoByThree();
  p.Pollutants.clear();
  auto out = Run(p);
  EXPECT_FALSE(out.Ran);
  EXPECT_FALSE(out.Failure.has_value());
  EXPECT_TRUE(progress_.empty());
  p = TwoByThree();
  p.Sources.clear();
  EXPECT_FALSE(Run(p).Ran);
}

// The protection run: only the area and volume sources run, with the type
// stored; the reader takes the discrete table and the summary.
TEST_F(MainRunTest, ProtectionRunSharesTheMachinery) {
  const ProjectFileData p = Example();
  auto out = Run(p, RunMode::Protection);
  ASSERT_TRUE(out.ok()) << (out.Failure ? out.Failure->Message : "");
  EXPECT_TRUE(results_.PollutantNames.empty());
  ASSERT_EQ(results_.Sources.size(), 8u);
  for (size_t i = 0; i < p.Sources.size(); ++i) {
    const SResult& s = results_.Sources[i];
    EXPECT_EQ(s.SourceType, p.Sources[i].SourceType);
    const bool runs = s.SourceType == "面源" || s.SourceType == "体源";
    for (const auto& col : p.Pollutants) {
      const bool emitted = std::stod(col.Rates[i]) > 0;
      EXPECT_EQ(fs::exists(KeptReportPath(paths_.ResultDir, s.Name, col.Name)), runs && emitted);
    }
    if (!runs) {
      EXPECT_EQ(s.Count, 0);
    }
    for (const auto& r : s.Pollutants) {
      const std::string report = ReadFile(KeptReportPath(paths_.ResultDir, s.Name, r.Name));
      EXPECT_EQ(r.Points.size(), testing::PointsOf(testing::ScanReport(report, true)).size());
      EXPECT_EQ(r.Points.size(), 108u + 1u);  // the protection distances and the maximum
    }
  }
}

// A source a_b with pollutant c and a source a with pollutant b_c share the
// kept report a_b_c.out: the later run's copy remains, and each pollutant
// still holds the points of its own run, as the model wrote them (each
// report is kept aside here the moment its model has ended).
TEST_F(MainRunTest, TwoPairsSharingOneKeptReportReadTheirOwn) {
  class KeepingRunner : public ModelRunner {
   public:
    explicit KeepingRunner(const std::string& report) : report_(report) {}
    ModelRunOutcome Run(const ModelRunRequest& request) override {
      ModelRunOutcome out = real_.Run(request);
      Reports.push_back(ReadFile(report_));
      return out;
    }
    std::vector<std::string> Reports;

   private:
    std::string report_;
    ProcessModelRunner real_;
  } runner(paths_.ReportFile);

  ProjectFileData p = Example();
  p.Sources.resize(2);
  p.Sources[0].Name = "a_b";
  p.Sources[1].Name = "a";
  const std::string standard = p.Pollutants[0].Standard;
  p.Pollutants = {{"c", standard, {"10", "0"}}, {"b_c", standard, {"0", "20"}}};
  TResult results;
  auto out = RunProject(RunInputOf(p), RunMode::Main, results,
      ProjectAnswersWriter(p, paths_.AnswersFile), runner, paths_);
  ASSERT_TRUE(out.ok()) << (out.Failure ? out.Failure->Message : "");
  ASSERT_EQ(runner.Reports.size(), 2u);
  ASSERT_NE(testing::PointsOf(testing::ScanReport(runner.Reports[0])),
      testing::PointsOf(testing::ScanReport(runner.Reports[1])));
  const std::string kept = paths_.ResultDir + "a_b_c.out";
  EXPECT_EQ(KeptReportPath(paths_.ResultDir, "a", "b_c"), kept);
  EXPECT_EQ(ReadFile(kept), runner.Reports[1]) << "the later run's copy remains";

  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(results.Sources[i].Count, 1);
    const auto want = testing::PointsOf(testing::ScanReport(runner.Reports[i]));
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(InOneOrder(results.Sources[i].Pollutants[0].Points), InOneOrder(want))
        << "source " << i;
  }
}

TEST_F(MainRunTest, ModelFolderMissing) {
  fs::remove_all(paths_.ModelDir);
  ExpectFailure(Run(TwoByThree()), RunStep::ModelFolder, paths_.ModelDir);
}

TEST_F(MainRunTest, AnswersFileCannotBeWritten) {
  fs::create_directory(paths_.AnswersFile);  // a folder where the file goes
  ExpectFailure(Run(TwoByThree()), RunStep::Answers, paths_.AnswersFile);
}

TEST_F(MainRunTest, ModelProgramMissingOrNoProgram) {
  fs::remove(paths_.Program);
  ExpectFailure(Run(TwoByThree()), RunStep::ModelStart, paths_.Program);
  // No execute bit and no program inside.
  WriteFile(paths_.Program, "just text\n");
  ::chmod(paths_.Program.c_str(), 0644);
  ExpectFailure(Run(TwoByThree()), RunStep::ModelStart, paths_.Program);
  // The bit, but still no program inside.
  ::chmod(paths_.Program.c_str(), 0755);
  WriteFile(paths_.Program, std::string("\x7f"
                                        "ELF garbage\n"));
  ExpectFailure(Run(TwoByThree()), RunStep::ModelStart, paths_.Program);
  fs::remove(paths_.Program);
  fs::create_directory(paths_.Program);
  ExpectFailure(Run(TwoByThree()), RunStep::ModelStart, paths_.Program);
}

// It has written part of its report: that is not left behind.
TEST_F(MainRunTest, ModelThatNeverEndsIsStopped) {
  Script("echo ' a report cut short.' > TOLVAN.OUT\nexec sleep 600\n");
  const auto start = std::chrono::steady_clock::now();
  auto out = Run(TwoByThree(), RunMode::Main, std::chrono::milliseconds(300));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ExpectFailure(out, RunStep::ModelTimedOut, paths_.Program);
  EXPECT_FALSE(fs::exists(paths_.ReportFile));
}

TEST_F(MainRunTest, ModelEndsWithoutAReport) {
  Script("cat > /dev/null\n");
  ExpectFailure(Run(TwoByThree()), RunStep::NoReport, paths_.ReportFile);
}

// A model that was stopped by a signal, or that ended with a non-zero status
// (as it does when its input ends early), left a cut report: the run stops at
// that pair with a message naming it and the reason, nothing of the report is
// read or kept, and the kept copies of an earlier run stay as they were. The
// report is a real one in every case: the real model cut by a file-size limit
// or by the end of its input, or a real report cut and the program killed.
TEST_F(MainRunTest, AModelStoppedOrFailingStopsTheRunAtItsPair) {
  const std::string cutReport =
      std::string(E2E_FIXTURES) + "/drv_point_urban_full_both_tables/TOLVAN.OUT";
  struct Case {
    const char* what;
    std::string script;
    RunStep step;
    std::string reason;
  } cases[] = {
      {"file-size limit", "ulimit -f 8\nexec '" TOLVAN3_BIN "'\n", RunStep::ModelStopped,
          std::string("信号 ") + std::to_string(SIGXFSZ) + "：" + ::strsignal(SIGXFSZ)},
      {"killed", "cat > /dev/null\nhead -c 3000 '" + cutReport + "' > TOLVAN.OUT\nkill -9 $$\n",
          RunStep::ModelStopped, std::string("信号 9：") + ::strsignal(SIGKILL)},
      {"input ends early", "head -n 4 | '" TOLVAN3_BIN "'\n", RunStep::ModelFailed, "退出状态 "},
      {"exit status 3", "cat > /dev/null\ncp '" + cutReport + "' TOLVAN.OUT\nexit 3\n",
          RunStep::ModelFailed, "退出状态 3"},
  };
  const ProjectFileData p = TwoByThree();
  const std::string keptReport =
      KeptReportPath(paths_.ResultDir, p.Sources[0].Name, p.Pollutants[0].Name);
  const std::string keptAnswers =
      KeptAnswersPath(paths_.ResultDir, p.Sources[0].Name, p.Pollutants[0].Name);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(keptReport, "the report of an earlier run\n");
    WriteFile(keptAnswers, "the answers of an earlier run\n");
    Script(c.script);
    const RunOutcome out = Run(p);
    ExpectFailure(out, c.step, paths_.Program);
    const std::string& message = out.Failure->Message;
    EXPECT_NE(message.find("“" + p.Sources[0].Name + "”"), std::string::npos) << message;
    EXPECT_NE(message.find("“" + p.Pollutants[0].Name + "”"), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    EXPECT_EQ(ReadFile(keptReport), "the report of an earlier run\n");
    EXPECT_EQ(ReadFile(keptAnswers), "the answers of an earlier run\n");
    EXPECT_FALSE(fs::exists(paths_.ReportFile)) << "the cut report is left behind";
    ASSERT_EQ(results_.Sources[0].Pollutants.size(), 1u);
    EXPECT_TRUE(results_.Sources[0].Pollutants[0].Points.empty());
    EXPECT_EQ(results_.Sources[0].Pollutants[0].Pmax, 0);
  }
}

// A model gone wrong that writes a report past the bounds of one (here 8 MiB
// of line ends, and 70000 short lines in 140 kB): the run stops at that pair
// with the message, at once, and nothing of the report is kept.
TEST_F(MainRunTest, AReportPastTheBoundsStopsTheRun) {
  const struct {
    const char* what;
    std::string script;
  } cases[] = {
      {"8 MiB", "cat > /dev/null\nhead -c 8388608 /dev/zero | tr '\\0' '\\n' > TOLVAN.OUT\n"},
      {"70000 lines", "cat > /dev/null\nyes x | head -n 70000 > TOLVAN.OUT\n"},
  };
  const ProjectFileData p = TwoByThree();
  const std::string keptReport =
      KeptReportPath(paths_.ResultDir, p.Sources[0].Name, p.Pollutants[0].Name);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(keptReport, "the report of an earlier run\n");
    Script(c.script);
    const auto start = std::chrono::steady_clock::now();
    const RunOutcome out = Run(p);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ExpectFailure(out, RunStep::ReportTooLarge, paths_.ReportFile);
    const std::string& message = out.Failure->Message;
    EXPECT_NE(message.find("“" + p.Sources[0].Name + "”的污染物“" + p.Pollutants[0].Name + "”"),
        std::string::npos)
        << message;
    EXPECT_EQ(ReadFile(keptReport), "the report of an earlier run\n");
    EXPECT_FALSE(
        fs::exists(KeptAnswersPath(paths_.ResultDir, p.Sources[0].Name, p.Pollutants[0].Name)));
    EXPECT_FALSE(fs::exists(paths_.ReportFile));
    EXPECT_TRUE(results_.Sources[0].Pollutants[0].Points.empty());
  }
}

// The names in a folder.
std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A disk that fills during a run, made by a file-size limit on the front end
// (the model lifts it for itself, so that it writes its whole report): where
// the answers file or a kept copy cannot be written whole, the run stops with
// the reason, the earlier file stays whole and no part of a new one is left.
TEST_F(MainRunTest, AFullDiskLeavesEveryEarlierFileWholeAndNoPartOfANewOne) {
  const ProjectFileData p = TwoByThree();
  const std::string keptReport =
      KeptReportPath(paths_.ResultDir, p.Sources[0].Name, p.Pollutants[0].Name);
  const std::string keptAnswers =
      KeptAnswersPath(paths_.ResultDir, p.Sources[0].Name, p.Pollutants[0].Name);
  Script("ulimit -f unlimited\nexec '" TOLVAN3_BIN "'\n");
  const struct {
    const char* what;
    rlim_t limit;  // bytes a file may hold
    RunStep step;
    std::string file;
  } cases[] = {
      // The answers are about 300 bytes, the report about 20 kB.
      {"answers file", 100, RunStep::Answers, paths_.AnswersFile},
      {"kept report", 4096, RunStep::KeptCopy, keptReport},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(paths_.AnswersFile, "the answers of an earlier run\r\n");
    WriteFile(keptReport, "the report of an earlier run\n");
    WriteFile(keptAnswers, "the answers of an earlier run\r\n");
    const std::set<std::string> modelFolder = NamesIn(paths_.ModelDir);
    const std::set<std::string> resultFolder = NamesIn(paths_.ResultDir);
    RunOutcome out;
    ASSERT_TRUE(testing::WithFileSizeLimit(c.limit, [&] { out = Run(p); }));
    ExpectFailure(out, c.step, c.file);
    EXPECT_NE(out.Failure->Message.find(SystemReason(EFBIG)), std::string::npos)
        << out.Failure->Message;
    if (c.step == RunStep::Answers) {
      EXPECT_EQ(ReadFile(paths_.AnswersFile), "the answers of an earlier run\r\n");
    }
    EXPECT_EQ(ReadFile(keptReport), "the report of an earlier run\n");
    EXPECT_EQ(ReadFile(keptAnswers), "the answers of an earlier run\r\n");
    std::set<std::string> afterModel = NamesIn(paths_.ModelDir);
    afterModel.erase("TOLVAN.OUT");  // the model's own files
    afterModel.erase("TOLVAN.DAT");
    std::set<std::string> before = modelFolder;
    before.erase("TOLVAN.DAT");
    EXPECT_EQ(afterModel, before);
    EXPECT_EQ(NamesIn(paths_.ResultDir), resultFolder);
  }
  // With room again the same run goes through.
  ASSERT_TRUE(Run(p).ok());
  EXPECT_NE(ReadFile(keptReport), "the report of an earlier run\n");
}

// The largest reports the project's limits allow, one per source type: 50
// automated passes over 0 to 100 km, 400 discrete distances, full
// meteorology and the building downwash, through the real model. Each runs
// through, and stays at a tenth of the bounds of a report or less.
TEST_F(MainRunTest, TheLargestReportsTheLimitsAllowAreFarWithinTheBounds) {
  const ProjectFileData example = Example();
  size_t largestBytes = 0, largestLines = 0;
  for (const Source& source : example.Sources) {
    SCOPED_TRACE(source.Name);
    ProjectFileData p = example;
    p.Sources = {source};
    p.Pollutants = {{"SO2", "0.5", {"5"}}};
    p.Env.MetMode = 0;
    p.Env.Downwash = 1;
    p.AutoRows.clear();
    for (int r = 0; r < kMaxAutoDistances; ++r)
      p.AutoRows.push_back(
          {std::to_string(r), std::to_string(r * 2000), std::to_string(r * 2000 + 1999)});
    p.DiscreteRows.clear();
    for (int r = 0; r < kMaxDiscreteDistances; ++r)
      p.DiscreteRows.push_back({"0", std::to_string(100 + r * 250)});
    const RunOutcome out = Run(p);
    ASSERT_TRUE(out.ok()) << out.Failure->Message;
    const std::string report =
        ReadFile(KeptReportPath(paths_.ResultDir, source.Name, p.Pollutants[0].Name));
    ASSERT_NE(report.find("SUMMARY OF TOLVAN MODEL RESULTS"), std::string::npos);
    largestBytes = std::max(largestBytes, report.size());
    largestLines =
        std::max(largestLines, static_cast<size_t>(std::count(report.begin(), report.end(), '\n')));
  }
  std::printf("largest report: %zu bytes, %zu lines\n", largestBytes, largestLines);
  EXPECT_LE(10 * largestBytes, kReportByteLimit);
  EXPECT_LE(10 * largestLines, kReportLineLimit);
}

// The model's own fatal stops (here the stack top placed inside the
// building) end with status 0: the report is kept and read as written.
TEST_F(MainRunTest, TheModelsFatalStopIsAnOrdinaryEnd) {
  const std::string fixture = std::string(E2E_FIXTURES) + "/procedures_cavity_alternative_fatal/";
  const AnswersWriter fixtureAnswers = [&](int, int, RunMode, std::string&) {
    WriteFile(paths_.AnswersFile, ReadFile(fixture + "answers.inp"));
    return true;
  };
  const ProjectFileData p = TwoByThree();
  TResult results;
  const RunOutcome out =
      RunProject(RunInputOf(p), RunMode::Main, results, fixtureAnswers, runner_, paths_);
  ASSERT_TRUE(out.ok()) << out.Failure->Message;
  // The same report as the fixture's but for the date and time lines.
  auto fromLine3 = [](const std::string& text) { return text.substr(text.find("  ***")); };
  EXPECT_EQ(fromLine3(ReadFile(
                KeptReportPath(paths_.ResultDir, p.Sources[0].Name, p.Pollutants[0].Name))),
      fromLine3(ReadFile(fixture + "TOLVAN.OUT")));
  // Its one discrete row: 152.1 ug/m3 at 1000 m.
  ASSERT_EQ(results.Sources[0].Pollutants[0].Points.size(), 1u);
  EXPECT_EQ(results.Sources[0].Pollutants[0].Points[0].Distance, 1000);
  EXPECT_EQ(results.Sources[0].Pollutants[0].Points[0].Conc, 152.1);
}

TEST_F(MainRunTest, ResultFolderMissingOrAFile) {
  const ProjectFileData p = TwoByThree();
  const std::string kept =
      KeptReportPath(paths_.ResultDir, p.Sources[0].Name, p.Pollutants[0].Name);
  fs::remove_all(paths_.ResultDir);
  ExpectFailure(Run(p), RunStep::KeptCopy, kept);
  WriteFile(paths_.ModelDir + "result", "a file where the folder goes");
  ExpectFailure(Run(p), RunStep::KeptCopy, kept);
}

// Why a copy could not be made is said too: "check the result folder" alone
// sends the user looking at a folder that is fine when the name is too long.
TEST_F(MainRunTest, AKeptCopyThatCannotBeMadeSaysWhy) {
  ProjectFileData p = TwoByThree();
  std::string longName;
  for (int i = 0; i < 100; ++i) longName += "源";  // 300 bytes, more than a file name may hold
  p.Sources[0].Name = longName;
  const std::string kept = KeptReportPath(paths_.ResultDir, longName, p.Pollutants[0].Name);
  auto out = Run(p);
  ExpectFailure(out, RunStep::KeptCopy, kept);
  EXPECT_NE(out.Failure->Message.find("文件名过长"), std::string::npos) << out.Failure->Message;

  fs::remove_all(paths_.ResultDir);
  out = Run(TwoByThree());
  ASSERT_TRUE(out.Failure.has_value());
  EXPECT_NE(out.Failure->Message.find("没有那个文件或目录"), std::string::npos)
      << out.Failure->Message;
}

TEST_F(MainRunTest, KeptCopyHeldByAnotherProgram) {
  const ProjectFileData p = TwoByThree();
  const std::string kept =
      KeptReportPath(paths_.ResultDir, p.Sources[0].Name, p.Pollutants[0].Name);
  WriteFile(kept, "old copy");
  testing::OtherProcessLock lock(kept, testing::OtherProcessLock::Record);
  ASSERT_TRUE(lock.Held());
  ExpectFailure(Run(p), RunStep::KeptCopy, kept);
  EXPECT_EQ(ReadFile(kept), "old copy");
}

// The report held by another program: refused before the run, with the
// path and " 正在被使用，请检查", and at the first model start; a folder in its
// place cannot be deleted either.
TEST_F(MainRunTest, ReportHeldByAnotherProgram) {
  WriteFile(paths_.ReportFile, "old report");
  {
    testing::OtherProcessLock lock(paths_.ReportFile, testing::OtherProcessLock::WholeFile);
    ASSERT_TRUE(lock.Held());
    auto f = FreeReportFile(paths_);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->Step, RunStep::ReportInUse);
    EXPECT_EQ(f->Message, paths_.ReportFile + " 正在被使用，请检查");
    ExpectFailure(Run(TwoByThree()), RunStep::ReportInUse, paths_.ReportFile);
    EXPECT_EQ(ReadFile(paths_.ReportFile), "old report");
  }
  EXPECT_FALSE(FreeReportFile(paths_).has_value());
  EXPECT_FALSE(fs::exists(paths_.ReportFile));
  EXPECT_FALSE(FreeReportFile(paths_).has_value());  // nothing to delete
  fs::create_directory(paths_.ReportFile);
  ExpectFailure(Run(TwoByThree()), RunStep::ReportInUse, paths_.ReportFile);
}

}  // namespace
}  // namespace fe
