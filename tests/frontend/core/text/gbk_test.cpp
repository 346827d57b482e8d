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

}  // namespace
}  // namespace fe
