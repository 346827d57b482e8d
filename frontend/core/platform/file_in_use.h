#pragma once
#include <string>

namespace fe {

// False when no file of that name exists. True when it exists but cannot be
// opened for reading and writing, is not writable by its owner's permission
// bit (the read-only attribute; so also when running as root), or is locked
// by another process. An open attempt, not a lock: the answer may change as
// soon as it returns.
bool IsFileInUse(const std::string& fileName);

}  // namespace fe
