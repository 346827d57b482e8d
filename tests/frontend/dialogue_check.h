// Whether the real TOLVAN3 takes an answers file exactly as it was written:
// the file is given to the model again in a folder of its own, and its
// dialogue must end at the hard-copy question with every line taken at the
// question it was written for. The echo file holds one record per answer the
// model took; a point or flare source that is asked no fumigation question
// leaves the last line, the second "N", unread.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../e2e/model_run.h"

namespace fe::testing {

inline std::vector<std::string> FileLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

inline size_t CountOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Checks the dialogue of one answers file (its bytes as written). Returns the
// model's report, for callers that look further.
inline std::string ExpectDialogueEndsWhereItShould(const std::string& answers) {
  const std::vector<std::string> lines = FileLines(answers);
  EXPECT_GE(lines.size(), 3u);
  if (lines.size() < 3) return "";
  e2e::Run run = e2e::run_model(answers, 60);
  EXPECT_EQ(run.status, 0) << run.console;
  for (const char* refusal : {"UNACCEPTABLE VALUE", "TRY AGAIN", "CAN NOT BE PROCESSED",
           "ASPECT RATIO EXCEEDS", "NOT ABOVE STACK HEIGHT", "NOT A VALID"})
    EXPECT_EQ(run.console.find(refusal), std::string::npos) << refusal << "\n" << answers;
  EXPECT_EQ(CountOf(run.console, "DO YOU WANT TO PRINT A HARDCOPY OF THE RESULTS?"), 1u);
  EXPECT_NE(run.console.find("Stop - Program terminated."), std::string::npos);

  const char type = lines[1].empty() ? ' ' : lines[1][0];
  const bool stack = type == 'P' || type == 'F';
  const bool fumigation =
      run.console.find("DO YOU WISH TO MAKE A FUMIGATION CALCULATION?") != std::string::npos;
  if (stack) {
    EXPECT_EQ(lines[lines.size() - 1], "N");
    EXPECT_EQ(lines[lines.size() - 2], "N") << "a stack's answers end with N and N";
  }
  const size_t unread = stack && !fumigation ? 1 : 0;
  const std::vector<std::string> echo = FileLines(run.file("TOLVAN.DAT"));
  EXPECT_EQ(echo.size() + unread, lines.size()) << answers << "\n---\n" << run.file("TOLVAN.DAT");
  return run.file("TOLVAN.OUT");
}

}  // namespace fe::testing
