#pragma once
// The records a run fills from the model's reports, shared by the result
// views, the protection distances, the chart and the exports.
#include <cstdint>
#include <string>
#include <vector>

namespace fe {

// The methods a point is read under.
inline constexpr const char* kMethodSimple = "简单地形";   // a row of a distance table
inline constexpr const char* kMethodComplex = "复杂地形";  // a row of the valley table
inline constexpr const char* kMethodSimpleMax =
    "简单地形最大值";  // the summary's simple-terrain maximum

// One point read from a report.
struct MyRecord {
  std::string Method;
  double RelHeight = 0;  // terrain height above the stack base, m
  double Distance = 0;   // m
  double Conc = 0;       // ug/m3, as the model printed it
  bool operator==(const MyRecord&) const = default;
};

// One pollutant of one source.
struct PResult {
  std::vector<MyRecord> Points;  // in report order until the analysis sorts them
  std::string Name;
  double Standard = 0;            // mg/m3
  double Pmax = 0;                // the simple-terrain maximum, percent of the standard
  double D10To = 0;               // m
  double D10From = 0;             // m
  double MaxDistance = 0;         // m
  double ProtectionDistance = 0;  // m
};

// One source.
struct SResult {
  std::vector<PResult> Pollutants;  // the pollutants run for this source, in column order
  std::string Name;
  std::string SourceType;  // filled by the protection distance run only
  int32_t Count = 0;       // entries of Pollutants
};

// One run.
struct TResult {
  std::vector<SResult> Sources;  // one per source, in source order
  int32_t SourceCount = 0;
  int32_t PollutantCount = 0;
  std::vector<std::string> PollutantNames;  // every pollutant column's name
  std::vector<std::string> SourceNames;
  double MaxProtectionDistance = 0;  // m
};

}  // namespace fe
