#pragma once
// Another process that holds a file locked for writing until released: a
// record lock (fcntl) or a whole-file lock (flock).
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fe::testing {

class OtherProcessLock {
 public:
  enum Kind { Record, WholeFile };

  // Returns once the other process holds the lock (Held() tells whether it could start).
  OtherProcessLock(const std::string& path, Kind kind) {
    if (::pipe(ready_) != 0 || ::pipe(release_) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      int fd = ::open(path.c_str(), O_RDWR);
      if (kind == Record) {
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        ::fcntl(fd, F_SETLK, &l);
      } else {
        ::flock(fd, LOCK_EX);
      }
      char c = 1;
      (void)!::write(ready_[1], &c, 1);
      (void)!::read(release_[0], &c, 1);
      ::_exit(0);
    }
    char c;
    held_ = child_ > 0 && ::read(ready_[0], &c, 1) == 1;
  }
  ~OtherProcessLock() { Release(); }
  bool Held() const { return held_; }

  // Ends the other process, and with it the lock.
  void Release() {
    if (child_ > 0) {
      char c = 1;
      (void)!::write(release_[1], &c, 1);
      int status;
      ::waitpid(child_, &status, 0);
      child_ = -1;
    }
    for (int* fd : {&ready_[0], &ready_[1], &release_[0], &release_[1]}) {
      if (*fd >= 0) ::close(*fd);
      *fd = -1;
    }
    held_ = false;
  }

 private:
  int ready_[2] = {-1, -1}, release_[2] = {-1, -1};
  pid_t child_ = -1;
  bool held_ = false;
};

}  // namespace fe::testing
