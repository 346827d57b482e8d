#include "platform/file_in_use.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fe {

bool IsFileInUse(const std::string& fileName) {
  struct stat st {};
  if (::stat(fileName.c_str(), &st) != 0) return errno != ENOENT && errno != ENOTDIR;
  if (!S_ISREG(st.st_mode)) return true;
  if ((st.st_mode & S_IWUSR) == 0) return true;
  int fd = ::open(fileName.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return true;
  bool inUse = false;
  // A record lock of another process (queried through an open-file-description
  // lock so that closing our descriptor drops no lock of this process).
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK) inUse = true;
  // A whole-file lock of another program.
  if (!inUse) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) inUse = true;
    else ::flock(fd, LOCK_UN);
  }
  ::close(fd);
  return inUse;
}

}  // namespace fe
