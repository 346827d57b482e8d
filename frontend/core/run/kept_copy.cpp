#include "run/kept_copy.h"

#include <cstring>

namespace fe {

namespace {
std::string Cleaned(const std::string& text) {
  std::string s = text;
  for (char& c : s) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || std::strchr("\\/:*?\"<>|", c) != nullptr) c = '_';
  }
  return s;
}
}  // namespace

std::string KeptCopyStem(const std::string& sourceName, const std::string& pollutantName) {
  return Cleaned(sourceName) + "_" + Cleaned(pollutantName);
}

std::string KeptReportPath(const std::string& resultDir, const std::string& sourceName,
                           const std::string& pollutantName) {
  return resultDir + KeptCopyStem(sourceName, pollutantName) + ".out";
}

std::string KeptAnswersPath(const std::string& resultDir, const std::string& sourceName,
                            const std::string& pollutantName) {
  return resultDir + KeptCopyStem(sourceName, pollutantName) + ".inp";
}

}  // namespace fe
