#include "platform/files.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fe {

namespace {

FileResult Done() { return {true, {}}; }
FileResult Failure(int error) { return {false, SystemReason(error)}; }

// Writes all of `bytes`, again after an interrupted or partial write; false
// with errno set otherwise.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Closes `fd`; when `result` is still Ok, a failing close (a delayed write
// error) becomes the result.
void CloseInto(int fd, FileResult& result) {
  if (::close(fd) != 0 && result.Ok) result = Failure(errno);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The name that the symbolic links starting at `path` lead to in the end:
// the path itself when it is no link, the name a link leads to when nothing
// is there yet.
FileResult FinalName(const std::string& path, std::string& name) {
  name = path;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT ? Done() : Failure(errno);
    if (!S_ISLNK(st.st_mode)) return Done();
    if (hops == 40) return Failure(ELOOP);  // the system's own bound on a chain of links
    std::string target(256, '\0');
    for (;;) {
      const ssize_t n = ::readlink(name.c_str(), target.data(), target.size());
      if (n < 0) return Failure(errno);
      if (static_cast<size_t>(n) < target.size()) {
        target.resize(static_cast<size_t>(n));
        break;
      }
      target.resize(target.size() * 2);
    }
    if (target.empty()) return Failure(ENOENT);
    name = target.front() == '/' ? target : FolderOf(name) + target;
  }
}

// A new file of a short name of its own in `folder` (so that it fits however
// long the target's name is), created for this write alone; -1 with errno
// set when none can be made.
int CreateTemporary(const std::string& folder, std::string& name) {
  static std::mt19937_64 random{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string tail = ".tolvan3-";
    for (int i = 0; i < 8; ++i) tail += kLetters[random() % (sizeof kLetters - 1)];
    name = folder + tail + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::string SystemReason(int error) {
  // The C library translates its texts by the messages of a locale; one of
  // our own, so that neither the program's locale nor its number formats
  // change.
  static const locale_t chinese = ::newlocale(LC_ALL_MASK, "zh_CN.UTF-8", static_cast<locale_t>(0));
  if (chinese != static_cast<locale_t>(0)) return ::strerror_l(error, chinese);
  return std::strerror(error);
}

void IgnoreFileSizeSignal() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

bool NameExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  std::string folder(4096, '\0');
  while (::getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) return path;
    folder.resize(folder.size() * 2);
  }
  folder.resize(std::strlen(folder.c_str()));
  return folder + (folder.back() == '/' ? "" : "/") + path;
}

FileResult LookUpName(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 && errno != ENOENT) return Failure(errno);
  return Done();
}

FileUseCheck CheckFileUse(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // No file of that name: also when a name on the way is a file.
    if (errno == ENOENT || errno == ENOTDIR) return {FileUse::Absent, {}};
    return {FileUse::Unusable, SystemReason(errno)};
  }
  if (S_ISDIR(st.st_mode)) return {FileUse::Unusable, SystemReason(EISDIR)};
  if (!S_ISREG(st.st_mode)) return {FileUse::InUse, {}};
  // The read-only attribute: the owner's write bit, so also when running as root.
  if ((st.st_mode & S_IWUSR) == 0) return {FileUse::InUse, {}};
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {FileUse::InUse, {}};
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
  return {inUse ? FileUse::InUse : FileUse::Free, {}};
}

bool IsFileInUse(const std::string& path) { return CheckFileUse(path).Use == FileUse::InUse; }

FileRead ReadWholeFile(const std::string& path, std::size_t bound) {
  FileRead r;
  auto kindOf = [&r, bound](const struct stat& st) {
    if (S_ISDIR(st.st_mode)) r.Status = ReadStatus::Folder;
    else if (!S_ISREG(st.st_mode)) r.Status = ReadStatus::NotRegularFile;
    else if (static_cast<unsigned long long>(st.st_size) > bound) r.Status = ReadStatus::TooLarge;
    else return true;
    return false;
  };
  // Looked at before it is opened, so that no device is opened at all, and
  // again once it is open, in case the name was changed in between.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    r.Reason = SystemReason(errno);
    return r;
  }
  if (!kindOf(st)) return r;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    r.Status = ReadStatus::CannotOpen;
    r.Reason = SystemReason(errno);
    return r;
  }
  if (::fstat(fd, &st) != 0) {
    r.Status = ReadStatus::Failed;
    r.Reason = SystemReason(errno);
  } else if (kindOf(st)) {
    r.Bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.Status = ReadStatus::Failed;
        r.Reason = SystemReason(errno);
        break;
      }
      if (n == 0) {
        r.Status = ReadStatus::Ok;
        break;
      }
      if (static_cast<size_t>(n) > bound - r.Bytes.size()) {  // grew past the bound while read
        r.Status = ReadStatus::TooLarge;
        break;
      }
      r.Bytes.append(buf, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  if (!r) r.Bytes.clear();
  return r;
}

namespace {

FileResult WriteThroughTemporary(
    const std::string& path, std::string_view bytes, bool forceToDisk) {
  std::string target;
  if (FileResult r = FinalName(path, target); !r) return r;
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return Failure(EISDIR);

  std::string temporary;
  const int fd = CreateTemporary(FolderOf(target), temporary);
  if (fd < 0) return Failure(errno);
  // Forced, the bytes are on the disk before the new file takes the old one's
  // place, so that a crash right after the rename cannot leave an empty file.
  FileResult result = Done();
  if (!WriteAll(fd, bytes) || (forceToDisk && ::fsync(fd) != 0) ||
      (replacing && ::fchmod(fd, old.st_mode & 07777) != 0))
    result = Failure(errno);
  CloseInto(fd, result);
  if (result && ::rename(temporary.c_str(), target.c_str()) != 0) result = Failure(errno);
  if (!result) ::unlink(temporary.c_str());
  return result;
}

}  // namespace

FileResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  return WriteThroughTemporary(path, bytes, true);
}

FileResult WriteFileWhole(const std::string& path, std::string_view bytes) {
  return WriteThroughTemporary(path, bytes, false);
}

FileResult CopyFile(const std::string& from, const std::string& to) {
  const FileRead file = ReadWholeFile(from);
  if (file.Status == ReadStatus::Folder) return Failure(EISDIR);
  if (!file) return file.Reason.empty() ? Failure(EINVAL) : FileResult{false, file.Reason};
  return WriteFileAtomically(to, file.Bytes);
}

FileResult AppendLocked(const std::string& path, std::string_view bytes, bool recreate) {
  const int fd = recreate ? ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
                          : ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return Failure(errno);
  FileResult result = Done();
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &lock) != 0 || ::lseek(fd, 0, SEEK_END) < 0 || !WriteAll(fd, bytes))
    result = Failure(errno);
  CloseInto(fd, result);
  return result;
}

FileResult CreateFolders(const std::string& path) {
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (!folder.empty() && ::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
      return Failure(errno);
    if (end == std::string::npos) break;
  }
  return IsFolder(path) ? Done() : Failure(ENOTDIR);
}

FileResult RemoveRegularFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Done();
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failure(errno);
  return Done();
}

FileResult RemoveName(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Done() : Failure(errno);
  if (S_ISDIR(st.st_mode)) return Failure(EISDIR);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failure(errno);
  return Done();
}

FileResult ChangeFolder(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Failure(errno);
  if (!S_ISDIR(st.st_mode)) return Failure(ENOTDIR);
  if (::chdir(path.c_str()) != 0) return Failure(errno);
  return Done();
}

}  // namespace fe
