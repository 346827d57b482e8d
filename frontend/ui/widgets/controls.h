#pragma once
// Qt widgets with the control behaviour the form relies on: a change made by
// program code runs the same handler as a change made by the user, except
// for combo boxes, whose item index and text can be set quietly. The string
// grid has a file of its own (string_grid.h).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVector>
#include <functional>
#include <string>

#include "widgets/qt_text.h"

namespace fe::ui {

// A one-line edit. OnChange runs whenever the text changes, typed or set by
// code (not when it is set to the text it already holds). OnKeyPress sees
// every typed character before it reaches the text and may drop it by
// setting it to 0; keys that give no character are not shown to it.
class Edit : public QLineEdit {
  Q_OBJECT
 public:
  Edit(const QString& name, QWidget* parent);
  std::string Text() const { return S(text()); }
  void SetText(const std::string& t) { setText(Q(t)); }

  std::function<void()> OnChange, OnEnter, OnExit;
  std::function<void(QChar& key)> OnKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// A radio button. OnClick runs when the user checks it by a click (or the
// keyboard) and when code checks it, each time only while it was unchecked.
class RadioButton : public QRadioButton {
  Q_OBJECT
 public:
  RadioButton(const QString& name, const QString& caption, QWidget* parent);
  bool Checked() const { return isChecked(); }
  // Checking runs OnClick when the state changes; unchecking is quiet and
  // also works for the last checked button of its group.
  void SetChecked(bool checked);
  std::function<void()> OnClick;

 protected:
  // Notes whether the user's click checks the button; a click on the button
  // that is already checked changes nothing and runs no handler.
  void nextCheckState() override;

 private:
  bool clickChecks_ = false;
};

// A group box of check items. OnChange(index) runs whenever an item's state
// changes, by the user or by code.
class CheckGroup : public QGroupBox {
  Q_OBJECT
 public:
  CheckGroup(
      const QString& name, const QString& caption, const QStringList& items, QWidget* parent);
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  int Count() const { return static_cast<int>(items_.size()); }
  QCheckBox* Item(int index) const { return items_.at(index); }
  std::function<void(int index)> OnChange;

 private:
  QVector<QCheckBox*> items_;
};

// A combo box. OnChange runs when the user picks an item or types; setting
// the item index or the text from code runs nothing. OnExit runs when it
// loses the focus.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  ComboBox(const QString& name, const QStringList& items, bool editable, QWidget* parent);
  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index) { setCurrentIndex(index); }
  // The text shown: the edit's text, the selected item, or with no item the
  // text shown in its place.
  std::string Text() const;
  void SetText(const std::string& text);
  std::function<void()> OnChange, OnExit;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

// A page control whose pages can be chosen by index.
class PageControl : public QTabWidget {
  Q_OBJECT
 public:
  PageControl(const QString& name, QWidget* parent);
  int ActivePageIndex() const { return currentIndex(); }
  void SetActivePageIndex(int index) { setCurrentIndex(index); }
  // Adds a page as a plain widget for absolutely placed children.
  QWidget* AddPage(const QString& name, const QString& caption);
};

// A group box of radio items with one item index (-1: none). OnClick runs
// when the user picks an item and when code sets another index.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(
      const QString& name, const QString& caption, const QStringList& items, QWidget* parent);
  int ItemIndex() const;
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(items_.size()); }
  std::function<void()> OnClick;

 private:
  QVector<QRadioButton*> items_;
};

// A multi-line text box; Lines are its text split at the line ends.
class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  Memo(const QString& name, QWidget* parent);
  QStringList Lines() const;
  void SetLines(const QStringList& lines);
};

}  // namespace fe::ui
