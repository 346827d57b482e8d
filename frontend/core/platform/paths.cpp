/*
 * Joins fixed names to the folder from ExecutableDir(), which is worked out again at each call.
 * The override is the only state kept, so setting it moves all paths asked for later, except
 * ExecutablePath().
 */
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace fe {

namespace {
std::string& DirOverride() {
  static std::string dir;
  return dir;
}
}  // namespace

std::string ExecutablePath() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

std::string ExecutableDir() {
  if (!DirOverride().empty()) return DirOverride();
  std::string dir = std::filesystem::path(ExecutablePath()).parent_path().string();
  // The folder is empty when the link could not be read; paths then start at the current folder.
  return dir.empty() ? std::string("./") : dir + "/";
}

void SetExecutableDirForTesting(const std::string& dir) {
  // "/tmp/a" is stored as "/tmp/a/"; an empty dir ends the override.
  DirOverride() = dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

std::string ModelDir() { return ExecutableDir() + "TOLVAN3/"; }
std::string ModelProgramPath() { return ModelDir() + kModelProgramName; }
std::string AnswersFilePath() { return ModelDir() + kAnswersFileName; }
std::string ReportFilePath() { return ModelDir() + kReportFileName; }
std::string ResultDir() { return ModelDir() + kResultFolderName; }

std::string ProjectFolder() { return ExecutableDir() + "save/"; }
std::string ManualPath() { return ExecutableDir() + "Tolvan3Model  用户手册.chm"; }
std::string DebugLogPath() { return ExecutableDir() + "debug.log"; }

}  // namespace fe
