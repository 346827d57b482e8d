/*
 * Parses INI bytes into sections and entries held in file order, and writes them back from the
 * same vectors. Lookups go through hash indexes keyed by the folded name, so every insertion has
 * to go through AddSection or Section::Add to keep index and vector in step. The typed readers and
 * writers all pass through Get and Set. Scans that look for a bracket or change case step over
 * two-byte characters as a unit.
 */
#include "text/ini.h"

#include <charconv>
#include <climits>

namespace fe {
namespace {

bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

char FoldLatin(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// GBK trail bytes start at 0x40, so a blank or tab is never half of a character and trimming byte
// by byte cannot split one.
std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Position of the first "]" that is a character of its own, or npos.
size_t FindClosingBracket(std::string_view s, size_t from) {
  for (size_t i = from; i < s.size(); ++i) {
    // A lead byte at the very end has no partner and is treated as a single byte, which also keeps
    // the index inside the text.
    if (IsLead(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) {
      ++i;  // the trail byte belongs to the character
      continue;
    }
    if (s[i] == ']') return i;
  }
  return std::string_view::npos;
}

// The name as IniNamesEqual compares it: Latin letters that stand as
// characters of their own in upper case, two-byte characters unchanged. Two
// names are equal exactly when their folded forms are.
std::string FoldName(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    // Folding a trail byte would turn one character into another: 0x81 0x61 would become 0x81
    // 0x41, and two different names would share an index key.
    if (IsLead(static_cast<unsigned char>(out[i])) && i + 1 < out.size()) {
      ++i;
      continue;
    }
    out[i] = FoldLatin(out[i]);
  }
  return out;
}

// CR and LF are each replaced, so a CR LF pair leaves two blanks and the length stays the same.
std::string OneLine(std::string_view v) {
  std::string out(v);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

// Must agree with FoldName, which the indexes use in its place. Folding never changes the length,
// so names of different sizes cannot match.
bool IniNamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (IsLead(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      // A two-byte character matches only itself, byte for byte.
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    if (FoldLatin(a[i]) != FoldLatin(b[i])) return false;
  }
  return true;
}

std::optional<int> ParseIniInteger(std::string_view text) {
  std::string_view t = Trim(text);
  // from_chars accepts a minus sign but no plus, so the plus is removed first.
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  long long v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The end pointer check rejects trailing text such as "12px", which from_chars alone would read
  // as 12.
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  if (v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile ini;
  Section* current = nullptr;
  size_t pos = 0;
  // The bound is inclusive because a last line without a line feed moves pos to size + 1, which
  // ends the loop. Text that ends in a line feed yields one more empty line, which is skipped.
  while (pos <= bytes.size()) {
    size_t nl = bytes.find('\n', pos);
    std::string_view line =
        bytes.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = (nl == std::string_view::npos) ? bytes.size() + 1 : nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::string_view t = Trim(line);
    if (t.empty() || t[0] == ';') continue;
    if (t[0] == '[') {
      // Text after the closing bracket is ignored. Without a bracket the rest of the line is the
      // name, so "[abc" opens section "abc".
      size_t close = FindClosingBracket(t, 1);
      std::string_view name =
          Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
      // Adding a section may move the vector's elements, so current is set anew at each header and
      // no older Section pointer is used afterwards.
      current = ini.FindSection(name);
      if (!current) current = &ini.AddSection(std::string(name));
      continue;
    }
    size_t eq = line.find('=');  // "=" (0x3D) is never a GBK trail byte
    if (eq == std::string_view::npos || !current) continue;
    std::string_view key = Trim(line.substr(0, eq));
    if (key.empty()) continue;
    // The key is trimmed but the value is taken from the raw line: "a = b" stores key "a" and
    // value " b".
    if (!current->Find(key)) current->Add(std::string(key), std::string(line.substr(eq + 1)));
  }
  return ini;
}

// Comments and skipped lines are not stored by Parse, so they do not reappear here.
std::string IniFile::Serialize() const {
  std::string out;
  for (const Section& s : sections_) {
    out += '[';
    out += s.name;
    out += "]\r\n";
    for (const Entry& e : s.entries) {
      out += e.key;
      out += '=';
      out += e.value;
      out += "\r\n";
    }
  }
  return out;
}

// The returned pointer lasts only until the next Add, which may reallocate entries.
IniFile::Entry* IniFile::Section::Find(std::string_view key) {
  auto it = keys.find(FoldName(key));
  return it == keys.end() ? nullptr : &entries[it->second];
}

const IniFile::Entry* IniFile::Section::Find(std::string_view key) const {
  auto it = keys.find(FoldName(key));
  return it == keys.end() ? nullptr : &entries[it->second];
}

void IniFile::Section::Add(std::string key, std::string value) {
  // The index entry is made before the push, while entries.size() is still the position the new
  // entry will take and key has not been moved from.
  keys.emplace(FoldName(key), entries.size());
  entries.push_back(Entry{std::move(key), std::move(value)});
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
  auto it = sectionIndex_.find(FoldName(name));
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  auto it = sectionIndex_.find(FoldName(name));
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section& IniFile::AddSection(std::string name) {
  sectionIndex_.emplace(FoldName(name), sections_.size());
  sections_.push_back(Section{std::move(name), {}, {}});
  return sections_.back();
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

// An existing key with nothing after its "=" gives an empty string, which differs from the nullopt
// of an absent section or key.
std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const Section* s = FindSection(section);
  if (!s) return std::nullopt;
  const Entry* e = s->Find(key);
  if (!e) return std::nullopt;
  return e->value;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  Section* s = FindSection(section);
  if (!s) s = &AddSection(OneLine(section));
  // Only the value is replaced, so the key keeps its first spelling even when the caller's differs
  // in case.
  if (Entry* e = s->Find(key)) {
    e->value = OneLine(value);
    return;
  }
  s->Add(OneLine(key), OneLine(value));
}

std::string IniFile::ReadString(
    std::string_view section, std::string_view key, std::string_view def) const {
  auto v = Get(section, key);
  return v ? *v : std::string(def);
}

// The default covers both an absent key and a value that does not parse.
int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  auto v = Get(section, key);
  if (!v) return def;
  return ParseIniInteger(*v).value_or(def);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // The default travels as 1 or 0, so a text such as "yes" fails to parse and returns it
  // unchanged.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  Set(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  Set(section, key, value ? "1" : "0");
}

}  // namespace fe
