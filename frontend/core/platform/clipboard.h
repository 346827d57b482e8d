#pragma once
// The system clipboard behind an interface: the program puts real data on it,
// tests read back what was put.
#include <string>
#include <vector>

namespace fe {

class Clipboard {
 public:
  struct Format {
    std::string MimeType;  // e.g. "image/emf", "image/png"
    std::string Bytes;
  };
  virtual ~Clipboard() = default;
  // Replaces the clipboard's content with a plain text (UTF-8 here).
  virtual void SetText(const std::string& utf8) = 0;
  // Replaces the clipboard's content with the same data in several formats.
  virtual void SetFormats(const std::vector<Format>& formats) = 0;
};

}  // namespace fe
