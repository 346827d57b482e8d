// The distance tables run against a synthetic concentration profile in place
// of the meteorology loop, with the report and echo file captured.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "drivers/maxmet.h"
#include "drivers/search.h"
#include "io/io.h"
#include "state.h"

namespace tv::test {

class SyntheticProfile : public ::testing::Test {
 protected:
  std::ostringstream report_, echo_, console_;
  std::istringstream in_;

  // Fresh state, a 100 m release with the anemometer at 10 m, each
  // evaluation answered by the given profile.
  void start(void (*profile)()) {
    tv::reset_state();
    tv::EVALUATE = profile;
    tv::METPAR.HANE = 10.0f;
    tv::STKPAR.HS = 100.0f;
    tv::io::attach(tv::io::REPORT, &report_);
    tv::io::attach(tv::io::ECHO, &echo_);
  }
  // The meteorology loop back in place and every stream let go.
  void TearDown() override {
    tv::EVALUATE = tv::MAXMET;
    tv::io::attach(tv::io::REPORT, static_cast<std::ostream*>(nullptr));
    tv::io::attach(tv::io::ECHO, static_cast<std::ostream*>(nullptr));
    tv::io::set_streams(nullptr, nullptr);
  }
};

}  // namespace tv::test
