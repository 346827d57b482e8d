/*
 * Runs the model once for each source and pollutant pair that has a positive rate and gathers the
 * reports into one TResult. RunProject walks the pairs; for each, RunModel clears the old report,
 * has the answers written, starts the model, checks its outcome and keeps copies of report and
 * answers, and the kept report is then read back. All pairs share one working report and one
 * answers file, so they must run one after another. The first failure ends the walk, and the
 * closing analysis is then skipped.
 */
#include "run/main_run.h"

#include <cmath>

#include "platform/files.h"
#include "platform/paths.h"
#include "project/kept_copy.h"
#include "project/project.h"
#include "results/analysis.h"
#include "results/protection.h"
#include "run/report_reader.h"
#include "text/number.h"

namespace fe {

namespace {

RunFailure Fail(RunStep step, const std::string& file, const std::string& message) {
  return RunFailure{step, file, message};
}

// The pair of a model run as a message names it.
std::string PairText(const std::string& sourceName, const std::string& pollutantName) {
  return "污染源“" + sourceName + "”的污染物“" + pollutantName + "”";
}

std::string SignalText(const ModelRunOutcome& run) {
  std::string text = "信号 " + std::to_string(run.Signal);
  if (!run.Reason.empty()) text += "：" + run.Reason;
  return text;
}

RunFailure KeptCopyFailure(const std::string& to, const std::string& why) {
  return Fail(
      RunStep::KeptCopy, to, "无法保存结果副本 " + to + "（" + why + "），请检查结果文件夹！");
}

// Keeps `bytes` (a file's whole content, read before) as the copy `to`,
// written as every other file is: complete or not at all, so that a full
// disk leaves the earlier copy whole.
std::optional<RunFailure> KeepCopy(const std::string& to, const std::string& bytes) {
  // The message says why, as well as which copy: a name too long for a file
  // or a missing folder are not told apart by the folder's look.
  if (FileResult name = LookUpName(to); !name) return KeptCopyFailure(to, name.Reason);
  if (IsFileInUse(to))  // a copy another program holds is left alone rather than overwritten
    return KeptCopyFailure(to, "文件正被其他程序使用");
  if (FileResult written = WriteFileWhole(to, bytes); !written)
    return KeptCopyFailure(to, written.Reason);
  return std::nullopt;
}

}  // namespace

RunPaths RunPathsIn(const std::string& modelDir) {
  // An empty folder stays empty, because adding a slash would turn the relative names into paths
  // at the file system's root.
  std::string dir = modelDir.empty() || modelDir.back() == '/' ? modelDir : modelDir + "/";
  return RunPaths{dir, dir + kModelProgramName, dir + kAnswersFileName, dir + kReportFileName,
      dir + kResultFolderName};
}

RunPaths DefaultRunPaths() {
  return RunPaths{ModelDir(), ModelProgramPath(), AnswersFilePath(), ReportFilePath(), ResultDir()};
}

std::string ReportInUseMessage(const std::string& reportFile) {
  return reportFile + " 正在被使用，请检查";
}

std::optional<RunFailure> FreeReportFile(const RunPaths& paths) {
  if (!NameExists(paths.ReportFile)) return std::nullopt;
  // The order matters: a report in use is never removed, and the last test catches a name that is
  // still there although the removal reported success.
  if (IsFileInUse(paths.ReportFile) || !RemoveName(paths.ReportFile) ||
      NameExists(paths.ReportFile))
    return Fail(RunStep::ReportInUse, paths.ReportFile, ReportInUseMessage(paths.ReportFile));
  return std::nullopt;
}

std::optional<RunFailure> RunModel(int source, int pollutant, const std::string& sourceName,
    const std::string& pollutantName, RunMode mode, const RunPaths& paths,
    const AnswersWriter& writeAnswers, ModelRunner& runner, std::chrono::milliseconds limit) {
  if (!ChangeFolder(paths.ModelDir))
    return Fail(RunStep::ModelFolder, paths.ModelDir,
        "模型文件夹 " + paths.ModelDir + " 不存在或无法进入！");
  // The old report goes before the model starts, so a report found afterwards can only come from
  // this run and not from the pair before it.
  if (auto f = FreeReportFile(paths)) return f;

  std::string why;
  // The writer was given its own path when it was made, so its success alone does not show that
  // the file the model will read exists; both paths must name the same file.
  if (!writeAnswers(source, pollutant, mode, why) || !NameExists(paths.AnswersFile)) {
    std::string message = "无法写入模型输入文件 " + paths.AnswersFile + "！";
    if (!why.empty()) message += "\n" + why;
    return Fail(RunStep::Answers, paths.AnswersFile, message);
  }

  ModelRunOutcome run =
      runner.Run(ModelRunRequest{paths.Program, paths.AnswersFile, paths.ModelDir, limit});
  switch (run.Status) {
    case ModelRunStatus::NotStarted:
      return Fail(RunStep::ModelStart, paths.Program,
          "无法启动模型程序 " + paths.Program +
              (run.Reason.empty() ? "" : "（" + run.Reason + "）") + "！");
    case ModelRunStatus::TimedOut:
      // A model stopped midway may have left a cut report; removing it keeps partial output from
      // being taken for a result. The two cases below do the same.
      RemoveName(paths.ReportFile);
      return Fail(RunStep::ModelTimedOut, paths.Program,
          "模型程序 " + paths.Program + " 运行超过 " +
              std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) +
              " 秒仍未结束，已被终止！");
    case ModelRunStatus::Killed:
      RemoveName(paths.ReportFile);
      return Fail(RunStep::ModelStopped, paths.Program,
          "模型程序 " + paths.Program + " 计算" + PairText(sourceName, pollutantName) +
              "时被终止（" + SignalText(run) + "），结果不完整，计算已停止！");
    case ModelRunStatus::Ended:
      // Only exit code 0 leaves the switch and goes on to the report; every other outcome returns
      // a failure.
      if (run.ExitCode == 0) break;
      RemoveName(paths.ReportFile);
      return Fail(RunStep::ModelFailed, paths.Program,
          "模型程序 " + paths.Program + " 计算" + PairText(sourceName, pollutantName) +
              "时出错退出（退出状态 " + std::to_string(run.ExitCode) +
              "），结果不完整，计算已停止！");
  }
  if (!IsRegularFile(paths.ReportFile))
    return Fail(RunStep::NoReport, paths.ReportFile,
        "模型运行后没有生成结果文件 " + paths.ReportFile + "！");

  // The report is read once: measured against the bounds of one, then kept.
  const std::string keptReport = KeptReportPath(paths.ResultDir, sourceName, pollutantName);
  // The byte limit applies while reading and the check of ReportWithinLimits to what was read, so
  // an oversized report is refused before it can replace an earlier kept copy.
  const FileRead report = ReadWholeFile(paths.ReportFile, kReportByteLimit);
  if (report.Status == ReadStatus::TooLarge || (report && !ReportWithinLimits(report.Bytes))) {
    RemoveName(paths.ReportFile);
    return Fail(RunStep::ReportTooLarge, paths.ReportFile,
        "模型程序 " + paths.Program + " 计算" + PairText(sourceName, pollutantName) +
            "时写出的结果文件 " + paths.ReportFile + " 超过 " +
            std::to_string(kReportByteLimit >> 20) + " MB 或 " + std::to_string(kReportLineLimit) +
            " 行，不是正常的计算结果，计算已停止！");
  }
  if (!report) return KeptCopyFailure(keptReport, report.Reason);
  if (auto f = KeepCopy(keptReport, report.Bytes)) return f;

  // The report copy is already in place here, so a failure from this point on leaves the new
  // report without its matching answers, and still counts as a failure of the pair.
  const std::string keptAnswers = KeptAnswersPath(paths.ResultDir, sourceName, pollutantName);
  const FileRead answers = ReadWholeFile(paths.AnswersFile);
  if (!answers) return KeptCopyFailure(keptAnswers, answers.Reason);
  return KeepCopy(keptAnswers, answers.Bytes);
}

int RunProgress(int source, int pollutant, int sourceCount, int pollutantCount) {
  // In integers: a share such as 23 / 40 has no exact binary fraction, and
  // its 57.5 % would come out as 57.49999... in floating point.
  const long long pairs = static_cast<long long>(sourceCount) * pollutantCount + 1;
  // The pair's 1-based position times 100. With 3 sources and 13 pollutants, source 2 and
  // pollutant 10 give 13 + 10 = 23, so 2300 over 40 pairs; the 1 added to the pair count keeps the
  // last pair's exact share below 100.
  const long long hundredths =
      100 * (static_cast<long long>(source - 1) * pollutantCount + pollutant);
  const long long whole = hundredths / pairs, twiceRest = 2 * (hundredths % pairs);
  // Rounds to the nearest whole and an exact half to the even neighbour: 2300 / 40 is 57 rest 20,
  // a tie on an odd number, so 58; 500 / 40 is 12 rest 20, a tie on an even one, so 12.
  const bool up = twiceRest > pairs || (twiceRest == pairs && whole % 2 != 0);
  return static_cast<int>(whole + (up ? 1 : 0));
}

RunOutcome RunProject(const RunInput& input, RunMode mode, TResult& results,
    const AnswersWriter& writeAnswers, ModelRunner& runner, const RunPaths& paths,
    const std::function<void(int)>& progress, std::chrono::milliseconds limit) {
  RunOutcome outcome;
  const int S = static_cast<int>(input.Sources.size());
  const int P = static_cast<int>(input.Pollutants.size());
  // With no source or no pollutant the caller's results are left untouched; past this point they
  // are replaced, even if a later pair fails.
  if (S < 1 || P < 1) return outcome;
  outcome.Ran = true;
  auto show = [&](int percent) {
    if (progress) progress(percent);
  };
  show(0);

  const bool main = mode == RunMode::Main;
  results = TResult{};
  // Sized once before the loop, so the reference to a source's entry stays valid while its
  // pollutants are added.
  results.Sources.resize(static_cast<size_t>(S));
  results.SourceCount = S;
  if (main) {
    results.SourceNames.resize(static_cast<size_t>(S));
    results.PollutantNames.resize(static_cast<size_t>(P));
    results.PollutantCount = P;
  }

  for (int i = 1; i <= S; ++i) {
    const RunSource& src = input.Sources[static_cast<size_t>(i - 1)];
    SResult& sr = results.Sources[static_cast<size_t>(i - 1)];
    sr.Name = src.Name;
    if (main) results.SourceNames[static_cast<size_t>(i - 1)] = src.Name;
    else sr.SourceType = src.SourceType;
    // The protection run takes area and volume sources only; BuildAnswers refuses the other types,
    // which would end the whole run, so they are passed over here. Their entries remain, without
    // pollutants.
    const bool runnable = main || src.SourceType == kAreaSource || src.SourceType == kVolumeSource;
    for (int j = 1; j <= P; ++j) {
      show(RunProgress(i, j, S, P));
      const PollutantColumn& col = input.Pollutants[static_cast<size_t>(j - 1)];
      if (main) results.PollutantNames[static_cast<size_t>(j - 1)] = col.Name;
      const std::string rate = static_cast<size_t>(i - 1) < col.Rates.size()
                                   ? col.Rates[static_cast<size_t>(i - 1)]
                                   : "";
      // Written as a negation so that a NaN rate is skipped too. A skipped pair gets no PResult,
      // so an index into Pollutants is not the pollutant's column number; the name identifies it.
      if (!runnable || !(TextToNumber(rate) > 0)) continue;
      PResult pr;
      pr.Name = col.Name;
      pr.Standard = TextToNumber(col.Standard);
      sr.Pollutants.push_back(pr);
      sr.Count = static_cast<int32_t>(sr.Pollutants.size());

      const auto start = std::chrono::steady_clock::now();
      auto failure = RunModel(i, j, src.Name, col.Name, mode, paths, writeAnswers, runner, limit);
      outcome.ModelTime += std::chrono::steady_clock::now() - start;
      if (failure) {
        outcome.Failure = failure;
        return outcome;
      }
      const std::string kept = KeptReportPath(paths.ResultDir, src.Name, col.Name);
      // Reads the kept copy at once, before the next pair runs, so a later pair whose names give
      // the same path cannot change what is read for this one. The entry just pushed is the one
      // filled.
      if (!ReadReport(kept, sr.Pollutants.back(), mode)) {
        outcome.Failure = Fail(RunStep::KeptReport, kept, "无法打开结果文件 " + kept + "！");
        return outcome;
      }
    }
  }

  // Reached only when no pair failed, so neither analysis sees a half-read set of reports.
  if (main) AnalyseResults(results);
  else AnalyseProtectionDistance(results);
  show(100);
  return outcome;
}

RunInput RunInputOf(const ProjectFileData& project) {
  RunInput in;
  for (const auto& s : project.Sources) in.Sources.push_back({s.Name, s.SourceType});
  in.Pollutants = project.Pollutants;
  return in;
}

AnswersWriter ProjectAnswersWriter(const ProjectFileData& project, const std::string& answersFile) {
  // The project is captured by copy and the distance tables are built once here, so the writer may
  // outlive the caller's project, and later edits to that project do not reach a run in progress.
  return [project, answersFile, tables = DistanceTablesOf(project)](
             int i, int j, RunMode mode, std::string& error) {
    return WriteProjectAnswers(project, tables, i, j, mode, answersFile, error);
  };
}

}  // namespace fe
