// Captures what a procedure writes to the report, the console and the echo
// file, and feeds it answers, for the unit tests of the procedures.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "io/io.h"
#include "state.h"

namespace tv::test {

// Splits captured file records (CR LF ends) into lines.
inline std::vector<std::string> records(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline bool contains(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

// Fresh model state, the report and echo file captured, answers from a text.
class Procedure : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    io::attach(io::REPORT, &report_);
    io::attach(io::ECHO, &echo_);
    io::set_streams(&in_, &console_);
  }
  void TearDown() override {
    io::attach(io::REPORT, static_cast<std::ostream*>(nullptr));
    io::attach(io::ECHO, static_cast<std::ostream*>(nullptr));
    io::set_streams(nullptr, nullptr);
  }
  void answers(const std::string& text) {
    in_.str(text);
    in_.clear();
  }
  std::vector<std::string> report() const { return records(report_.str()); }
  std::vector<std::string> echo() const { return records(echo_.str()); }
  std::string console() const { return console_.str(); }

  std::ostringstream report_, echo_, console_;
  std::istringstream in_;
};

}  // namespace tv::test
