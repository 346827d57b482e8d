// The characters the number edits take: digits, one point, the minus sign at
// the start of the signed ones, and the control keys that edit or copy.
#include <QTest>

#include "form_fixture.h"

namespace fe::testing {
namespace {

using ui::MainForm;

struct Case {
  const char* edit;
  const char* before;
  int caret;       // caret position before the key (-1: end)
  bool selectAll;  // the whole text selected before the key
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* after;
};

using KeyFilter = FormTest;

TEST_F(KeyFilter, PlainAndSignedEditsTakeOnlyWhatANumberNeeds) {
  const Case cases[] = {
      {"RzEdit3", "12", -1, false, Qt::Key_5, Qt::NoModifier, "125"},
      {"RzEdit3", "12", -1, false, Qt::Key_Period, Qt::NoModifier, "12."},
      {"RzEdit3", "12.5", -1, false, Qt::Key_Period, Qt::NoModifier, "12.5"},  // a second point
      {"RzEdit3", "12.5", -1, true, Qt::Key_Period, Qt::NoModifier,
          "12.5"},  // also over a selected point
      {"RzEdit3", "12", -1, false, Qt::Key_Colon, Qt::NoModifier, "12"},
      {"RzEdit3", "12", -1, false, Qt::Key_E, Qt::NoModifier, "12"},
      {"RzEdit3", "12", -1, false, Qt::Key_Comma, Qt::NoModifier, "12"},
      {"RzEdit3", "12", -1, false, Qt::Key_Plus, Qt::NoModifier, "12"},
      {"RzEdit3", "12", -1, false, Qt::Key_Space, Qt::NoModifier, "12"},
      {"RzEdit3", "12", 0, false, Qt::Key_Minus, Qt::NoModifier, "12"},  // plain: no sign
      {"RzEdit3", "12", -1, false, Qt::Key_Backspace, Qt::NoModifier, "1"},
      {"RzEdit3", "12", 0, false, Qt::Key_Delete, Qt::NoModifier,
          "2"},  // no character: not filtered
      {"RzEdit3", "12", -1, true, Qt::Key_X, Qt::ControlModifier, "12"},  // Ctrl+X dropped
      {"RzEdit5", "12", 0, false, Qt::Key_Minus, Qt::NoModifier, "-12"},  // signed, at the start
      {"RzEdit5", "12", 1, false, Qt::Key_Minus, Qt::NoModifier,
          "12"},  // not after the first character
      {"RzEdit5", "-12", 0, false, Qt::Key_Minus, Qt::NoModifier,
          "--12"},  // nothing stops a second one there
      {"RzEdit5", "12", -1, true, Qt::Key_Minus, Qt::NoModifier, "-"},  // selection starting at 0
      {"RzEdit11", "1.5", -1, false, Qt::Key_Period, Qt::NoModifier, "1.5"},
      {"RzEdit11", "15", -1, false, Qt::Key_Period, Qt::NoModifier, "15."},
      {"RzEdit2", "", 0, false, Qt::Key_Minus, Qt::NoModifier, "-"},
      {"RzEdit23", "", 0, false, Qt::Key_Minus, Qt::NoModifier, ""},  // the 10 m wind is plain
      {"RzEdit30", "3", 0, false, Qt::Key_Minus, Qt::NoModifier, "-3"},
  };
  MainForm& f = Start();
  f.RzRadioButton2->SetChecked(true);  // the angle edit takes keys
  f.RzComboBox3->SetItemIndex(2);
  f.RzComboBox3Change();
  for (const auto& c : cases) {
    auto* e = f.findChild<ui::Edit*>(c.edit);
    ASSERT_NE(e, nullptr) << c.edit;
    f.MainPageControl1->setCurrentWidget(f.MainPageControl1->widget(0));
    for (int page = 0; page < 3; ++page)
      if (f.MainPageControl1->widget(page)->isAncestorOf(e))
        f.MainPageControl1->SetActivePageIndex(page);
    if (f.RzGroupBox4->isAncestorOf(e)) {
      f.StringGrid1->SetCell(2, 1, "面源");
      f.ShowSourceParams();
    }
    e->setFocus(Qt::TabFocusReason);
    e->SetText(c.before);
    if (c.selectAll) e->selectAll();
    else e->setCursorPosition(c.caret < 0 ? static_cast<int>(e->text().size()) : c.caret);
    QTest::keyClick(e, c.key, c.modifiers);
    EXPECT_EQ(e->Text(), c.after) << c.edit << " \"" << c.before << "\" key " << c.key;
  }
}

TEST_F(KeyFilter, PastedTextIsNotFiltered) {
  MainForm& f = Start();
  f.RzEdit3->setFocus(Qt::TabFocusReason);
  f.RzEdit3->SetText("");
  f.RzEdit3->insert("abc");  // what a paste puts in
  EXPECT_EQ(f.RzEdit3->Text(), "abc");
  EXPECT_EQ(f.Sources[1].StackHeight, -999999.9);
}

}  // namespace
}  // namespace fe::testing
