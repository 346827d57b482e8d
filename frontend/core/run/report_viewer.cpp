#include "run/report_viewer.h"

#include "platform/files.h"
#include "run/report_reader.h"
#include "text/gbk.h"

namespace fe {

std::optional<std::vector<std::string>> ReportViewerLines(const std::string& path) {
  // A file past the bounds of a report is no model's report; loaded, it
  // would hold the form for seconds and take hundreds of megabytes.
  const FileRead file = ReadWholeFile(path, kReportByteLimit);
  if (!file || !ReportWithinLimits(file.Bytes)) return std::nullopt;
  const std::string text = GbkToUtf8(file.Bytes);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace fe
