#include "widgets/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace fe::ui {

// --- Edit -----------------------------------------------------------------

Edit::Edit(const QString& name, QWidget* parent) : QLineEdit(parent) {
  setObjectName(name);
  // textChanged also fires when code sets the text, so OnChange runs for program changes as well
  // as typing.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

// The handler can swallow a key by setting it to the null character. Only that is checked: another
// replacement character has no effect, and the original event goes on to the line edit. Keys
// without text, such as the arrows, bypass the handler.
void Edit::keyPressEvent(QKeyEvent* event) {
  if (OnKeyPress && !event->text().isEmpty()) {
    QChar key = event->text().at(0);
    OnKeyPress(key);
    if (key.isNull()) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

// Entering and leaving a control within the form; a window that loses and
// regains the activation (a message box, another program) or a popup menu
// does not count, so a handler that shows a message does not run again.
static bool MovesWithinTheForm(const QFocusEvent* event) {
  return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

void Edit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (OnEnter && MovesWithinTheForm(event)) OnEnter();
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (OnExit && MovesWithinTheForm(event)) OnExit();
}

// --- RadioButton ------------------------------------------------------------

RadioButton::RadioButton(const QString& name, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
  setObjectName(name);
  connect(this, &QAbstractButton::clicked, this, [this] {
    // The flag is copied and cleared before the handler runs, so it cannot carry over into a later
    // click.
    const bool checks = clickChecks_;
    clickChecks_ = false;
    if (checks && OnClick) OnClick();
  });
}

// Qt calls this during a click, before it emits clicked, so the state before the click can still
// be read. A click on a button that is already checked leaves the flag false, and OnClick does not
// run.
void RadioButton::nextCheckState() {
  clickChecks_ = !isChecked();
  QRadioButton::nextCheckState();
}

// Checking from code acts like a user's click and runs OnClick once, because setChecked does not
// emit clicked. Unchecking, or setting the state the button already has, runs nothing.
void RadioButton::SetChecked(bool checked) {
  if (checked) {
    if (isChecked()) return;
    setChecked(true);
    if (OnClick) OnClick();
  } else if (isChecked()) {
    // An exclusive group keeps its last checked button; leave the group for
    // a moment so that no button is left checked.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
  }
}

// --- CheckGroup ---------------------------------------------------------------

CheckGroup::CheckGroup(
    const QString& name, const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
  setObjectName(name);
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* box = new QCheckBox(items[i], this);
    box->setObjectName(name + "_" + QString::number(i));
    layout->addWidget(box);
    items_.push_back(box);
    connect(box, &QAbstractButton::clicked, this, [this, i] {
      if (OnChange) OnChange(i);
    });
  }
}

bool CheckGroup::Checked(int index) const { return items_.at(index)->isChecked(); }

// The handler is called by hand because the boxes are connected to clicked, which setChecked does
// not emit. An unchanged state returns early and stays silent.
void CheckGroup::SetChecked(int index, bool checked) {
  QCheckBox* box = items_.at(index);
  if (box->isChecked() == checked) return;
  box->setChecked(checked);
  if (OnChange) OnChange(index);
}

// --- ComboBox -----------------------------------------------------------------

ComboBox::ComboBox(const QString& name, const QStringList& items, bool editable, QWidget* parent)
    : QComboBox(parent) {
  setObjectName(name);
  setEditable(editable);
  addItems(items);
  // Qt selects the first item when items are added to an empty box; this puts the box back to no
  // choice.
  setCurrentIndex(-1);
  // The text shown while no item is chosen is the box's value, not a hint:
  // it is drawn in the colour of a chosen item.
  if (!editable) {
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      p.setBrush(group, QPalette::PlaceholderText, p.brush(group, QPalette::ButtonText));
    setPalette(p);
  }
  // Only the user's actions run the change handler.
  connect(this, &QComboBox::activated, this, [this] {
    if (OnChange) OnChange();
  });
  if (editable) {
    // Typed text is compared with the items exactly: completion must not
    // turn "no2" into the item "NO2".
    if (completer()) completer()->setCaseSensitivity(Qt::CaseSensitive);
    // textEdited reports typing only, so SetText on an editable box does not run OnChange.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
      if (OnChange) OnChange();
    });
  }
}

// Counterpart of SetText: a fixed list with no chosen item gives back the placeholder, which is
// where SetText keeps a text that is not in the list.
std::string ComboBox::Text() const {
  if (isEditable()) return S(lineEdit()->text());
  if (currentIndex() < 0) return S(placeholderText());
  return S(currentText());
}

// For a fixed list of "A" and "B", setting "C" clears the choice and stores "C" as the
// placeholder, and Text() then returns "C". The search is exact and case-sensitive, so "a" is not
// taken for "A". OnChange does not run on either path.
void ComboBox::SetText(const std::string& text) {
  QString t = Q(text);
  if (isEditable()) {
    lineEdit()->setText(t);
    return;
  }
  int i = findText(t);
  if (i >= 0) {
    setCurrentIndex(i);
  } else {
    setCurrentIndex(-1);
    setPlaceholderText(t);
  }
}

// The first time the list of a box opens, the list takes the focus as an
// ordinary focus move (later openings report it as a popup's): the focus
// going into the box's own list does not leave the box. Running OnExit there
// hid the in-cell boxes, and their list with them, on the first click of the
// arrow.
void ComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  const QWidget* next = QApplication::focusWidget();
  const bool intoOwnList =
      next && view() && next->window() == view()->window() && next->window() != window();
  if (OnExit && MovesWithinTheForm(event) && !intoOwnList) OnExit();
}

// --- PageControl ------------------------------------------------------------------

PageControl::PageControl(const QString& name, QWidget* parent) : QTabWidget(parent) {
  setObjectName(name);
}

// The page belongs to the tab widget, which deletes it; callers only put controls on it.
QWidget* PageControl::AddPage(const QString& name, const QString& caption) {
  auto* page = new QWidget(this);
  page->setObjectName(name);
  addTab(page, caption);
  return page;
}

RadioGroup::RadioGroup(
    const QString& name, const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
  setObjectName(name);
  auto* layout = new QVBoxLayout(this);
  // Narrow side margins leave the items' captions the room of the box.
  QMargins margins = layout->contentsMargins();
  layout->setContentsMargins(4, margins.top(), 4, margins.bottom());
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    b->setObjectName(name + "_" + QString::number(i));
    layout->addWidget(b);
    items_.push_back(b);
    connect(b, &QAbstractButton::clicked, this, [this] {
      if (OnClick) OnClick();
    });
  }
  layout->addStretch();
}

int RadioGroup::ItemIndex() const {
  for (int i = 0; i < items_.size(); ++i)
    if (items_[i]->isChecked()) return i;
  return -1;
}

// An index outside the list clears the choice, and OnClick runs for that too. Only the index that
// ItemIndex already reports returns silently.
void RadioGroup::SetItemIndex(int index) {
  if (index == ItemIndex()) return;
  if (index >= 0 && index < items_.size()) {
    items_[index]->setChecked(true);
  } else {
    for (auto* b : items_) {
      // An exclusive button refuses to be unchecked, so each one leaves the exclusion while it is
      // cleared.
      b->setAutoExclusive(false);
      b->setChecked(false);
      b->setAutoExclusive(true);
    }
  }
  if (OnClick) OnClick();
}

Memo::Memo(const QString& name, QWidget* parent) : QPlainTextEdit(parent) { setObjectName(name); }

QStringList Memo::Lines() const {
  QString t = toPlainText();
  // Splitting an empty text would give one empty line; an empty memo has to give no lines.
  if (t.isEmpty()) return {};
  return t.split('\n');
}

void Memo::SetLines(const QStringList& lines) { setPlainText(lines.join('\n')); }

}  // namespace fe::ui
