#pragma once
// A shell for tests: it records the documents it is asked to open.
#include <string>
#include <vector>

#include "platform/shell.h"

namespace fe {

class RecordingShell : public Shell {
 public:
  std::vector<std::string> Opened;
  void OpenDocument(const std::string& path) override { Opened.push_back(path); }
};

}  // namespace fe
