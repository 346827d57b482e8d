#pragma once
// Every file operation of the front end: looking names up, reading a whole
// file, copying, removing, writing a file so that it is either all there or
// not at all, and appending to a log. Each failure comes back with the
// system's reason, in the user's language where the system has a translation
// of it. A new file operation belongs here.
#include <cstddef>
#include <string>
#include <string_view>

namespace fe {

// What a file operation did: done, or the system's reason why not.
struct FileResult {
  bool Ok = false;
  std::string Reason;  // empty on success
  explicit operator bool() const { return Ok; }
};

// The system's text for an error number, in Simplified Chinese when the C
// library has a translation (the locale zh_CN.UTF-8 and the library's own
// message catalogue), else as the system gives it in English.
std::string SystemReason(int error);

// Writes past the process's file-size limit then fail with "file too large"
// like any other failed write, instead of ending the program. Called once at
// the start; children started by the program get the signal's default back.
void IgnoreFileSizeSignal();

// --- Names -----------------------------------------------------------------

// Something of that name is there: a file, a folder, or a symbolic link, also
// one that leads nowhere.
bool NameExists(const std::string& path);
// A file or folder the name leads to (through symbolic links).
bool FileExists(const std::string& path);
// A regular file the name leads to.
bool IsRegularFile(const std::string& path);
// A folder the name leads to.
bool IsFolder(const std::string& path);
// The path from the root of the file system: a relative path is joined to
// the current folder as it is now, so that it names the same file after the
// current folder changes (every model run changes it). Unchanged when it is
// already absolute or the current folder cannot be told.
std::string AbsolutePath(const std::string& path);
// Ok when the name can be looked up, whether or not anything of that name is
// there; else the reason (a name too long, a folder on the way that may not
// be searched, too many links).
FileResult LookUpName(const std::string& path);

// Whether the file may be replaced now.
enum class FileUse {
  Absent,    // no file of that name
  Free,      // a file nobody holds, which the user may write
  InUse,     // held open (locked) by another program, read-only, or not to be written by the user
  Unusable,  // a folder, or the name cannot be looked up: see the reason
};
struct FileUseCheck {
  FileUse Use = FileUse::Absent;
  std::string Reason;  // for Unusable
};
// An open attempt, not a lock: the answer may change as soon as it returns.
FileUseCheck CheckFileUse(const std::string& path);
// True only for FileUse::InUse: false when no file of that name exists; a
// folder or a name that cannot be looked up is not "in use" (CheckFileUse
// gives the reason).
bool IsFileInUse(const std::string& path);

// --- Reading -----------------------------------------------------------------

enum class ReadStatus {
  Ok,
  CannotOpen,      // no such file, no right to read it (Reason)
  Folder,          // the name is a folder
  NotRegularFile,  // a pipe, a device, a socket: never read, it might not end
  TooLarge,        // larger than the reader's bound
  Failed,          // reading stopped with an error (Reason)
};
struct FileRead {
  ReadStatus Status = ReadStatus::CannotOpen;
  std::string Bytes;   // the whole file when Ok
  std::string Reason;  // the system's reason for CannotOpen and Failed
  explicit operator bool() const { return Status == ReadStatus::Ok; }
};
inline constexpr std::size_t kNoSizeBound = static_cast<std::size_t>(-1);
// The whole of a regular file, at most `bound` bytes. Opening never waits
// (a pipe without a writer, a device), and only a regular file is read.
FileRead ReadWholeFile(const std::string& path, std::size_t bound = kNoSizeBound);

// --- Writing -------------------------------------------------------------------

// Writes `bytes` as the file `path`, replacing a file of that name: the bytes
// go to a new file of a short name of its own beside the target, are forced
// to the disk, and the new file then takes the target's place in one rename.
// A symbolic link is written through: the file it leads to is replaced, and
// the link stays. A failure on the way leaves an existing file as it was and
// no part of the new one behind. A file that is replaced keeps its access
// rights; a new one gets the usual rights of a created file (0666 less the
// umask).
FileResult WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same, complete or not at all, but not forced to the disk: for the files
// of a model run that the program makes again at every run (the answers and
// the kept copies), where waiting for the disk three times a run would cost
// more than the model itself.
FileResult WriteFileWhole(const std::string& path, std::string_view bytes);

// Copies the regular file `from` as `to`, written as WriteFileAtomically
// writes: complete or not at all.
FileResult CopyFile(const std::string& from, const std::string& to);

// Appends `bytes` after the last byte of the file, with other writers kept
// out (a record lock) while it writes. With `recreate` the file is made
// empty first (created when missing); without it only an existing file is
// written to.
FileResult AppendLocked(const std::string& path, std::string_view bytes, bool recreate);

// Creates the folder and those above it that are missing.
FileResult CreateFolders(const std::string& path);

// --- Removing and the current folder ------------------------------------------------

// Removes a regular file of that name (a folder, a link or a device is left
// alone). Ok also when nothing of that name is there.
FileResult RemoveRegularFile(const std::string& path);
// Removes whatever of that name is not a folder (a file, a link, a pipe).
// Ok also when nothing of that name is there.
FileResult RemoveName(const std::string& path);
// Makes the folder the process's current folder.
FileResult ChangeFolder(const std::string& path);

}  // namespace fe
