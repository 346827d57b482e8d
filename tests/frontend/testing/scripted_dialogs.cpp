/*
 * Answers the program's dialogs from queues instead of showing them. Each call first adds its
 * entry to History, then calls OnShown, and only then looks at its queue, so OnShown can still
 * queue the answer to the very dialog it is told of. The file dialogs share FileDialog for this.
 */
#include "testing/scripted_dialogs.h"

namespace fe {

Answer ScriptedDialogs::Message(
    const std::string& text, const std::string& caption, Buttons buttons, Icon) {
  History.push_back({"message", text, caption, buttons, {}});
  if (OnShown) OnShown(History.back());
  if (!Answers.empty()) {
    Answer a = Answers.front();
    Answers.pop_front();
    return a;
  }
  // Closing the box unanswered: OK for a plain message, No where there is no Cancel.
  if (buttons == Buttons::Ok) return Answer::Ok;
  return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

std::optional<std::string> ScriptedDialogs::FileDialog(
    const char* kind, const FileDialogRequest& request) {
  History.push_back({kind, request.Title, request.Filter, Buttons::Ok, request});
  if (OnShown) OnShown(History.back());
  if (FileNames.empty()) return std::nullopt;
  // A queued nullopt cancels this one dialog, just as an empty queue does.
  auto name = FileNames.front();
  FileNames.pop_front();
  return name;
}

std::optional<std::string> ScriptedDialogs::OpenFile(const FileDialogRequest& request) {
  return FileDialog("open", request);
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileDialogRequest& request) {
  return FileDialog("save", request);
}

std::optional<SaveFileChoice> ScriptedDialogs::SaveFileWithFilter(
    const FileDialogRequest& request) {
  std::optional<std::string> name = FileDialog("save", request);
  int index = 1;
  // The index is taken even when the name says cancelled, so FilterIndexes stays in step with the
  // calls. The first item is 1, not 0.
  if (!FilterIndexes.empty()) {
    index = FilterIndexes.front();
    FilterIndexes.pop_front();
  }
  if (!name) return std::nullopt;
  return SaveFileChoice{*name, index};
}

std::vector<std::string> ScriptedDialogs::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& s : History)
    if (s.Kind == "message") texts.push_back(s.Text);
  return texts;
}

}  // namespace fe
