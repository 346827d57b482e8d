/*
 * Checks how a source and a pollutant name become one file stem, when that stem is short enough
 * for a file name, and which paths are built from it and from the executable's folder. Only
 * strings are compared, so none of the folders named here has to exist.
 */
#include "project/kept_copy.h"

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace fe {
namespace {

TEST(KeptCopyStem, NameUnderscorePollutantWithForbiddenCharactersReplaced) {
  // Dots stay and separators become underscores, so "..\..\x" turns into one harmless name,
  // ".._.._x". The joining underscore is there even for empty names: "\x7f" with "" gives one
  // replaced byte plus the joint, "__".
  struct {
    const char* source;
    const char* pollutant;
    const char* stem;
  } cases[] = {
      {"锅炉房", "SO2", "锅炉房_SO2"},
      {"a_b", "c", "a_b_c"},  // the same stem as a + b_c: the later copy stays
      {"a", "b_c", "a_b_c"},
      {"..\\..\\x", "NO2", ".._.._x_NO2"},
      {"../up", "P/M", ".._up_P_M"},
      {"a:b*c?d\"e<f>g|h", "x", "a_b_c_d_e_f_g_h_x"},
      {"tab\there", "new\nline", "tab_here_new_line"},
      {"\x7f", "", "__"},
      {"", "", "_"},
      {"空 格", "TSP", "空 格_TSP"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeptCopyStem(c.source, c.pollutant), c.stem) << c.source;
}

// Counted in UTF-8 bytes: "源" is three. Stem + ".out" up to 255 bytes fits.
TEST(KeptCopyNamesFit, UpTo255BytesOfFileName) {
  std::string chinese;
  for (int i = 0; i < 82; ++i) chinese += "源";  // 246 bytes
  // The ASCII pair meets the same edge from the pollutant's side: 1 + 1 + 249 + 4 = 255. ".inp" is
  // as long as ".out", so one bound serves both files.
  const struct {
    std::string source, pollutant;
    bool fits;
  } cases[] = {
      {chinese + "a", "SO2", true},    // 247 + 1 + 3 + 4 = 255
      {chinese + "ab", "SO2", false},  // 256
      {"a", std::string(249, 'x'), true}, {"a", std::string(250, 'x'), false},
      {"a/b", "c", true},  // a replaced character is one byte for one
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeptCopyNamesFit(c.source, c.pollutant), c.fits)
        << c.source.size() << " + " << c.pollutant.size();
}

TEST(KeptCopyStem, KeptFilesStayInTheResultFolder) {
  EXPECT_EQ(KeptReportPath("/r/", "..\\a", "b"), "/r/.._a_b.out");
  EXPECT_EQ(KeptAnswersPath("/r/", "/etc/x", "y"), "/r/_etc_x_y.inp");
}

TEST(ModelPaths, AllBesideTheExecutable) {
  // This folder stays set for later calls, so the last line clears it; EXPECT, unlike ASSERT, lets
  // a failing test still get there.
  SetExecutableDirForTesting("/opt/t");
  EXPECT_EQ(ModelDir(), "/opt/t/TOLVAN3/");
  EXPECT_EQ(ModelProgramPath(), "/opt/t/TOLVAN3/TOLVAN3");
  EXPECT_EQ(AnswersFilePath(), "/opt/t/TOLVAN3/TOLVAN3.Inp");
  EXPECT_EQ(ReportFilePath(), "/opt/t/TOLVAN3/TOLVAN.OUT");
  EXPECT_EQ(ResultDir(), "/opt/t/TOLVAN3/result/");
  SetExecutableDirForTesting("");
}

}  // namespace
}  // namespace fe
