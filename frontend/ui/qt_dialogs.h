/*
 * Each call blocks until the user answers; a cancelled file dialog gives an empty optional.
 */
#pragma once
// The real message boxes and file dialogs of the program.
#include <QWidget>

#include "platform/dialogs.h"

namespace fe::ui {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* owner = nullptr) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }
  Answer Message(
      const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  // The filter index counts from 1 and falls back to 1.
  std::optional<SaveFileChoice> SaveFileWithFilter(const FileDialogRequest& request) override;

 private:
  // Not owned: it must stay alive while set; null gives parentless dialogs.
  QWidget* owner_;
};

}  // namespace fe::ui
