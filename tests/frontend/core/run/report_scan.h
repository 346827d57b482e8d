#pragma once
// An independent reading of a model report for the tests: the blocks are
// recognised by their whole lines as the model writes them, and the values
// are cut from their fixed columns (distance table rows: distance in
// columns 2-8, concentration 11-20; valley rows: terrain 2-6, distance
// 8-14, row maximum 16-25; the summary's simple-terrain row: concentration
// 21-30, distance 34-40, terrain 46-50; the terrain line: height 24-28).
// Each point remembers the line it came from.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "results/records.h"

namespace fe::testing {

struct ScannedPoint {
  MyRecord point;
  size_t line;  // index of the line it was read from
};

struct Scan {
  std::vector<ScannedPoint> points;
  bool hasMax = false;
  double maxConc = 0;
};

inline std::vector<std::string> ReportLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A fixed-column field: -999999.9 for asterisks or nothing, else strtod
// (the tests run in the "C" locale).
inline double Field(const std::string& line, size_t from, size_t width) {
  if (line.size() <= from) return -999999.9;
  std::string f = line.substr(from, width);
  size_t b = f.find_first_not_of(' ');
  if (b == std::string::npos || f.find('*') != std::string::npos) return -999999.9;
  char* end = nullptr;
  double v = std::strtod(f.c_str() + b, &end);
  return end == f.c_str() + b ? -999999.9 : v;
}

inline Scan ScanReport(const std::string& text, bool protection = false) {
  const auto lines = ReportLines(text);
  Scan scan;
  enum { None, TableHead, TableRows, ValleyHead, ValleyRows, Summary } state = None;
  double height = 0;
  bool isAuto = false;
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    if (l == " *** TOLVAN AUTOMATED DISTANCES ***" || l == " *** TOLVAN DISCRETE DISTANCES ***") {
      isAuto = l.find("AUTOMATED") != std::string::npos;
      state = protection && isAuto ? None : TableHead;
      continue;
    }
    if (l.rfind("                          *VALLEY 24-HR CALCS*", 0) == 0) {
      state = protection ? None : ValleyHead;
      continue;
    }
    if (l == "      *** SUMMARY OF TOLVAN MODEL RESULTS ***") {
      state = Summary;
      continue;
    }
    switch (state) {
      case TableHead:
        if (l.rfind(" *** TERRAIN HEIGHT OF ", 0) == 0) height = Field(l, 23, 5);
        if (l.rfind(" -------  ", 0) == 0) state = TableRows;
        break;
      case TableRows:
        if (l.size() >= 20 && l[7] == '.')
          scan.points.push_back({{kMethodSimple, height, Field(l, 1, 7), Field(l, 10, 10)}, n});
        else state = None;
        break;
      case ValleyHead:
        if (l.rfind(" ----- -------", 0) == 0) state = ValleyRows;
        break;
      case ValleyRows:
        if (l.size() >= 25 && l[5] == '.')
          scan.points.push_back(
              {{kMethodComplex, Field(l, 1, 5), Field(l, 7, 7), Field(l, 15, 10)}, n});
        else state = None;
        break;
      case Summary:
        if (l.rfind(" SIMPLE TERRAIN ", 0) == 0) {
          scan.points.push_back(
              {{kMethodSimpleMax, Field(l, 45, 5), Field(l, 33, 7), Field(l, 20, 10)}, n});
          scan.hasMax = true;
          scan.maxConc = scan.points.back().point.Conc;
        }
        if (l.find("REMEMBER TO INCLUDE") != std::string::npos) state = None;
        break;
      case None: break;
    }
  }
  return scan;
}

inline std::vector<MyRecord> PointsOf(const Scan& s, size_t beforeLine = static_cast<size_t>(-1)) {
  std::vector<MyRecord> out;
  for (const auto& p : s.points)
    if (p.line < beforeLine) out.push_back(p.point);
  return out;
}

}  // namespace fe::testing
