#pragma once
// The one reading of UTF-8 text in the front end. A character is a
// well-formed sequence: the shortest form of a code point up to U+10FFFF
// that is not a surrogate. Any other byte is a character of its own that
// stands for no code point; readers show it as they show a character they
// cannot hold ("?" in GBK, U+FFFD in UTF-16).
#include <cstddef>
#include <string_view>

namespace fe {

struct Utf8Char {
  char32_t Code = 0;  // U+FFFD for a byte that starts no well-formed sequence
  size_t Bytes = 1;   // at least 1, at most what is left of the text
  bool Valid = false;
};

// The character that starts at byte `at` (< text.size()) of the text.
Utf8Char NextUtf8Char(std::string_view text, size_t at);

}  // namespace fe
