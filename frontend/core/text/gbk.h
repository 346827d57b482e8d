#pragma once
// Conversion between the program's UTF-8 texts and the GBK code page (936)
// of its files, through glibc iconv.
#include <string>
#include <string_view>

namespace fe {

// UTF-8 to GBK. A character GBK cannot hold becomes "?"; so does each
// invalid UTF-8 byte.
std::string Utf8ToGbk(std::string_view utf8);

// GBK to UTF-8. A byte sequence that is not GBK becomes U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

}  // namespace fe
