#pragma once
// Reading a model report back into the points of one pollutant.
//
// The blocks are found by their heading texts: an automated or a discrete
// distance table (one point per row, at the table's terrain height), the
// complex-terrain valley table (one point per row), and the result summary
// (the simple-terrain maximum, which also gives Pmax). Rows are the lines
// that hold a decimal point; a table ends at the first line without one.
// Numbers are read with "." as the decimal point whatever the locale; a
// field the model filled with asterisks, or any text that is no number,
// reads as -999999.9.
#include <cstddef>
#include <string>
#include <string_view>

#include "results/records.h"
#include "run/answers.h"  // RunMode

namespace fe {

// The most one report may hold, in bytes and in lines. The largest report
// the project's limits allow (one source with 50 automated passes, 400
// discrete distances, full meteorology and the building downwash) holds
// about 246,000 bytes in 5,300 lines; a report past these bounds comes from
// a model gone wrong, and reading or showing it would cost seconds and
// hundreds of megabytes.
inline constexpr std::size_t kReportByteLimit = std::size_t{4} << 20;
inline constexpr std::size_t kReportLineLimit = 65536;

// True when the bytes are within both bounds (a line ends at LF, CR LF or a
// lone CR).
bool ReportWithinLimits(std::string_view bytes);

// The main run reads all four blocks; the protection run only the discrete
// tables and the summary.
void ReadReportText(std::string_view text, PResult& result, RunMode mode);

// The same on a file. False when the file cannot be opened or read, or is
// past the bounds above; then nothing is changed.
bool ReadReport(const std::string& path, PResult& result, RunMode mode);

// One report field as a number: every form of the model's number editing
// (".5000", "5.", "-.50", ".1000E+06", "1.5E-05"); anything else -999999.9.
double ReportNumber(std::string_view field);

}  // namespace fe
