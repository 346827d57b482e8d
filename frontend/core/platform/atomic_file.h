#pragma once
// Writing a whole file so that it is either all there or not at all: the new
// bytes go to a new file beside the target, which then takes the target's
// place in one rename. A failure on the way leaves an existing file as it was
// and no part of the new one behind.
#include <string>
#include <string_view>

namespace fe {

struct FileWriteResult {
  bool Ok = false;
  std::string Reason;  // the system's reason for a failure (strerror text); empty on success
  explicit operator bool() const { return Ok; }
};

// Writes `bytes` as the file `path`, replacing a file of that name. A file
// that is replaced keeps its access rights; a new one gets the usual rights
// of a created file (0666 less the umask).
FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace fe
