/*
 * Builds the kept copies' names from one cleaned stem shared by both paths and the length check,
 * so the name measured is the name used.
 */
#include "project/kept_copy.h"

#include "platform/file_name.h"

namespace fe {

std::string KeptCopyStem(const std::string& sourceName, const std::string& pollutantName) {
  return FileNamePart(sourceName) + "_" + FileNamePart(pollutantName);
}

// With the 4 bytes of the extension, a stem of 251 bytes fits and one of 252 does not.
bool KeptCopyNamesFit(const std::string& sourceName, const std::string& pollutantName) {
  // ".out" and ".inp" are as long as each other.
  return KeptCopyStem(sourceName, pollutantName).size() + 4 <= kMaxFileNameBytes;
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
