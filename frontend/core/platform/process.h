#pragma once
// Starting helper programs without a shell: the arguments go to the program
// as they are, so no file name can change what is run.
#include <string>
#include <vector>

namespace fe {

// Full path of a program found in an absolute folder of PATH (empty and
// relative entries are passed over), or "" when there is none.
std::string FindInPath(const std::string& program);

// Runs argv[0] (found in PATH) and waits; returns its exit status, or -1 when
// it could not be started or did not exit normally.
int RunAndWait(const std::vector<std::string>& argv);

// Starts argv[0] (found in PATH) without waiting and without leaving a zombie.
// Returns false when the program cannot be found.
bool StartDetached(const std::vector<std::string>& argv);

}  // namespace fe
