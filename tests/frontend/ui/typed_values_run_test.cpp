// Every value the check passes runs as it is shown: a text in the model's
// number syntax ("5D-1") gives the same results as the same value typed
// plainly, wherever the front end reads it (the run, the standard of the
// results, the health protection inputs); a value the model would hold
// otherwise than the check compares it (32 bits) is refused by the check
// with its message. Every answers file the form writes is given to the real
// model a second time and its dialogue must end where it should
// (dialogue_check.h).
#include <QApplication>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "dialogue_form_test.h"
#include "main_form.h"

namespace fe::testing {
namespace {

namespace fs = std::filesystem;
using ui::MainForm;

using TypedValuesRun = DialogueCheckedFormTest;

struct Shown {
  Table results, statistics, health;
  std::vector<std::string> messages;
  int runs = 0;
};

// One value set on a new project: `set` puts the text in its place.
struct Case {
  const char* what;
  std::function<void(MainForm&, const std::string&)> set;
  std::string typed;         // as the user may type it
  std::string plain;         // the same value typed plainly; empty when the check refuses `typed`
  std::string message = "";  // the check's message for `typed`
  std::function<void(MainForm&)> before = nullptr;  // the rest of the project
};

void AsVolume(MainForm& f) { SetSourceType(f, 1, kVolumeSource); }
void AsArea(MainForm& f) { SetSourceType(f, 1, kAreaSource); }
void ClassAndSpeed(MainForm& f) {
  f.RzComboBox3->SetItemIndex(2);
  f.RzComboBox3Change();
  f.RzComboBox4->SetItemIndex(3);
}

std::vector<Case> Cases() {
  auto standard = [](MainForm& f, const std::string& v) { f.StringGrid2->SetCell(1, 2, v); };
  auto rate = [](MainForm& f, const std::string& v) { f.StringGrid2->SetCell(1, 3, v); };
  auto edit = [](ui::Edit* MainForm::*e) {
    return [e](MainForm& f, const std::string& v) { (f.*e)->SetText(v); };
  };
  auto sides = [](MainForm& f, const std::string& v) {
    const size_t x = v.find('x');
    f.RzEdit8->SetText(v.substr(0, x));
    f.RzEdit9->SetText(v.substr(x + 1));
  };
  return {
      {"standard with a D exponent", standard, "5D-1", "0.5"},
      {"rate with a D exponent", rate, "1D-3", "0.001"},
      {"receptor height with a D exponent", edit(&MainForm::RzEdit12), "15D-1", "1.5"},
      {"10 m wind with a D exponent", edit(&MainForm::RzEdit23), "2.5D0", "2.5", "", ClassAndSpeed},
      {"stack height with a D exponent", edit(&MainForm::RzEdit3), "4.5D1", "45"},
      {"mean wind with a D exponent", edit(&MainForm::RzEdit30), "3.1D0", "3.1", "", AsVolume},
      {"rate the model holds as 0", rate, "1E-50", "", "污染物排放速率无效！"},
      {"rate beyond 32 bits", rate, "1E39", "", "污染物排放速率无效！"},
      {"area rate the model holds as 0", rate, "1E-40", "", "污染物排放速率无效！",
          [](MainForm& f) {
            AsArea(f);
            f.RzEdit8->SetText("1000");
            f.RzEdit9->SetText("1000");
          }},
      // 3723 / 372.3 is 10 in decimal and in doubles, 10.0000003 in 32 bits.
      {"area sides of ratio 10 in decimal only", sides, "372.3x3723", "",
          "面源长度与宽度比不得大于10！", AsArea},
      {"area sides of ratio 10 in 32 bits", sides, "100x1000", "100x1000", "", AsArea},
      {"exit velocity the model holds as 0", edit(&MainForm::RzEdit4), "1E-50", "",
          "烟气排放速率无效！"},
  };
}

TEST_F(TypedValuesRun, EachValueIsRefusedWithItsMessageOrRunsAsTypedPlainly) {
  auto run = [&](const Case& c, const std::string& text) {
    MainForm& f = Fresh();
    if (c.before) c.before(f);
    c.set(f, text);
    const int before = real.Runs();
    f.suiButton9Click();
    f.suiButton18Click();
    Shown s;
    s.results = f.StringGrid5->Cells();
    s.statistics = f.StringGrid6->Cells();
    s.health = f.StringGrid8->Cells();
    s.messages = dialogs.MessageTexts();
    s.runs = real.Runs() - before;
    return s;
  };
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const Shown typed = run(c, c.typed);
    if (c.plain.empty()) {
      // The run checks first: its message, and no model run.
      ASSERT_FALSE(typed.messages.empty());
      EXPECT_EQ(typed.messages[0], c.message);
      EXPECT_EQ(typed.runs, 0);
      continue;
    }
    EXPECT_TRUE(typed.messages.empty()) << typed.messages[0];
    EXPECT_GE(typed.runs, 1);
    const Shown plain = run(c, c.plain);
    EXPECT_TRUE(plain.messages.empty());
    EXPECT_EQ(typed.runs, plain.runs);
    EXPECT_EQ(typed.results, plain.results);
    EXPECT_EQ(typed.statistics, plain.statistics);
    EXPECT_EQ(typed.health, plain.health);
  }
}

// Names that would break the answers file or the kept copies are refused at
// the check with their message; a name whose kept copies' file name is 255
// bytes long, the most a file name holds, runs and its copies are kept.
TEST_F(TypedValuesRun, NamesThatWouldBreakARunAreRefusedAndTheLongestThatFitsRuns) {
  auto sourceName = [](MainForm& f, const std::string& name) {
    f.StringGrid1->SetCell(1, 1, name);
    f.Sources[1].Name = name;
  };
  auto pollutantName = [](MainForm& f, const std::string& name) {
    f.StringGrid2->SetCell(1, 1, name);
  };
  std::string longest;  // 247 bytes: with "_SO2.out" 255
  for (int i = 0; i < 82; ++i) longest += "源";
  const std::string tooLong = longest + "ab";  // 256
  longest += "a";
  const std::string control = "污染源名称不能含有换行符、制表符等控制字符！";
  const std::string pollutantControl = "污染物名称不能含有换行符、制表符等控制字符！";
  const std::string length = "污染源名称与污染物名称过长，结果副本的文件名不能超过255字节！";
  const struct {
    const char* what;
    std::function<void(MainForm&, const std::string&)> set;
    std::string name, message;
  } cases[] = {
      {"line break", sourceName, "烟囱\n1号", control},
      {"carriage return", sourceName, "烟囱\r1号", control},
      {"tab", sourceName, "烟囱\t1号", control},
      {"line break in a pollutant", pollutantName, "S\nO2", pollutantControl},
      {"kept copy name of 256 bytes", sourceName, tooLong, length},
      {"300 characters", sourceName, std::string(300, 'a'), length},
      {"kept copy name of 255 bytes", sourceName, longest, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MainForm& f = Fresh();
    c.set(f, c.name);
    const int before = real.Runs();
    f.suiButton9Click();
    if (!c.message.empty()) {
      EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{c.message});
      EXPECT_EQ(real.Runs(), before);
      continue;
    }
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    EXPECT_EQ(real.Runs(), before + 1);
    const std::string kept = ExeDir() + "TOLVAN3/result/" + c.name + "_SO2.out";
    EXPECT_EQ(c.name.size() + 8, 255u);
    EXPECT_TRUE(fs::is_regular_file(kept));
    EXPECT_TRUE(fs::is_regular_file(ExeDir() + "TOLVAN3/result/" + c.name + "_SO2.inp"));
    EXPECT_TRUE(f.ResultsReady) << "the run ends with its results";
  }
}

}  // namespace
}  // namespace fe::testing
