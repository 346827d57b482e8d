/*
 * Builds the paths of a pair's kept report and answers, which share one stem and differ only in
 * extension; the folder is prefixed as given, so it must already end in a separator.
 */
#include "run/kept_copy.h"

#include "platform/file_name.h"

namespace fe {

std::string KeptCopyStem(const std::string& sourceName, const std::string& pollutantName) {
  return FileNamePart(sourceName) + "_" + FileNamePart(pollutantName);
}

std::string KeptReportPath(
    const std::string& resultDir, const std::string& sourceName, const std::string& pollutantName) {
  return resultDir + KeptCopyStem(sourceName, pollutantName) + ".out";
}

std::string KeptAnswersPath(
    const std::string& resultDir, const std::string& sourceName, const std::string& pollutantName) {
  return resultDir + KeptCopyStem(sourceName, pollutantName) + ".inp";
}

}  // namespace fe
