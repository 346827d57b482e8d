#pragma once
// Starting the model: one process per run, the answers file as its standard
// input, the model folder as its current folder, its console output thrown
// away, and a blocking wait with a limit. Tests put a scripted runner in its
// place; the program uses the real one.
#include <chrono>
#include <string>

namespace fe {

struct ModelRunRequest {
  std::string Program;                 // full path of the model program
  std::string InputFile;               // full path of the answers file, given as standard input
  std::string WorkDir;                 // the model folder, the process's current folder
  std::chrono::milliseconds Limit{0};  // the longest wait; 0 waits for good
};

enum class ModelRunStatus {
  Ended,       // the process ended by itself (ExitCode holds its status)
  NotStarted,  // the program could not be started (missing, not executable, ...)
  TimedOut,    // it ran past the limit and was stopped
  Killed,      // it ended on a signal
};

struct ModelRunOutcome {
  ModelRunStatus Status = ModelRunStatus::NotStarted;
  int ExitCode = -1;
  std::string Reason;  // for NotStarted: the system's reason; for Killed: the signal's name
  int Signal = 0;      // for Killed: the signal that ended it
};

class ModelRunner {
 public:
  virtual ~ModelRunner() = default;
  virtual ModelRunOutcome Run(const ModelRunRequest& request) = 0;
};

}  // namespace fe
