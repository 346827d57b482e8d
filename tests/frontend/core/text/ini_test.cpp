// The project file's INI text: GBK bytes kept whole, Latin case ignored in
// names, order of first writing kept, CR LF lines.
#include "text/ini.h"

#include <gtest/gtest.h>

using fe::IniFile;
using fe::IniNamesEqual;

namespace {
// GBK characters whose trail byte is an ASCII syntax character or letter.
const std::string kBracketOpen = "\x81\x5B";   // 乕, trail "["
const std::string kBackslash = "\x81\x5C";     // 乗, trail "\"
const std::string kBracketClose = "\x81\x5D";  // 乚, trail "]"
const std::string kTrailLower = "\xAA\x61";    // 猘, trail "a"
const std::string kTrailUpper = "\xAA\x41";    // 狝, trail "A"
}  // namespace

TEST(IniNames, LatinCaseIgnoredButGbkTrailBytesCompareExactly) {
  struct Case {
    std::string a, b;
    bool equal;
  } cases[] = {
      {"Source1", "SOURCE1", true}, {"width", "Width", true}, {"NSource", "nsourcex", false},
      {kTrailLower, kTrailUpper, false},  // two different characters
      {kTrailLower + "a", kTrailLower + "A", true}, {"\xBD\xA8", "\xBD\xA8", true},  // 建
  };
  for (const Case& c : cases) EXPECT_EQ(IniNamesEqual(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(IniFile, WritesInFirstWrittenOrderWithCrLfAndReplacesInPlace) {
  IniFile ini;
  ini.WriteString("general", "ProjectName", "p");
  ini.WriteInteger("general", "NSource", 2);
  ini.WriteString("Source1", "SourceName", "a");
  ini.WriteBool("Source", "flag", true);
  ini.WriteString("GENERAL", "projectname", "q");  // same key, other case
  ini.WriteString("Source1", "width", "5");
  EXPECT_EQ(ini.Serialize(),
      "[general]\r\nProjectName=q\r\nNSource=2\r\n"
      "[Source1]\r\nSourceName=a\r\nwidth=5\r\n"
      "[Source]\r\nflag=1\r\n");
}

TEST(IniFile, GbkBytesSurviveInNamesAndValues) {
  const std::string section = "S" + kBracketClose + "x";
  const std::string key = kBracketOpen + kBackslash + kBracketClose;
  const std::string value = "  " + kBracketClose + "=" + kBackslash + kBracketOpen + " ";
  IniFile ini;
  ini.WriteString(section, key, value);
  ini.WriteString(section, kTrailLower, "lower");
  ini.WriteString(section, kTrailUpper, "upper");
  const std::string text = ini.Serialize();

  IniFile back = IniFile::Parse(text);
  EXPECT_EQ(back.ReadString(section, key, "?"), value);  // blanks kept too
  EXPECT_EQ(back.ReadString(section, kTrailLower, "?"), "lower");
  EXPECT_EQ(back.ReadString(section, kTrailUpper, "?"), "upper");
  EXPECT_EQ(back.Serialize(), text);
}

TEST(IniFile, ReadsHandWrittenText) {
  const std::string text =
      "; a comment\n"
      "orphan=1\n"
      "  [ general ]  \r\n"
      "  NSource =3\r\n"
      "\r\n"
      "no equals sign\n"
      "Empty=\n"
      "[Other]\n"
      "k=first\n"
      "K=second\n"
      "[GENERAL]\n"
      "Extra=x";  // last line without a line end
  IniFile ini = IniFile::Parse(text);
  EXPECT_EQ(ini.ReadInteger("general", "nsource", 0), 3);
  EXPECT_EQ(ini.ReadString("general", "Empty", "def"), "");
  EXPECT_EQ(ini.ReadString("general", "extra", "def"), "x");
  EXPECT_EQ(ini.ReadString("other", "k", "def"), "first");
  EXPECT_FALSE(ini.Get("general", "orphan").has_value());
  EXPECT_TRUE(ini.HasSection("Other"));
  EXPECT_FALSE(ini.HasSection("Missing"));
  EXPECT_EQ(ini.ReadString("Missing", "k", "def"), "def");
}

TEST(IniFile, TypedReadsFallBackToTheDefault) {
  IniFile ini = IniFile::Parse(
      "[s]\nint= -12 "
      "\nplus=+7\nbad=1.5\nhex=0x10\nhuge=99999999999\nbool0=0\nbool2=2\nboolx=yes\n");
  EXPECT_EQ(ini.ReadInteger("s", "int", 0), -12);
  EXPECT_EQ(ini.ReadInteger("s", "plus", 0), 7);
  EXPECT_EQ(ini.ReadInteger("s", "bad", 4), 4);
  EXPECT_EQ(ini.ReadInteger("s", "hex", 4), 4);
  EXPECT_EQ(ini.ReadInteger("s", "huge", 4), 4);
  EXPECT_EQ(ini.ReadInteger("s", "missing", 4), 4);
  EXPECT_FALSE(ini.ReadBool("s", "bool0", true));
  EXPECT_TRUE(ini.ReadBool("s", "bool2", false));
  EXPECT_TRUE(ini.ReadBool("s", "boolx", true));
  EXPECT_FALSE(ini.ReadBool("s", "boolx", false));
}

TEST(IniFile, LineBreaksInAValueCannotSplitTheLine) {
  IniFile ini;
  ini.WriteString("s", "k", "a\r\nb");
  EXPECT_EQ(ini.Serialize(), "[s]\r\nk=a  b\r\n");
}

TEST(IniFile, ManySectionsAndKeysKeepOrderCaseAndTheFirstValue) {
  // Every section and key is named twice, the second time in other case and
  // far from the first: the first place and the first value count.
  std::string text;
  const int n = 3000;
  for (int i = 0; i < n; ++i)
    text += "[Sec" + std::to_string(i) + "]\nkey" + std::to_string(i) +
            "=a\nk=" + std::to_string(i) + "\n";
  for (int i = 0; i < n; ++i)
    text += "[SEC" + std::to_string(i) + "]\nKEY" + std::to_string(i) + "=b\nnew" +
            std::to_string(i) + "=c\n";
  IniFile ini = IniFile::Parse(text);
  std::string expected;
  for (int i = 0; i < n; ++i)
    expected += "[Sec" + std::to_string(i) + "]\r\nkey" + std::to_string(i) +
                "=a\r\nk=" + std::to_string(i) + "\r\nnew" + std::to_string(i) + "=c\r\n";
  EXPECT_EQ(ini.Serialize(), expected);
  EXPECT_EQ(ini.ReadString("sec2999", "K", "?"), "2999");
  ini.WriteString("SEC7", "NEW7", "d");   // replaced in place
  ini.WriteString("sec7", "later", "e");  // after the last key of its section
  ini.WriteString("Fresh" + kTrailLower, kTrailUpper, "f");
  EXPECT_EQ(ini.ReadString("Sec7", "new7", "?"), "d");
  EXPECT_FALSE(ini.HasSection("Fresh" + kTrailUpper));
  const std::string out = ini.Serialize();
  EXPECT_NE(out.find("[Sec7]\r\nkey7=a\r\nk=7\r\nnew7=d\r\nlater=e\r\n[Sec8]"), std::string::npos);
  const std::string tail = "[Fresh" + kTrailLower + "]\r\n" + kTrailUpper + "=f\r\n";
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}
