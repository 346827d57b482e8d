#pragma once
// The names of the kept copies of a run's report and answers file in the
// result folder.
#include <cstddef>
#include <string>

namespace fe {

// The longest name of a file the file system holds, in bytes (NAME_MAX).
inline constexpr size_t kMaxFileNameBytes = 255;

// The source's name, "_" and the pollutant's name, with every character a
// file name on the usual desktop systems cannot hold (\ / : * ? " < > | and
// the control characters) replaced by "_". It never holds a folder separator,
// so the copies stay inside the result folder.
std::string KeptCopyStem(const std::string& sourceName, const std::string& pollutantName);

// Whether the names of both kept copies fit in a file name. The program names
// its files in UTF-8, so the bytes counted are those of the UTF-8 text.
bool KeptCopyNamesFit(const std::string& sourceName, const std::string& pollutantName);

// The kept report (stem + ".out") and answers (stem + ".inp") in resultDir
// (which ends in "/").
std::string KeptReportPath(
    const std::string& resultDir, const std::string& sourceName, const std::string& pollutantName);
std::string KeptAnswersPath(
    const std::string& resultDir, const std::string& sourceName, const std::string& pollutantName);

}  // namespace fe
