#include "results/protection.h"

#include <algorithm>

#include "project/project.h"
#include "results/sort_points.h"
#include "text/fixed_decimals.h"
#include "text/number.h"
#include "text/number_form.h"

namespace fe {

double ProtectionDistanceOf(const std::vector<MyRecord>& sortedPoints, double standard) {
  double protection = 0;
  double lastExceeding = 0;
  for (const MyRecord& p : sortedPoints) {
    if (p.Conc / 1000 > standard) {
      protection = p.Distance;
      lastExceeding = p.Distance;
    } else if (protection == lastExceeding && lastExceeding > 0) {
      protection = p.Distance;
    }
  }
  return protection;
}

void AnalyseProtectionDistance(TResult& results) {
  double largest = 0;
  for (SResult& source : results.Sources)
    for (PResult& pollutant : source.Pollutants) {
      SortPoints(pollutant.Points);
      pollutant.ProtectionDistance = ProtectionDistanceOf(pollutant.Points, pollutant.Standard);
      largest = std::max(largest, pollutant.ProtectionDistance);
    }
  results.MaxProtectionDistance = largest;
}

namespace {

// The share of the standard in percent, with two decimals.
std::string Share(const MyRecord& p, double standard) {
  return FixedDecimals(p.Conc / standard / 10, 2);
}

}  // namespace

Table ProtectionGrid(const TResult& results) {
  Table grid(2, kProtectionGridRows);
  grid.Cell(0, 0) = "序号";
  grid.Cell(1, 0) = "距离(m)";
  grid.Cell(1, 1) = "防护距离(m)";
  for (int r = 1; r < kProtectionGridRows; ++r) grid.Cell(0, r) = std::to_string(r);

  for (const SResult& source : results.Sources) {
    if (source.SourceType != kAreaSource && source.SourceType != kVolumeSource) continue;
    if (source.Count <= 0) continue;
    for (const PResult& pollutant : source.Pollutants) {
      const int col = grid.ColCount();
      grid.Resize(col + 1, kProtectionGridRows);
      grid.Cell(col, 0) = source.Name + "_" + pollutant.Name;
      grid.Cell(col, 1) = GeneralNumber(pollutant.ProtectionDistance);
      int row = 3;
      for (const MyRecord& p : pollutant.Points) {
        if (p.Method == kMethodSimpleMax) {
          grid.Cell(1, 2) = "最大值";
          grid.Cell(col, 2) =
              Share(p, pollutant.Standard) + "%(" + GeneralNumber(p.Distance) + "m)";
        } else if (row < kProtectionGridRows) {  // the grid holds the 108 receptor points
          grid.Cell(1, row) = GeneralNumber(p.Distance);
          grid.Cell(col, row) = Share(p, pollutant.Standard) + "%";
          ++row;
        }
      }
    }
  }
  return grid;
}

std::vector<std::string> ProtectionMemoLines(const TResult& results) {
  if (results.MaxProtectionDistance > 0)
    return {"大气环境防护距离", "建议距离（距面源中心）",
        GeneralNumber(results.MaxProtectionDistance) + "米"};
  return {"本项目无超标点"};
}

const std::vector<std::string>& ProtectionMethodLines() {
  static const std::vector<std::string> lines = {
      "1、计算选项： ",
      "城市选项。",
      "测风高度=10m。",
      "气象筛选=自动筛选，",
      "考虑所有气象组合。",
      "\t",
      "2、计算点",
      "为离源中心10m到5000m，",
      "在100m内间隔采用10m，",
      "100m以上采用50m。计算",
      "点相对源基底高均为0。",
      "如果上述计算点都未超",
      "标，但最大落地浓度点",
      "超标，则防护距离取超",
      "标点外延的邻近计算点。",
  };
  return lines;
}

ProtectionCellMark ProtectionCellMarkOf(int col, int row, const std::string& text, bool selected) {
  if (col >= 2 && row >= 2) {
    if (selected) return ProtectionCellMark::None;
    const size_t percent = text.find('%');
    const auto share = ParseNumber(percent == std::string::npos ? text : text.substr(0, percent));
    return share && *share >= 100 ? ProtectionCellMark::RedFill : ProtectionCellMark::None;
  }
  if (col == 1 && text == "最大值") return ProtectionCellMark::RedText;
  return ProtectionCellMark::None;
}

}  // namespace fe
