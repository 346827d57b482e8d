#pragma once
// Dialogs answered from a script, for tests: every message and file dialog
// shown is recorded in order, and the answers are taken from queues.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace fe {

class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    std::string Kind;  // "message", "open" or "save"
    std::string Text;  // message text, or the dialog's title
    std::string Caption;
    Buttons ButtonSet = Buttons::Ok;
    FileDialogRequest Request;  // a file dialog's whole request
  };

  Answer Message(const std::string& text, const std::string& caption, Buttons buttons,
      Icon icon = Icon::None) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  // Recorded as "save"; the name from FileNames, the item from FilterIndexes
  // (the first item when none is queued).
  std::optional<SaveFileChoice> SaveFileWithFilter(const FileDialogRequest& request) override;

  // Answers to give, in order. A message with no answer queued gets what
  // closing the box gives: Ok for an OK box, No for Yes/No, else Cancel; a
  // file dialog with none queued is cancelled.
  std::deque<Answer> Answers;
  std::deque<std::optional<std::string>> FileNames;
  std::deque<int> FilterIndexes;

  std::vector<Shown> History;
  // The texts of the messages shown, in order.
  std::vector<std::string> MessageTexts() const;
  void Clear() { History.clear(); }
  // Called with each message when shown (before it is answered).
  std::function<void(const Shown&)> OnShown;

 private:
  std::optional<std::string> FileDialog(const char* kind, const FileDialogRequest& request);
};

}  // namespace fe
