// The reading of UTF-8: well-formed sequences as the Unicode standard's
// table of them gives, every other byte alone.
#include "text/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fe {
namespace {

// The code points a text reads as, 0 for a byte that is no character.
std::vector<char32_t> Read(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = NextUtf8Char(text, at);
    EXPECT_GE(c.Bytes, 1u);
    EXPECT_EQ(c.Code == 0xFFFD && !c.Valid, c.Bytes == 1 && !c.Valid) << text;
    out.push_back(c.Valid ? c.Code : 0);
    at += c.Bytes;
  }
  return out;
}

TEST(Utf8, WellFormedSequencesAndStrayBytes) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<char32_t> read;
  };
  const Case cases[] = {
      {"ascii", "SO2", {'S', 'O', '2'}},
      {"two bytes", "\xC2\xB5g", {0xB5, 'g'}},        // µ
      {"three bytes", "\xE6\xB1\xA1", {0x6C61}},      // 污
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},  // an emoji
      {"highest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"a lone continuation byte", "a\x80z", {'a', 0, 'z'}},
      {"overlong two bytes", "\xC0\xAF", {0, 0}},
      {"overlong three bytes", "\xE0\x80\xAF", {0, 0, 0}},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", {0, 0, 0, 0}},
      {"a surrogate", "\xED\xA0\x80", {0, 0, 0}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {0, 0, 0, 0}},
      {"bytes that never start one", "\xF5\xFF", {0, 0}},
      {"a lead byte before plain text",
          "\xE6"
          "AB",
          {0, 'A', 'B'}},
      {"cut at the end", "x\xE6\xB1", {'x', 0, 0}},
      {"a sequence cut by another", "\xE6\xE6\xB1\xA1", {0, 0x6C61}},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text), c.read) << c.name;
}

}  // namespace
}  // namespace fe
