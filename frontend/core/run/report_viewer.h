#pragma once
// The lines of a kept report as the report viewer shows them.
#include <optional>
#include <string>
#include <vector>

namespace fe {

// The file's lines, UTF-8 (the report is ASCII but for the run title, which
// is GBK), split at CR LF, LF or CR; a line end at the end of the file adds
// no empty line. Nothing when the file cannot be read or is past the bounds
// of a report (the viewer stays empty then).
std::optional<std::vector<std::string>> ReportViewerLines(const std::string& path);

}  // namespace fe
