#pragma once
// Conversion between the program's UTF-8 texts and the GBK code page (936)
// of its files, through glibc iconv.
#include <string>
#include <string_view>

namespace fe {

// UTF-8 to GBK. A character GBK cannot hold becomes "?"; so does each
// invalid UTF-8 byte on its own (the bytes after it are converted as usual).
std::string Utf8ToGbk(std::string_view utf8);

// GBK to UTF-8. A pair of a lead and a second byte that is no character
// becomes U+FFFD; so does any other byte that starts no character, on its own
// (the byte after it is converted as usual).
std::string GbkToUtf8(std::string_view gbk);

}  // namespace fe
