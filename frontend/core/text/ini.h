// INI text as the project file uses it: "[section]" lines and "key=value"
// lines, kept in the order in which they were first read or written.
//
// The text is handled as bytes in the GBK code page. A GBK character is a lead
// byte 0x81..0xFE followed by a trail byte, and a trail byte may be "[", "\",
// "]" or a Latin letter; those bytes are part of the character and are never
// taken as syntax or case-folded. Section and key names match without regard
// to the case of (single-byte) Latin letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fe {

// Equality of two GBK byte strings, ignoring the case of Latin letters that
// stand as characters of their own.
bool IniNamesEqual(std::string_view a, std::string_view b);

class IniFile {
 public:
  IniFile() = default;

  // Reads INI text (LF or CR LF line ends). Lines that are neither a section
  // nor a key line (no "=") and ";" comments are skipped; keys before the
  // first section belong to no section and are dropped. A section that
  // appears twice is one section; of a key that appears twice the first
  // value counts.
  static IniFile Parse(std::string_view bytes);
  // The text: CR LF after every line, no blank lines, no byte-order mark.
  std::string Serialize() const;

  // The value exactly as it stands after the "=" (nothing trimmed, so that
  // texts with leading or trailing blanks come back as they were written).
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  // Writes a key: a new section goes after the last one, a new key after the
  // last key of its section, an existing key keeps its place and gets the new
  // value. Line breaks inside a value would split the line, so each CR or LF
  // is written as a blank.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::string ReadString(
      std::string_view section, std::string_view key, std::string_view def) const;
  // Decimal digits with an optional leading sign (blanks around allowed);
  // anything else, or a value outside 32 bits, gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // True when the value is an integer other than 0; the default when it is
  // no integer.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Set(section, key, value);
  }
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  // Sections and keys stand in vectors in the file's order; beside each
  // vector a hash index from the name with its Latin letters folded (the
  // form in which IniNamesEqual compares) to the position, so that reading
  // and writing a file take time in proportion to its size.
  using NameIndex = std::unordered_map<std::string, size_t>;
  struct Entry {
    std::string key, value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    NameIndex keys;
    Entry* Find(std::string_view key);
    const Entry* Find(std::string_view key) const;
    // Appends a key not yet in the section.
    void Add(std::string key, std::string value);
  };
  Section* FindSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;
  // Appends a section not yet in the file.
  Section& AddSection(std::string name);
  std::vector<Section> sections_;
  NameIndex sectionIndex_;
};

// Reads an integer in the form IniFile::ReadInteger accepts.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace fe
