#pragma once
// The folders of the program, all fixed relative to its executable.
#include <string>

namespace fe {

// Full path of the running executable.
std::string ExecutablePath();
// Its folder, with a trailing "/". Tests may put another folder in its place,
// so that their debug log and project folder stay apart.
std::string ExecutableDir();
void SetExecutableDirForTesting(const std::string& dir);

}  // namespace fe
