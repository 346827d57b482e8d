/*
 * Carries a grid export from the file dialog to the written file, together with the rules for
 * names and filters it needs. RunSaveCommand converts the pipe filter for the dialog, settles the
 * extension of the chosen name and gives SaveToFile a callback that builds the bytes. The
 * ExportKind selects extension, filter and builder alike, so a new kind must be handled in each of
 * those choices.
 */
#include "export/save_command.h"

#include <vector>

#include "export/grid_export.h"
#include "platform/file_name.h"
#include "text/latin.h"

namespace fe {

const char* ExportExtension(ExportKind kind) {
  return kind == ExportKind::Worksheet ? ".xls" : ".txt";
}

const char* ExportFilter(ExportKind kind) {
  return kind == ExportKind::Worksheet ? kWorksheetFilter : kTextTableFilter;
}

std::string QtDialogFilter(const std::string& pipeFilter) {
  std::vector<std::string> parts;
  for (size_t pos = 0;;) {
    const size_t bar = pipeFilter.find('|', pos);
    parts.push_back(
        pipeFilter.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos));
    // The last part is stored before the loop ends, so the text after the final bar is kept: "a|b"
    // gives two parts.
    if (bar == std::string::npos) break;
    pos = bar + 1;
  }
  std::string out;
  // Parts are taken in pairs; a last description without a pattern is dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    const std::string& description = parts[i];
    const std::string& pattern = parts[i + 1];
    if (!out.empty()) out += ";;";
    out += description;
    if (description.find("(" + pattern + ")") == std::string::npos) out += " (" + pattern + ")";
  }
  return out;
}

std::string WithExportExtension(const std::string& fileName, ExportKind kind) {
  const std::string extension = ExportExtension(kind);
  // For a name shorter than the extension the unsigned subtraction below would wrap around.
  if (fileName.size() >= extension.size()) {
    if (LowerLatin(fileName.substr(fileName.size() - extension.size())) == extension)
      return fileName;
  }
  return fileName + extension;
}

std::string DefaultExportName(const std::string& start, const char* suffix, ExportKind kind) {
  return FileNamePart(start + suffix) + ExportExtension(kind);
}

std::optional<std::string> RunSaveCommand(Dialogs& dialogs, const Table& grid, ExportKind kind,
    const std::string& defaultName, const std::function<void(bool)>& wait) {
  const FileDialogRequest request{"另存为", QtDialogFilter(ExportFilter(kind)), "", defaultName};
  const std::optional<std::string> chosen = dialogs.SaveFile(request);
  if (!chosen) return std::nullopt;
  // Settled before saving, so that the failure message and the returned name both speak of the
  // file really written.
  const std::string fileName = WithExportExtension(*chosen, kind);
  const SaveWording wording{kFileInUseRefusal,
      [&fileName](const std::string& reason) { return SaveFailedMessage(fileName, reason); }};
  const bool text = kind == ExportKind::TextTable;
  // The callbacks refer to local variables of this function, so they are valid only until it
  // returns.
  const SaveOutcome outcome = SaveToFile(
      dialogs, fileName, true, wording,
      [&] { return text ? GridToTextBytes(grid) : GridToXlsBytes(grid); },
      text ? wait : std::function<void(bool)>());
  if (outcome != SaveOutcome::Saved) return std::nullopt;
  return fileName;
}

}  // namespace fe
