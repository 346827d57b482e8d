#pragma once
// The one sequence of every save to a file the user chose (the project, a
// picture of the chart, a grid's export): the overwrite question, the
// refusal of a file in use, the write that is either complete or not done,
// and the message of a failure with the system's reason.
#include <functional>
#include <string>

#include "platform/dialogs.h"

namespace fe {

inline constexpr const char* kOverwriteQuestion = " 文件已经存在，是否覆盖？";
inline constexpr const char* kOverwriteCaption = "提示";
inline constexpr const char* kFileInUseRefusal = " 文件正在被编辑，不能覆盖!";

// What one kind of save tells the user.
struct SaveWording {
  std::string InUse;  // shown (OK, the application's title) when the file is held
  // The text of the error box from the system's reason.
  std::function<std::string(const std::string& reason)> Failed;
  std::string FailedCaption = Dialogs::kApplicationTitle;
};

// "无法写入文件“<name>”：<reason>", the failure text of the pictures and exports.
std::string SaveFailedMessage(const std::string& fileName, const std::string& reason);

enum class SaveOutcome {
  Saved,
  Declined,  // the overwrite question was not answered Yes
  Refused,   // the file is in use
  Failed,    // it cannot be replaced or written: the error box was shown
};

// 1. With `askOverwrite`, a file of that name (not a folder): the question
//    " 文件已经存在，是否覆盖？" under "提示", warning icon, Yes/No; anything
//    but Yes: Declined.
// 2. A file in use (CheckFileUse): the wording's refusal, Refused; a folder or
//    a name that cannot be looked up: the error box with the reason, Failed.
// 3. The bytes written with WriteFileAtomically (through a symbolic link to
//    the file it names); `wait(true)` before the bytes are made and
//    `wait(false)` after, whatever happens. A failure: the error box with the
//    reason, the old file whole, nothing of the new one left; Failed.
SaveOutcome SaveToFile(Dialogs& dialogs, const std::string& path, bool askOverwrite,
    const SaveWording& wording, const std::function<std::string()>& bytes,
    const std::function<void(bool)>& wait = {});

}  // namespace fe
