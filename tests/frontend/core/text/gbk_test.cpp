#include "text/gbk.h"

#include <gtest/gtest.h>

namespace fe {
namespace {

TEST(Gbk, ConvertsChineseTextBothWays) {
  // "污染源" is CE DB C8 BE D4 B4 in GBK (checked against the GB 2312 table).
  EXPECT_EQ(Utf8ToGbk("污染源"), "\xCE\xDB\xC8\xBE\xD4\xB4");
  EXPECT_EQ(GbkToUtf8("\xCE\xDB\xC8\xBE\xD4\xB4"), "污染源");
  EXPECT_EQ(Utf8ToGbk("SO2 (g/s)"), "SO2 (g/s)");
}

TEST(Gbk, KeepsCharactersWhoseSecondByteIsABracketOrBackslash) {
  // 乕 81 5B, 乗 81 5C, 乚 81 5D: second bytes "[", "\\" and "]".
  const std::string gbk = "\x81\x5B\x81\x5C\x81\x5D";
  std::string utf8 = GbkToUtf8(gbk);
  EXPECT_EQ(utf8, "乕乗乚");
  EXPECT_EQ(Utf8ToGbk(utf8), gbk);
}

TEST(Gbk, ReplacesWhatCannotBeConverted) {
  EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80"
                      "b"),
      "a?b");  // an emoji has no GBK form
  EXPECT_EQ(Utf8ToGbk("a\xFF"
                      "b"),
      "a?b");  // a stray byte
  EXPECT_EQ(GbkToUtf8("a\xFF"
                      "b"),
      "a\xEF\xBF\xBD"
      "b");
}

// A byte that starts no character is replaced alone: what follows it, a
// blank, a letter or a line end, is kept. The sequences by RFC 3629 and the
// GBK byte ranges (lead 81-FE, second byte 40-7E or 80-FE).
TEST(Gbk, ABadByteTakesNothingAfterItAlong) {
  const struct {
    const char* utf8;
    const char* gbk;
  } toGbk[] = {
      {"a\xE4 b", "a? b"},                       // a lead of three bytes without its two
      {"\xE4\xB8 x", "?? x"},                    // ... with one of them
      {"x\xC3\r\n", "x?\r\n"},                   // a lead of two at a line end
      {"\xE4\xB8", "??"},                        // cut off at the end
      {"\xED\xA0\x80.", "???."},                 // a surrogate
      {"\xE0\x80\x80.", "???."},                 // an overlong form
      {"\xF4\x90\x80\x80.", "????."},            // above U+10FFFF
      {"\xF0\x9F\x98\x80 \xEA\xB0\x80", "? ?"},  // whole characters GBK lacks stay one "?"
      {"\x80\xBF", "??"},                        // stray second bytes
  };
  for (const auto& c : toGbk) EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.utf8;

  const std::string bad = "\xEF\xBF\xBD";
  const struct {
    std::string gbk, utf8;
  } toUtf8[] = {
      {"\x81 b", bad + " b"},        // a lead before a blank
      {"\xB0\n", bad + "\n"},        // ... before a line end
      {"\xB0", bad},                 // ... at the end
      {"\xCE\xDB\xC8", "污" + bad},  // a whole character, then a lead alone
  };
  for (const auto& c : toUtf8) EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.gbk;
}

}  // namespace
}  // namespace fe
