#pragma once
// The About box: created at start, hidden, shown without being modal,
// centred on the screen (not over the main form) each time it appears.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fe::ui {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
  void FormShow();
  void OKButtonClick();

  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Copyright;
  QLineEdit* Comments;
  QPushButton* OKButton;

 protected:
  void showEvent(QShowEvent* event) override;

 public:
  void setVisible(bool visible) override;
};

}  // namespace fe::ui
