#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fe {
namespace {

FileWriteResult Failure(int error) { return {false, std::strerror(error)}; }

// Creates the new file beside `path`, named after the target and this
// process; -1 with errno set when it cannot be made (also when something of
// that name is already there: it is not ours to remove).
int CreateSibling(const std::string& path, std::string& siblingName) {
  siblingName = path + ".saving~" + std::to_string(::getpid());
  return ::open(siblingName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) return Failure(EISDIR);

  std::string sibling;
  const int fd = CreateSibling(path, sibling);
  if (fd < 0) return Failure(errno);
  // The bytes are on the disk before the new file takes the old one's place,
  // so that a crash right after the rename cannot leave an empty file.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::stat(path.c_str(), &target) == 0 &&
      ::chmod(sibling.c_str(), target.st_mode & 07777) != 0) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(sibling.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(sibling.c_str());
    return Failure(error);
  }
  return {true, {}};
}

}  // namespace fe
