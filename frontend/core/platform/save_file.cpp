/*
 * Takes a user's save through a chain of gates, each with its own outcome: consent to replace, a
 * check that the target can be used, then the write. The caller supplies the wording and a
 * function that makes the bytes. That function runs only after the gates have passed, so a
 * declined or refused save costs no work.
 */
#include "platform/save_file.h"

#include "platform/files.h"

namespace fe {

std::string SaveFailedMessage(const std::string& fileName, const std::string& reason) {
  return "无法写入文件“" + fileName + "”：" + reason;
}

SaveOutcome SaveToFile(Dialogs& dialogs, const std::string& path, bool askOverwrite,
    const SaveWording& wording, const std::function<std::string()>& bytes,
    const std::function<void(bool)>& wait) {
  auto fail = [&](const std::string& reason) {
    dialogs.Message(wording.Failed(reason), wording.FailedCaption, Buttons::Ok, Icon::Error);
    return SaveOutcome::Failed;
  };
  if (askOverwrite && FileExists(path) && !IsFolder(path) &&
      dialogs.Message(kOverwriteQuestion, kOverwriteCaption, Buttons::YesNo, Icon::Warning) !=
          Answer::Yes)
    return SaveOutcome::Declined;
  const FileUseCheck use = CheckFileUse(path);
  if (use.Use == FileUse::InUse) {
    dialogs.ShowMessage(wording.InUse);
    return SaveOutcome::Refused;
  }
  if (use.Use == FileUse::Unusable) return fail(use.Reason);
  // Declared outside the block so that the wait scope ends, and the cursor is restored, before an
  // error box opens.
  FileResult written;
  {
    // The wait cursor goes back also when making the bytes throws.
    struct WaitScope {
      const std::function<void(bool)>& wait;
      explicit WaitScope(const std::function<void(bool)>& w) : wait(w) {
        // An empty std::function throws when called, and the default argument is an empty one.
        if (wait) wait(true);
      }
      ~WaitScope() {
        if (wait) wait(false);
      }
    } scope(wait);
    written = WriteFileAtomically(path, bytes());
  }
  if (!written) return fail(written.Reason);
  return SaveOutcome::Saved;
}

}  // namespace fe
