#pragma once
// Opening a document with the desktop's viewer for it.
#include <string>

namespace fe {

class Shell {
 public:
  virtual ~Shell() = default;
  // Asks the desktop to open the file; the outcome is not examined.
  virtual void OpenDocument(const std::string& path) = 0;
};

// Opens documents with xdg-open.
class XdgShell : public Shell {
 public:
  void OpenDocument(const std::string& path) override;
};

}  // namespace fe
