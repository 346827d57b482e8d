#pragma once
// The runs of the model over a whole project, without a window: for every
// source and every pollutant with a rate above 0 the answers file is
// written, the model runs, its report and answers are kept in the result
// folder under the source's and the pollutant's names, and the kept report
// is read into the run's result records. The caller (the form) validates the
// project first, disables its pages, shows the progress it is given, and
// fills its views from the records afterwards.
//
// Every step that can fail stops the run with a message naming the step and
// the file.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "project/project_file.h"
#include "results/records.h"
#include "run/answers.h"
#include "run/model_runner.h"

namespace fe {

// The longest a single model run may take before it is stopped. The slowest
// run the project's limits allow (an area source of 50 x 50 km with 50
// automated rows, 400 discrete distances, full meteorology and the direction
// search) takes about 2 s on a current desktop, so only a model that hangs
// reaches this.
inline constexpr std::chrono::milliseconds kModelWaitLimit{std::chrono::minutes(5)};

// The files of a run; the program takes them beside its executable.
struct RunPaths {
  std::string ModelDir;  // ends in "/"
  std::string Program;
  std::string AnswersFile;
  std::string ReportFile;
  std::string ResultDir;  // ends in "/"
};
RunPaths DefaultRunPaths();
RunPaths RunPathsIn(const std::string& modelDir);  // the same names below another model folder

enum class RunStep {
  ReportInUse,     // the report file is held by another program or cannot be deleted
  ModelFolder,     // the model folder is missing
  Answers,         // the answers file cannot be written
  ModelStart,      // the model program is missing or cannot be started
  ModelTimedOut,   // the model ran past the wait limit and was stopped
  ModelStopped,    // the model was ended by a signal (killed, a file-size limit)
  ModelFailed,     // the model ended with a non-zero exit status
  NoReport,        // the model ended without leaving a report file
  ReportTooLarge,  // the report is past the bounds of one
  KeptCopy,        // a kept copy cannot be made
  KeptReport,      // the kept report cannot be opened
};

struct RunFailure {
  RunStep Step;
  std::string File;     // the file or folder of the failed step
  std::string Message;  // the message for the user
};

// The message for a report file another program holds: path + " 正在被使用，请检查".
std::string ReportInUseMessage(const std::string& reportFile);

// Before a run: when the report file exists and is in use, the failure;
// otherwise the report file is deleted (nothing when it does not exist).
std::optional<RunFailure> FreeReportFile(const RunPaths& paths);

// Writes the answers file of source i (from 1) and pollutant column j (from
// 1); false with a reason (may be empty) when it cannot.
using AnswersWriter =
    std::function<bool(int source, int pollutant, RunMode mode, std::string& error)>;

// One model run (source i, pollutant column j, from 1): the model folder
// becomes the current folder, the old report is deleted, the answers file is
// written, the model runs and is awaited (at most `limit`), and the report
// and the answers are kept, each written whole or not at all, as the kept
// report and the kept answers. A report past the bounds of one
// (kReportByteLimit, kReportLineLimit) fails the run and is removed. A
// model that was stopped (past the limit, or by a signal) or ended with a
// non-zero exit status (it reports its own failure so, as at the end of its
// input) left a cut report: the run fails there, the report is removed and
// nothing of it is kept. The model's own fatal stops end with status 0 and
// are read as usual.
std::optional<RunFailure> RunModel(int source, int pollutant, const std::string& sourceName,
    const std::string& pollutantName, RunMode mode, const RunPaths& paths,
    const AnswersWriter& writeAnswers, ModelRunner& runner,
    std::chrono::milliseconds limit = kModelWaitLimit);

// The progress before pair (i, j) of S sources and P pollutants, in percent:
// ((i - 1) x P + j) / (S x P + 1) x 100, rounded to the nearest integer,
// halves to even.
int RunProgress(int source, int pollutant, int sourceCount, int pollutantCount);

// What the run needs of the project: every source's name and type, and per
// pollutant column its name, standard and rate per source, as typed.
struct RunSource {
  std::string Name;
  std::string SourceType;
};
struct RunInput {
  std::vector<RunSource> Sources;
  std::vector<PollutantColumn> Pollutants;
};

struct RunOutcome {
  bool Ran = false;                   // false when there was no source or no pollutant
  std::optional<RunFailure> Failure;  // the step that stopped the run
  std::chrono::nanoseconds ModelTime{
      0};  // spent in RunModel: answers, model processes, kept copies
  bool ok() const { return Ran && !Failure; }
};

// The whole run. Main mode: `results` is emptied and filled (names, counts,
// one entry per run pollutant with its name and standard, the points and
// Pmax), then analysed (AnalyseResults). Protection mode: only area and
// volume sources are run, each source entry gets its type, the reader reads
// the protection blocks, and the records are analysed by
// AnalyseProtectionDistance. `progress` gets 0 first, the value before each
// pair, and 100 at a successful end.
RunOutcome RunProject(const RunInput& input, RunMode mode, TResult& results,
    const AnswersWriter& writeAnswers, ModelRunner& runner, const RunPaths& paths,
    const std::function<void(int)>& progress = {},
    std::chrono::milliseconds limit = kModelWaitLimit);

// For a project held as its file's data (the benchmark, the tests, the
// example): the run's input, and an answers writer that writes to
// `answersFile` from the project's sources, environment and distance rows.
RunInput RunInputOf(const ProjectFileData& project);
AnswersWriter ProjectAnswersWriter(const ProjectFileData& project, const std::string& answersFile);

}  // namespace fe
