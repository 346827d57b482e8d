/*
 * Trims and lowercases text by comparing single bytes, without consulting the locale.
 */
#include "text/latin.h"

namespace fe {

// The casts matter where char is signed: bytes above 0x7F would compare as negative and be trimmed
// like blanks.
std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return std::string(text.substr(b, e - b));
}

std::string LowerLatin(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace fe
