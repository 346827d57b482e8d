#pragma once
// Every message box and file dialog of the program goes through this
// interface: the program shows real dialogs, tests answer from a script.
#include <optional>
#include <string>

namespace fe {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { None, Information, Question, Warning, Error };

struct FileDialogRequest {
  std::string Title;
  std::string Filter;      // e.g. "项目文件 (*.tvmd)"
  std::string InitialDir;  // folder shown first
  std::string FileName;    // name proposed
};

// What a save dialog with several filter items answers: the name, and the
// item it was chosen under (from 1, in the filter's order).
struct SaveFileChoice {
  std::string FileName;
  int FilterIndex = 1;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with the given caption and buttons; returns the button chosen
  // (Cancel, or No for Yes/No, when the box is closed otherwise).
  virtual Answer Message(const std::string& text, const std::string& caption, Buttons buttons,
      Icon icon = Icon::None) = 0;
  // The chosen file name, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
  // A save dialog whose filter item decides what is written. Dialogs that
  // cannot tell the item answer the first one.
  virtual std::optional<SaveFileChoice> SaveFileWithFilter(const FileDialogRequest& request) {
    std::optional<std::string> name = SaveFile(request);
    if (!name) return std::nullopt;
    return SaveFileChoice{*name, 1};
  }

  // The plain message with an OK button under the application's title.
  void ShowMessage(const std::string& text) { Message(text, kApplicationTitle, Buttons::Ok); }

  static constexpr const char* kApplicationTitle = "Tolvan3Model";
};

}  // namespace fe
