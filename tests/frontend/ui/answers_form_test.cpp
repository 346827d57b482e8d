// The answers file written from the form: each value comes from the control,
// cell or record the project keeps it in.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "form_fixture.h"
#include "text/gbk.h"

namespace fe::testing {
namespace {

using ui::MainForm;

// Reads the file in binary, so that its CR LF line ends stay as written, and turns the GBK bytes
// into UTF-8 before splitting. The last line needs its CR LF too: a tail without one fails the
// test, and the lines before it are still returned.
std::vector<std::string> AnswerLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::vector<std::string> lines;
  const std::string text = GbkToUtf8(bytes.str());
  size_t p = 0;
  while (p < text.size()) {
    size_t e = text.find("\r\n", p);
    if (e == std::string::npos) {
      ADD_FAILURE() << "line without CR LF: " << text.substr(p);
      break;
    }
    lines.push_back(text.substr(p, e - p));
    p = e + 2;
  }
  return lines;
}

using Lines = std::vector<std::string>;
using FormAnswers = FormTest;

TEST_F(FormAnswers, NewProjectAndChangedSettings) {
  std::filesystem::create_directories(ExeDir() + "TOLVAN3");
  MainForm& f = Start();
  ASSERT_TRUE(f.CheckData());
  ASSERT_TRUE(f.WriteAnswers(1, 1, RunMode::Main));
  EXPECT_EQ(MainForm::AnswersFilePath(), ExeDir() + "TOLVAN3/TOLVAN3.Inp");
  EXPECT_EQ(AnswerLines(MainForm::AnswersFilePath()),
      (Lines{"TOLVAN3 Input File for 污染源1_SO2_点源", "P", "5", "40", "1", "1.5", "373.15",
          "293.15", "0", "R", "N", "N", "Y", "1", "Y", "0", "10   25000", "N", "Y", "0", "100", "0",
          "N", "N", "N"}));

  // Column 2 of StringGrid2 is this pollutant's, with the rate of source 1 in row 3: 36 kg/h is
  // 36000 g in 3600 s, the 10 expected below. The 30 in RzEdit2 comes out as 303.15, in kelvin,
  // and list items 2 and 4 as 3 and 5.
  f.suiButton3Click();  // a second pollutant
  f.StringGrid2->SetCell(2, 1, "NO2");
  f.StringGrid2->SetCell(2, 2, "0.24");
  f.StringGrid2->SetCell(2, 3, "36");
  f.ComboBox9->SetText("kg/h");
  f.RzRadioButton4->SetChecked(true);
  f.RzEdit2->SetText("30");
  f.RzEdit12->SetText("1.5");
  f.RzComboBox1->SetItemIndex(1);
  f.RzEdit27->SetText("22");
  f.RzComboBox3->SetItemIndex(2);
  f.RzComboBox4->SetItemIndex(4);
  f.RzEdit23->SetText("3");
  f.RzCheckGroup1->SetChecked(1, true);
  f.StringGrid3->SetCell(1, 1, "5");
  // Set in the record of source 1 and not through a control; it must come out as the fourth line.
  f.Sources[1].StackHeight = 60;
  ASSERT_TRUE(f.CheckData());
  ASSERT_TRUE(f.WriteAnswers(1, 2, RunMode::Main));
  EXPECT_EQ(AnswerLines(MainForm::AnswersFilePath()),
      (Lines{"TOLVAN3 Input File for 污染源1_NO2_点源", "P", "10", "60", "1", "1.5", "373.15",
          "303.15", "1.5", "U", "Y", "22", "10", "15", "N", "Y", "3", "5", "3", "Y", "5",
          "10   25000", "N", "N", "N", "N"}));

  std::string error;
  // Protection mode is refused for this point source, and the reason has to be given in error.
  f.Sources[1].SourceType = kPointSource;
  EXPECT_FALSE(f.WriteAnswers(1, 2, RunMode::Protection, &error));
  EXPECT_FALSE(error.empty());
}

// CheckData passes first, so the refusal comes from the absent TOLVAN3 folder and not from the
// project's values.
TEST_F(FormAnswers, UnwritableFileIsReported) {
  MainForm& f = Start();  // no model folder
  ASSERT_TRUE(f.CheckData());
  std::string error;
  EXPECT_FALSE(f.WriteAnswers(1, 1, RunMode::Main, &error));
  EXPECT_NE(error.find("TOLVAN3.Inp"), std::string::npos);
}

}  // namespace
}  // namespace fe::testing
