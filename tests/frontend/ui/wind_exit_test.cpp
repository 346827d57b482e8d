// Leaving the 10 m wind speed edit checks the speed against 1 m/s and the
// limit of the chosen stability class at once; the run's check repeats it.
#include "form_fixture.h"

namespace fe::testing {
namespace {

using ui::MainForm;

using WindExit = FormTest;

TEST_F(WindExit, ASpeedBelowOneOrAboveTheClassLimitIsToldOnLeaving) {
  struct Case {
    const char* wind;
    int stability;
    std::vector<std::string> messages;
  } cases[] = {
      {"0.5", 0, {"10m高处风速不应小于等于1m/s！！"}},
      {"", 3, {"10m高处风速不应小于等于1m/s！！"}},
      {"1", 0, {}},
      {"4", 0, {"A稳定度下，风速应小于等于3m/s！"}},
      {"4", -1, {"A稳定度下，风速应小于等于3m/s！"}},
      {"4", 1, {}},
      {"5.5", 1, {"B稳定度下，风速应小于等于5m/s！"}},
      {"10.5", 2, {"C稳定度下，风速应小于等于10m/s！"}},
      {"20", 3, {}},
      {"21", 3, {"D稳定度下，风速应小于等于20m/s！"}},
      {"5.1", 4, {"E稳定度下，风速应小于等于5m/s！"}},
      {"4.1", 5, {"F稳定度下，风速应小于等于4m/s！"}},
      // Compared as the model will hold them, as the run's check does: 3 and
      // 3.00000024 in 32 bits.
      {"3.0000001", 0, {}},
      {"3.0000002", 0, {"A稳定度下，风速应小于等于3m/s！"}},
      {"1E39", 3, {"10m高处风速不应小于等于1m/s！！"}},
  };
  for (const auto& c : cases) {
    MainForm& f = Start();
    f.MainPageControl1->SetActivePageIndex(2);
    f.RzComboBox3->SetItemIndex(2);
    f.RzComboBox3Change();
    f.RzComboBox4->SetItemIndex(c.stability);
    f.RzEdit23->setFocus(Qt::TabFocusReason);
    f.RzEdit23->SetText(c.wind);
    dialogs.Clear();
    f.RzEdit2->setFocus(Qt::TabFocusReason);  // leaving it
    EXPECT_EQ(dialogs.MessageTexts(), c.messages) << c.wind << " class " << c.stability;
    EXPECT_EQ(f.MainPageControl1->ActivePageIndex(), 2);
    EXPECT_EQ(f.RzEdit23->Text(), c.wind) << "the value is kept";
    EXPECT_EQ(QApplication::focusWidget(), f.RzEdit2) << "the focus is not sent back";
  }
}

}  // namespace
}  // namespace fe::testing
