/*
 * Maintains the file type association by mapping a small tree of class keys onto two files below
 * the data folder: a MIME package that binds the extension, and a desktop entry that holds
 * command, icon and MIME types. RegisterFileType and UnregisterFileType work through the
 * ClassRegistry interface alone, and both first read who owns the extension, since that decides
 * which keys they touch. FreedesktopAssociation keeps no copy of the entry in memory: a change to
 * a command or icon loads it from disk, alters its part and writes the whole entry back.
 */
#include "platform/association.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/files.h"
#include "platform/process.h"
#include "text/latin.h"

namespace fe {

std::string OpenCommand(const std::string& exePath) { return "\"" + exePath + "\" \"%1\""; }

std::string IconValue(const std::string& exePath) { return exePath + ",0"; }

void RegisterFileType(ClassRegistry& registry, const std::string& exePath) {
  const std::string ownCommandKey = std::string(kFileClass) + kOpenVerbKey + kCommandSubkey;
  std::string bound = registry.ReadDefault(kExtensionKey);
  // An empty value means that no class owns the extension. When it is already ours it is written
  // again, so registering twice ends in the same state.
  if (bound.empty() || bound == kFileClass) {
    registry.WriteDefault(kExtensionKey, kFileClass);
  } else {
    // The extension belongs to another class: it keeps it and gains our verb.
    registry.WriteDefault(bound + kOpenVerbKey + kCommandSubkey, OpenCommand(exePath));
  }
  registry.WriteDefault(ownCommandKey, OpenCommand(exePath));
  registry.WriteDefault(kIconKey, IconValue(exePath));
  registry.NotifyAssociationChanged();
}

void UnregisterFileType(ClassRegistry& registry) {
  // Read before anything is deleted, because the branches below depend on who owns the extension.
  std::string bound = registry.ReadDefault(kExtensionKey);
  if (bound == kFileClass) {
    registry.DeleteDefault(kExtensionKey);
    registry.DeleteKey(kFileClass);
  } else if (!bound.empty()) {
    // The other class loses only the added verb; its binding to the extension is left alone.
    registry.DeleteKey(bound + kOpenVerbKey);
  }
  // With no binding at all there is no association of ours to remove.
  registry.NotifyAssociationChanged();
}

// ---------------------------------------------------------------------------

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Escapes a value for a desktop entry string: backslash, line feed, tab and
// carriage return, the escapes UnescapeDesktopString reads, so that a value
// read from an entry is written back on one line as it was.
std::string EscapeDesktopString(const std::string& s) {
  std::string out;
  for (char c : s) {
    // The backslash itself must be doubled, or a path holding a backslash followed by "n" would be
    // read back as a line feed.
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

// A backslash before a character without a special meaning gives that character, and a single
// backslash at the very end is kept as it is.
std::string UnescapeDesktopString(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char n = s[++i];
      out += n == 's' ? ' ' : n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The executable's path out of an open command "\"<path>\" \"%1\"".
std::string PathOfCommand(const std::string& command) {
  const std::string tail = "\" \"%1\"";
  // The tail has 6 characters, so the least size of 8 leaves room for the opening quote and one
  // character of path; an empty path is refused.
  if (command.size() < 2 + tail.size() || command[0] != '"' || !EndsWith(command, tail))
    throw AssociationError("无法识别的打开命令：" + command);
  return command.substr(1, command.size() - 1 - tail.size());
}

void WriteFileOrThrow(const std::string& path, const std::string& content) {
  const size_t slash = path.rfind('/');
  // A slash at position 0 means the file lies directly in the root folder, so there is no folder
  // to create.
  if (slash != std::string::npos && slash > 0) CreateFolders(path.substr(0, slash));
  if (FileResult written = WriteFileAtomically(path, content); !written)
    throw AssociationError("无法写入文件：" + path + "（" + written.Reason + "）");
}

// The lines of a file, without their line ends; none when it cannot be read.
std::vector<std::string> LinesOf(const std::string& path) {
  std::vector<std::string> lines;
  const FileRead file = ReadWholeFile(path);
  if (!file) return lines;
  std::stringstream in(file.Bytes);
  for (std::string line; std::getline(in, line);) {
    // getline removes only the line feed, so the carriage return of a CR LF line end is taken off
    // here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

// This is the first of two layers of escaping; WriteEntry adds the second with
// EscapeDesktopString. One backslash in the path becomes two here and four in the file. Reading
// undoes them in the opposite order: ReadEntry removes the string escapes, then ReadDefault the
// quoting.
std::string DesktopExecFor(const std::string& exePath) {
  for (char c : exePath)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      throw AssociationError("程序路径含有控制字符，无法关联：" + exePath);
  // Inside the double quotes of an Exec value, '"', '`', '$' and '\' are
  // escaped by a backslash; '%' is written twice (field codes).
  std::string quoted = "\"";
  for (char c : exePath) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  // The field code stands outside the quotes, and ReadDefault relies on exactly this ending to
  // find where the path stops.
  quoted += "\" %f";
  return quoted;
}

FreedesktopAssociation::FreedesktopAssociation(
    std::string dataHome, std::vector<std::string> systemDataDirs)
    : dataHome_(std::move(dataHome)), systemDataDirs_(std::move(systemDataDirs)) {}

FreedesktopAssociation FreedesktopAssociation::ForCurrentUser() {
  std::string home;
  // A variable that is set but empty counts as not set.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) home = x;
  else if (const char* h = std::getenv("HOME"); h && *h) home = std::string(h) + "/.local/share";
  else home = "/tmp";
  std::vector<std::string> dirs;
  std::string list = "/usr/local/share:/usr/share";
  if (const char* d = std::getenv("XDG_DATA_DIRS"); d && *d) list = d;
  std::stringstream ss(list);
  for (std::string dir; std::getline(ss, dir, ':');)
    if (!dir.empty()) dirs.push_back(dir);
  return FreedesktopAssociation(home, dirs);
}

std::string FreedesktopAssociation::MimePackagePath() const {
  return dataHome_ + "/mime/packages/Tolvan3Model.xml";
}

std::string FreedesktopAssociation::DesktopEntryPath() const {
  return dataHome_ + "/applications/Tolvan3Model.desktop";
}

std::string FreedesktopAssociation::MimeTypeOfClass(const std::string& className) const {
  // Class names other than our own are already MIME types, as ClaimedType returns them, and pass
  // through unchanged.
  return className == kFileClass ? kMimeType : className;
}

// The type that another package binds *.tvmd to, "" when none.
std::string FreedesktopAssociation::ClaimedType() const {
  // The user's folder comes first, so a claim found there wins over one in the system folders.
  std::vector<std::string> dirs{dataHome_};
  dirs.insert(dirs.end(), systemDataDirs_.begin(), systemDataDirs_.end());
  for (const auto& dir : dirs) {
    for (const std::string& line : LinesOf(dir + "/mime/globs2")) {
      if (line.empty() || line[0] == '#') continue;
      // weight:type:glob[:flags]
      size_t a = line.find(':');
      size_t b = a == std::string::npos ? a : line.find(':', a + 1);
      if (b == std::string::npos) continue;
      std::string type = line.substr(a + 1, b - a - 1);
      std::string glob = line.substr(b + 1);
      // Cuts off optional flags: "50:text/x-foo:*.tvmd:cs" gives the type "text/x-foo" and the
      // glob "*.tvmd". Without flags find returns npos and the whole glob stays.
      glob = glob.substr(0, glob.find(':'));
      // Our own type is passed over, so that an earlier registration of this program is not taken
      // for another owner.
      if (LowerLatin(glob) == "*.tvmd" && type != kMimeType) return type;
    }
  }
  return "";
}

std::string FreedesktopAssociation::ReadDefault(const std::string& key) {
  if (key == kExtensionKey) {
    // The presence of our package file alone decides, before any claim by another package is
    // looked at.
    if (FileExists(MimePackagePath())) return kFileClass;
    return ClaimedType();
  }
  Entry entry;
  if (!ReadEntry(entry)) return "";
  // The entry stores the bare path; the index is put back so that the value matches what IconValue
  // produced.
  if (key == kIconKey) return entry.Icon.empty() ? "" : entry.Icon + ",0";
  const std::string verb = std::string(kOpenVerbKey) + kCommandSubkey;
  if (EndsWith(key, verb)) {
    std::string cls = key.substr(0, key.size() - verb.size());
    // One entry with a single Exec serves every class, so a class has a command only if its MIME
    // type is listed in the entry.
    if (!entry.MimeTypes.count(MimeTypeOfClass(cls))) return "";
    // Back from the Exec value to the open command.
    std::string exec = entry.Exec;
    if (exec.size() < 5 || exec[0] != '"' || !EndsWith(exec, "\" %f")) return "";
    std::string path;
    // The bound stops before the closing quote of the 4-character tail, and it also keeps the look
    // at the next character inside the string.
    for (size_t i = 1; i + 4 < exec.size(); ++i) {
      if (exec[i] == '\\' && i + 1 < exec.size() - 4) path += exec[++i];
      else if (exec[i] == '%' && exec[i + 1] == '%') path += exec[i++];
      else path += exec[i];
    }
    return OpenCommand(path);
  }
  return "";
}

bool FreedesktopAssociation::ReadEntry(Entry& entry) const {
  // On false the caller's Entry is left untouched, which WriteDefault uses to start from an empty
  // one.
  if (!IsRegularFile(DesktopEntryPath())) return false;
  for (const std::string& line : LinesOf(DesktopEntryPath())) {
    if (line.rfind("Exec=", 0) == 0) entry.Exec = UnescapeDesktopString(line.substr(5));
    else if (line.rfind("Icon=", 0) == 0) entry.Icon = UnescapeDesktopString(line.substr(5));
    else if (line.rfind("MimeType=", 0) == 0) {
      std::stringstream ss(line.substr(9));
      for (std::string t; std::getline(ss, t, ';');)
        if (!t.empty()) entry.MimeTypes.insert(t);
    }
  }
  return true;
}

void FreedesktopAssociation::WriteEntry(const Entry& entry) const {
  std::string types;
  // Each type is followed by a semicolon, the last one too; the set keeps them sorted and free of
  // duplicates.
  for (const auto& t : entry.MimeTypes) types += t + ";";
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Tolvan3Model\n"
      "Comment=Open with Tolvan3Model\n"
      "Comment[zh_CN]=用 Tolvan3Model 打开\n"
      "Exec=" +
      EscapeDesktopString(entry.Exec) + "\n";
  if (!entry.Icon.empty()) text += "Icon=" + EscapeDesktopString(entry.Icon) + "\n";
  text += "MimeType=" + types + "\nTerminal=false\nNoDisplay=true\n";
  WriteFileOrThrow(DesktopEntryPath(), text);
}

void FreedesktopAssociation::StoreEntryOrRemove(const Entry& entry) const {
  // An entry that no longer lists a type serves no class, so the file goes instead of being
  // written empty.
  if (entry.MimeTypes.empty()) {
    RemoveRegularFile(DesktopEntryPath());
  } else {
    try {
      WriteEntry(entry);
    } catch (const AssociationError&) {
      // Removal leaves what it cannot delete, without a message.
    }
  }
}

void FreedesktopAssociation::WriteDefault(const std::string& key, const std::string& value) {
  if (key == kExtensionKey) {
    // Only our own class can be bound, because the package written below always names our MIME
    // type.
    if (value != kFileClass) throw AssociationError("不能把 .tvmd 关联到其他类型：" + value);
    WriteFileOrThrow(MimePackagePath(),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"" +
            std::string(kMimeType) +
            "\">\n"
            "    <comment>Tolvan3Model project</comment>\n"
            "    <comment xml:lang=\"zh_CN\">Tolvan3Model 项目文件</comment>\n"
            "    <glob pattern=\"*.tvmd\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n");
    return;
  }
  Entry entry;
  // The result is not needed: without an existing file the fields stay empty and WriteEntry
  // creates the entry.
  ReadEntry(entry);
  if (key == kIconKey) {
    // Icon 0 of the executable: the desktop entry names the program itself.
    std::string icon = value;
    if (EndsWith(icon, ",0")) icon.resize(icon.size() - 2);
    entry.Icon = icon;
    // Gives an entry made by the icon key alone a command to run. An Exec already there is kept,
    // as happens in RegisterFileType, which writes the command before the icon.
    if (entry.Exec.empty()) entry.Exec = DesktopExecFor(icon);
    entry.MimeTypes.insert(kMimeType);
    WriteEntry(entry);
    return;
  }
  const std::string verb = std::string(kOpenVerbKey) + kCommandSubkey;
  if (EndsWith(key, verb)) {
    std::string cls = key.substr(0, key.size() - verb.size());
    if (cls.empty()) throw AssociationError("无效的键：" + key);
    // The command is taken apart and quoted anew, since an Exec value has its own escapes and uses
    // %f in place of %1. A value not in the form OpenCommand gives throws here, before the file is
    // touched.
    entry.Exec = DesktopExecFor(PathOfCommand(value));
    entry.MimeTypes.insert(MimeTypeOfClass(cls));
    WriteEntry(entry);
    return;
  }
  throw AssociationError("无效的键：" + key);
}

void FreedesktopAssociation::DeleteDefault(const std::string& key) {
  if (key == kExtensionKey) {
    // The extension's binding is a file of its own, so deleting its value means removing that
    // file; other keys are ignored.
    RemoveRegularFile(MimePackagePath());
  }
}

void FreedesktopAssociation::DeleteKey(const std::string& key) {
  Entry entry;
  if (!ReadEntry(entry)) return;
  if (key == kFileClass) {
    entry.MimeTypes.erase(kMimeType);
    // Exec stays, because other classes still listed in the entry use the same command.
    entry.Icon.clear();
  } else if (EndsWith(key, kOpenVerbKey)) {
    std::string cls = key.substr(0, key.size() - std::string(kOpenVerbKey).size());
    if (cls == kFileClass) entry.MimeTypes.erase(kMimeType);
    else entry.MimeTypes.erase(cls);
  } else {
    // Any other key, the icon key included, leaves the entry as it is on disk.
    return;
  }
  StoreEntryOrRemove(entry);
}

void FreedesktopAssociation::NotifyAssociationChanged() {
  // Refresh the desktop's caches when their tools are installed.
  if (FileExists(dataHome_ + "/mime") && !FindInPath("update-mime-database").empty())
    RunAndWait({"update-mime-database", dataHome_ + "/mime"});
  if (FileExists(dataHome_ + "/applications") && !FindInPath("update-desktop-database").empty())
    RunAndWait({"update-desktop-database", dataHome_ + "/applications"});
}

}  // namespace fe
