// Project files as a user types them into a text editor.
#pragma once

#include <string>

#include "text/gbk.h"

namespace fe::testing {

// UTF-8 lines to the GBK, CR LF text of a file written by hand.
inline std::string HandWritten(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '\n') out += "\r\n";
    else out += c;
  }
  return Utf8ToGbk(out);
}

}  // namespace fe::testing
