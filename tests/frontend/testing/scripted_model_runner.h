#pragma once
// A model runner for tests: it records every request and answers from a
// queue; OnRun, when set, runs first (to write the files a run would leave).
// With no outcome queued a run ends with exit status 0.
#include <deque>
#include <functional>
#include <vector>

#include "run/model_runner.h"

namespace fe {

class ScriptedModelRunner : public ModelRunner {
 public:
  std::deque<ModelRunOutcome> Outcomes;
  std::vector<ModelRunRequest> Requests;
  std::function<void(const ModelRunRequest&)> OnRun;

  ModelRunOutcome Run(const ModelRunRequest& request) override {
    Requests.push_back(request);
    if (OnRun) OnRun(request);
    if (Outcomes.empty()) return {ModelRunStatus::Ended, 0, ""};
    ModelRunOutcome outcome = Outcomes.front();
    Outcomes.pop_front();
    return outcome;
  }
};

}  // namespace fe
