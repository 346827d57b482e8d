#pragma once
// The real model for the tests that run it: laid out beside a program folder
// as the program finds it, and a runner that starts the real process and
// records what it was asked and how each run ended.
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "run/model_runner.h"
#include "run/process_model_runner.h"

namespace fe {

// Links `model` in as exeDir/TOLVAN3/TOLVAN3 with an empty exeDir/TOLVAN3/result,
// the model folder the program expects beside its own (exeDir ends in "/").
// An empty text when done, else what failed.
inline std::string LinkModelBeside(const std::string& exeDir, const std::string& model) {
  std::error_code ec;
  std::filesystem::create_directories(exeDir + "TOLVAN3/result", ec);
  if (!ec) std::filesystem::create_symlink(model, exeDir + "TOLVAN3/TOLVAN3", ec);
  return ec ? "the model could not be linked into " + exeDir + "TOLVAN3: " + ec.message() : "";
}

// The model process itself; every request and outcome is kept, and After,
// when set, runs when the model has ended.
class RealModelRunner : public ModelRunner {
 public:
  ModelRunOutcome Run(const ModelRunRequest& request) override {
    Requests.push_back(request);
    Outcomes.push_back(real_.Run(request));
    if (After) After(request);
    return Outcomes.back();
  }
  int Runs() const { return static_cast<int>(Requests.size()); }

  std::vector<ModelRunRequest> Requests;
  std::vector<ModelRunOutcome> Outcomes;
  std::function<void(const ModelRunRequest&)> After;

 private:
  ProcessModelRunner real_;
};

}  // namespace fe
