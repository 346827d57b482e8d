#pragma once
// The model runner of the program: the model as a child process, started
// without a shell.
#include "run/model_runner.h"

namespace fe {

class ProcessModelRunner : public ModelRunner {
 public:
  // Starts Program with no arguments in its own process group, the input file
  // as standard input, WorkDir as current folder, standard output and error
  // to /dev/null, and waits for it to end. Past the limit the whole process
  // group is killed and reaped, and the outcome is TimedOut.
  ModelRunOutcome Run(const ModelRunRequest& request) override;
};

}  // namespace fe
