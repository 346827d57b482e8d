#pragma once
// The system clipboard through Qt: a plain text, or one entry with the same
// data under several MIME types.
#include "platform/clipboard.h"

namespace fe::ui {

class QtClipboard : public Clipboard {
 public:
  void SetText(const std::string& utf8) override;
  void SetFormats(const std::vector<Format>& formats) override;
};

}  // namespace fe::ui
