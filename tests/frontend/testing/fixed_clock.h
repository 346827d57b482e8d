#pragma once
// A clock for tests: it tells the time it was set to and moves only when told.
#include <chrono>

#include "platform/clock.h"

namespace fe {

class FixedClock : public Clock {
 public:
  explicit FixedClock(std::chrono::system_clock::time_point now = {}) : now_(now) {}
  std::chrono::system_clock::time_point Now() override { return now_; }
  void Set(std::chrono::system_clock::time_point now) { now_ = now; }
  void Advance(std::chrono::system_clock::duration by) { now_ += by; }

 private:
  std::chrono::system_clock::time_point now_;
};

}  // namespace fe
