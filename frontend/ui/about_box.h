#pragma once
// The About box: created at start, hidden, shown without being modal.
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
};

}  // namespace fe::ui
