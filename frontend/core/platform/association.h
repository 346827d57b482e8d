#pragma once
// The file-type association of project files (*.tvmd).
//
// The association is kept as a small tree of classes and keys, each with a
// default value, as the program's registration logic expects:
//   ".tvmd"                                             the class the extension belongs to
//   "<class>\shell\Open with Tolvan3Model\command"      the open command of a class
//   "Tolvan3Model\DefaultIcon"                          the icon of the program's class
// FreedesktopAssociation maps that tree onto the desktop's databases: a
// shared-mime-info package for *.tvmd and a .desktop entry under the user's
// data folder.
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fe {

inline constexpr const char* kFileClass = "Tolvan3Model";
inline constexpr const char* kExtensionKey = ".tvmd";
inline constexpr const char* kOpenVerbKey = "\\shell\\Open with Tolvan3Model";
inline constexpr const char* kCommandSubkey = "\\command";
inline constexpr const char* kIconKey = "Tolvan3Model\\DefaultIcon";

// A value that cannot be written.
class AssociationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ClassRegistry {
 public:
  virtual ~ClassRegistry() = default;
  // The default value of a key; "" when the key or its value is missing.
  virtual std::string ReadDefault(const std::string& key) = 0;
  // Writes the default value of a key, creating it; throws AssociationError.
  virtual void WriteDefault(const std::string& key, const std::string& value) = 0;
  // Deletes the default value of a key, the key itself stays. Failures are silent.
  virtual void DeleteDefault(const std::string& key) = 0;
  // Deletes a key with everything below it. Failures are silent.
  virtual void DeleteKey(const std::string& key) = 0;
  // Tells the desktop that file associations changed.
  virtual void NotifyAssociationChanged() = 0;
};

// The open command: the executable's full path and %1, each in double quotes.
std::string OpenCommand(const std::string& exePath);
// The icon value: icon 0 of the executable.
std::string IconValue(const std::string& exePath);

// Binds *.tvmd to the program's class unless it belongs to another class, in
// which case that class gets the verb "Open with Tolvan3Model"; the program's
// class gets its command and icon either way.
void RegisterFileType(ClassRegistry& registry, const std::string& exePath);
// Removes what RegisterFileType wrote.
void UnregisterFileType(ClassRegistry& registry);

// The association in the desktop's databases below a data folder.
class FreedesktopAssociation : public ClassRegistry {
 public:
  // dataHome: the user's data folder (XDG_DATA_HOME); systemDataDirs: the
  // folders searched for types that already claim *.tvmd (XDG_DATA_DIRS).
  FreedesktopAssociation(std::string dataHome, std::vector<std::string> systemDataDirs);
  // The folders of the current user's environment.
  static FreedesktopAssociation ForCurrentUser();

  std::string ReadDefault(const std::string& key) override;
  void WriteDefault(const std::string& key, const std::string& value) override;
  void DeleteDefault(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void NotifyAssociationChanged() override;

  static constexpr const char* kMimeType = "application/x-tolvan3model";
  std::string MimePackagePath() const;
  std::string DesktopEntryPath() const;

 private:
  struct Entry {
    std::string Exec;
    std::string Icon;
    std::set<std::string> MimeTypes;
  };
  bool ReadEntry(Entry& entry) const;
  void WriteEntry(const Entry& entry) const;
  void StoreEntryOrRemove(const Entry& entry) const;
  std::string MimeTypeOfClass(const std::string& className) const;
  std::string ClaimedType() const;

  std::string dataHome_;
  std::vector<std::string> systemDataDirs_;
};

// The Exec value of a desktop entry that runs the program on one file.
std::string DesktopExecFor(const std::string& exePath);

}  // namespace fe
