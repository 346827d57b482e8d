#pragma once
// Every fixed path of the program, all relative to its executable: the one
// place that names the program's folders and files.
#include <string>

namespace fe {

// Full path of the running executable.
std::string ExecutablePath();
// Its folder, with a trailing "/". Tests may put another folder in its place,
// so that their debug log and project folder stay apart.
std::string ExecutableDir();
void SetExecutableDirForTesting(const std::string& dir);

// The model's folder beside the executable and the files exchanged with the
// model there; the result folder below it keeps a copy of every report and
// answers file. Folders end in "/".
// The names of the files in the model folder, for a model folder elsewhere too.
inline constexpr const char* kModelProgramName = "TOLVAN3";
inline constexpr const char* kAnswersFileName = "TOLVAN3.Inp";
inline constexpr const char* kReportFileName = "TOLVAN.OUT";
inline constexpr const char* kResultFolderName = "result/";

std::string ModelDir();          // ExecutableDir() + "TOLVAN3/"
std::string ModelProgramPath();  // the model program "TOLVAN3" in the model folder
std::string AnswersFilePath();   // "TOLVAN3.Inp" in the model folder
std::string ReportFilePath();    // "TOLVAN.OUT" in the model folder
std::string ResultDir();         // "result/" in the model folder

// The other files and folders beside the executable.
std::string ProjectFolder();  // "save/": where project files are offered first
std::string ManualPath();     // the user manual "Tolvan3Model  用户手册.chm"
std::string DebugLogPath();   // "debug.log"

}  // namespace fe
