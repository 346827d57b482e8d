/*
 * Cleans a name byte by byte in a copy, keeping its length.
 */
#include "platform/file_name.h"

#include <cstring>

namespace fe {

std::string FileNamePart(const std::string& text) {
  std::string s = text;
  for (char& c : s) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so multibyte UTF-8 characters stay whole.
    if (u < 0x20 || u == 0x7F || std::strchr("\\/:*?\"<>|", c) != nullptr) c = '_';
  }
  return s;
}

}  // namespace fe
