// The control behaviour the form relies on: code changes run the handlers
// that user changes run, except for combo boxes.
#include "widgets/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace fe::ui {
namespace {

// The handler follows changes of the text, not calls. Setting "12" counts 1, setting it again
// leaves 1, and typing "3" behind it gives "123" and 2.
TEST(Edit, ChangeHandlerRunsForCodeAndTypingButNotForTheSameText) {
  QWidget parent;
  Edit e("E", &parent);
  int changes = 0;
  e.OnChange = [&] { ++changes; };
  e.SetText("12");
  EXPECT_EQ(changes, 1);
  e.SetText("12");
  EXPECT_EQ(changes, 1);
  QTest::keyClicks(&e, "3");
  EXPECT_EQ(e.Text(), "123");
  EXPECT_EQ(changes, 2);
}

TEST(Edit, KeyPressCanDropATypedCharacter) {
  QWidget parent;
  Edit e("E", &parent);
  e.OnKeyPress = [](QChar& c) {
    // The handler receives the character by reference, and a null QChar drops it. Of "1a2:" the
    // letter and the colon are dropped, which leaves "12".
    if (!c.isDigit()) c = QChar();
  };
  QTest::keyClicks(&e, "1a2:");
  EXPECT_EQ(e.Text(), "12");
  e.SetText("x");  // code is not filtered
  EXPECT_EQ(e.Text(), "x");
}

TEST(RadioButton, CheckingFromCodeRunsTheClickOnlyWhenItWasUnchecked) {
  QWidget parent;
  // The shared parent makes the two buttons exclusive, so checking one unchecks the other.
  RadioButton a("A", "a", &parent), b("B", "b", &parent);
  int clicksA = 0, clicksB = 0;
  a.OnClick = [&] { ++clicksA; };
  b.OnClick = [&] { ++clicksB; };
  a.SetChecked(true);
  EXPECT_EQ(clicksA, 1);
  a.SetChecked(true);
  EXPECT_EQ(clicksA, 1);
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked()) << "one of a group";
  EXPECT_EQ(clicksB, 1);
  // Qt by itself ignores unchecking the checked button of an exclusive group, so SetChecked(false)
  // needs its own way around that rule.
  b.SetChecked(false);
  EXPECT_FALSE(a.Checked());
  EXPECT_FALSE(b.Checked()) << "a group can be left with none checked";
  a.click();  // as the user clicks it
  // The count goes from 1 to 2 with this click alone, so losing the check to b did not run the
  // handler of a.
  EXPECT_EQ(clicksA, 2);
}

TEST(CheckGroup, ChangeHandlerRunsForEveryChangedItem) {
  CheckGroup g("G", "g", {"x", "y"}, nullptr);
  std::vector<int> changed;
  g.OnChange = [&](int i) { changed.push_back(i); };
  g.SetChecked(1, true);
  g.SetChecked(1, true);
  // Item 0 is already unchecked, so this changes nothing and the list keeps its single entry.
  g.SetChecked(0, false);
  EXPECT_EQ(changed, std::vector<int>{1});
  g.Item(0)->click();
  EXPECT_TRUE(g.Checked(0));
  EXPECT_EQ(changed, (std::vector<int>{1, 0}));
}

TEST(ComboBox, CodeRunsNothingTheUserRunsTheChange) {
  QWidget parent;
  ComboBox c("C", {"g/s", "kg/h", "t/a"}, true, &parent);
  int changes = 0;
  c.OnChange = [&] { ++changes; };
  c.SetItemIndex(1);
  // "mg/s" is not among the items, and an editable box takes it as free text without running the
  // handler.
  c.SetText("mg/s");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(c.Text(), "mg/s");
  QTest::keyClicks(c.lineEdit(), "x");
  EXPECT_EQ(changes, 1);
  ComboBox fixed("F", {"a", "b"}, false, &parent);
  fixed.setPlaceholderText("none yet");
  EXPECT_EQ(fixed.ItemIndex(), -1);
  // With no item chosen, Text() returns the placeholder, so callers read what the user sees and
  // not an empty string.
  EXPECT_EQ(fixed.Text(), "none yet");
  fixed.SetItemIndex(1);
  EXPECT_EQ(fixed.Text(), "b");
}

TEST(RadioGroup, IndexFromCodeRunsTheClick) {
  RadioGroup g("R", "r", {"a", "b", "c"}, nullptr);
  int clicks = 0;
  g.OnClick = [&] { ++clicks; };
  EXPECT_EQ(g.ItemIndex(), -1);
  g.SetItemIndex(2);
  // Choosing the same index again is no change and runs no click.
  g.SetItemIndex(2);
  EXPECT_EQ(g.ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
}

// Leaving an edit for another control runs OnExit; a message box taking the
// window's activation does not, so an exit handler that shows one runs once.
TEST(Edit, ExitRunsWhenTheFocusMovesWithinTheFormOnly) {
  QWidget form;
  Edit a("A", &form), b("B", &form);
  b.move(0, 40);
  int exits = 0, enters = 0;
  a.OnExit = [&] { ++exits; };
  a.OnEnter = [&] { ++enters; };
  form.show();
  form.activateWindow();
  // Qt gives keyboard focus only within the active window, so the focus steps below would prove
  // nothing before this wait succeeds.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  b.setFocus(Qt::TabFocusReason);
  a.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(enters, 1);
  // Leaving a during the setup may have counted, so the count starts again here.
  exits = 0;
  // The events are sent by hand with the reason Qt gives when a window loses or regains
  // activation. The focus itself stays on a, so the move to b at the end is a real exit and counts
  // 1.
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&a, &away);
  QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&a, &back);
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(enters, 1);
  b.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(exits, 1);
}

// A box with no item chosen shows its text as plainly as a chosen item: the
// meteorology box at start reads "自动筛选" and must not look disabled.
TEST(ComboBox, TextShownWithoutAnItemLooksLikeAChosenItem) {
  QWidget parent;
  ComboBox shown("Shown", {"自动筛选", "指定稳定度"}, false, &parent);
  ComboBox chosen("Chosen", {"自动筛选", "指定稳定度"}, false, &parent);
  // Equal sizes are needed for the image comparison at the end, since images of different size are
  // never equal.
  for (ComboBox* c : {&shown, &chosen}) c->resize(160, 24);
  shown.SetItemIndex(-1);
  shown.setPlaceholderText("自动筛选");
  chosen.SetItemIndex(0);
  EXPECT_EQ(shown.Text(), chosen.Text());
  // Equal text alone would not reveal a paler colour, so the drawn pixels are compared. grab()
  // renders the boxes without showing a window.
  EXPECT_TRUE(shown.grab().toImage() == chosen.grab().toImage()) << "drawn alike";
}

// Opening a box's own list is not leaving the box, also the first time, when
// the list takes the focus as an ordinary focus move; leaving the box for
// another control afterwards is.
TEST(ComboBox, OpeningItsListDoesNotRunExit) {
  for (bool editable : {true, false}) {
    QWidget form;
    ComboBox box("Box", {"点源", "面源", "体源"}, editable, &form);
    Edit other("Other", &form);
    other.move(0, 60);
    int exits = 0;
    box.OnExit = [&] { ++exits; };
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    box.setFocus(Qt::MouseFocusReason);
    for (int opening = 1; opening <= 2; ++opening) {
      box.showPopup();
      QApplication::processEvents();
      EXPECT_TRUE(box.view()->isVisible())
          << "opening " << opening << (editable ? " editable" : "");
      EXPECT_EQ(exits, 0) << "opening " << opening << (editable ? " editable" : "");
      box.hidePopup();
      QApplication::processEvents();
    }
    other.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(exits, 1) << (editable ? "editable" : "");
  }
}

}  // namespace
}  // namespace fe::ui
