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
#include <string>
#include <string_view>

#include "results/records.h"
#include "run/answers.h"  // RunMode

namespace fe {

// The main run reads all four blocks; the protection run only the discrete
// tables and the summary.
void ReadReportText(std::string_view text, PResult& result, RunMode mode);

// The same on a file. False when the file cannot be opened or read; then
// nothing is changed.
bool ReadReport(const std::string& path, PResult& result, RunMode mode);

// One report field as a number: every form of the model's number editing
// (".5000", "5.", "-.50", ".1000E+06", "1.5E-05"); anything else -999999.9.
double ReportNumber(std::string_view field);

}  // namespace fe
