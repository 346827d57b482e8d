#pragma once
// Plain-text helpers that look only at ASCII bytes, so that the characters
// of a UTF-8 text pass through untouched (every byte of them is above 0x7F).
#include <string>
#include <string_view>

namespace fe {

// The text without the blanks and other control characters (bytes up to the
// blank) at either end. Safe on GBK too: no byte of a GBK character is that low.
std::string Trim(std::string_view text);

// The text with the Latin capitals A to Z in lower case.
std::string LowerLatin(std::string text);

}  // namespace fe
