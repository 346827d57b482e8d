#pragma once
// A clipboard for tests: it keeps what was put on it last.
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace fe {

class RecordingClipboard : public Clipboard {
 public:
  std::string Text;             // the last plain text; "" after SetFormats
  std::vector<Format> Formats;  // the last set of formats; empty after SetText
  int Puts = 0;                 // how often the content was replaced
  void SetText(const std::string& utf8) override {
    Text = utf8;
    Formats.clear();
    ++Puts;
  }
  void SetFormats(const std::vector<Format>& formats) override {
    Text.clear();
    Formats = formats;
    ++Puts;
  }
};

}  // namespace fe
