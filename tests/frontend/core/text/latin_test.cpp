#include "text/latin.h"

#include <gtest/gtest.h>

#include "text/gbk.h"

namespace fe {
namespace {

TEST(Trim, DropsBlanksAndControlCharactersAtTheEndsOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"   ", ""},
      {" \t烟囱 \r\n", "烟囱"},
      {"a b", "a b"},
      {"\x01x\x1f", "x"},
      {" 污染源 1 ", "污染源 1"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Trim(in), out) << in;
  // A GBK text keeps its bytes, all of them above the blank.
  const std::string gbk = Utf8ToGbk("乕乗乚");
  EXPECT_EQ(Trim(" " + gbk + "\t"), gbk);
}

TEST(LowerLatin, LowersOnlyTheLatinCapitals) {
  EXPECT_EQ(LowerLatin("项目.TVMD"), "项目.tvmd");
  EXPECT_EQ(LowerLatin("*.TvMd [Z@]"), "*.tvmd [z@]");
}

}  // namespace
}  // namespace fe
