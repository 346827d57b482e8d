#include "qt_dialogs.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>

#include "widgets/qt_text.h"

namespace fe::ui {

namespace {

// A question that only its buttons answer: no Escape, no close button, no
// closing by the window manager. Escape on a Yes/No question used to answer
// No, which drops an unsaved project without the user having chosen to.
class QuestionBox : public QMessageBox {
 public:
  QuestionBox(QWidget* owner, bool buttonsOnly) : QMessageBox(owner), buttonsOnly_(buttonsOnly) {
    if (buttonsOnly_)
      setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                     ~Qt::WindowCloseButtonHint);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (buttonsOnly_ && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (buttonsOnly_ && !clickedButton()) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool buttonsOnly_;
};

}  // namespace

Answer QtDialogs::Message(
    const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
  // A Yes/No question has no answer but its two buttons; a box with Cancel
  // keeps Escape and the close button as Cancel, an OK box as OK.
  QuestionBox box(owner_, buttons == Buttons::YesNo);
  box.setWindowTitle(Q(caption));
  box.setText(Q(text));
  switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::None: break;
  }
  QMessageBox::StandardButtons set = QMessageBox::Ok;
  switch (buttons) {
    case Buttons::Ok: set = QMessageBox::Ok; break;
    case Buttons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel:
      set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
  }
  box.setStandardButtons(set);
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
  }
}

namespace {

// What a file dialog opens on: the proposed name in the initial folder; with
// no folder the name alone, which the dialog looks for in the current folder.
QString DialogStart(const FileDialogRequest& r) {
  if (r.InitialDir.empty()) return Q(r.FileName);
  QString start = Q(r.InitialDir);
  if (!r.FileName.empty()) start += "/" + Q(r.FileName);
  return start;
}

}  // namespace

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& r) {
  const QString dir = DialogStart(r);
  QString name = QFileDialog::getOpenFileName(owner_, Q(r.Title), dir, Q(r.Filter));
  if (name.isEmpty()) return std::nullopt;
  return S(name);
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& r) {
  const QString dir = DialogStart(r);
  // The program asks its own overwrite question after appending the extension.
  QString name = QFileDialog::getSaveFileName(
      owner_, Q(r.Title), dir, Q(r.Filter), nullptr, QFileDialog::DontConfirmOverwrite);
  if (name.isEmpty()) return std::nullopt;
  return S(name);
}

std::optional<SaveFileChoice> QtDialogs::SaveFileWithFilter(const FileDialogRequest& r) {
  const QString dir = DialogStart(r);
  const QString filter = Q(r.Filter);
  QString selected;
  QString name = QFileDialog::getSaveFileName(
      owner_, Q(r.Title), dir, filter, &selected, QFileDialog::DontConfirmOverwrite);
  if (name.isEmpty()) return std::nullopt;
  const int index = static_cast<int>(filter.split(";;").indexOf(selected));
  return SaveFileChoice{S(name), index < 0 ? 1 : index + 1};
}

}  // namespace fe::ui
