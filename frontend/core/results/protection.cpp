/*
 * Derives the protection distances and supplies the texts and cell marks that present them.
 * AnalyseProtectionDistance has to run first: it sorts each pollutant's points in place, stores
 * one distance per pollutant and the largest overall, and ProtectionMemoLines then chooses its
 * wording by whether that largest is above 0. The cell marks depend on a cell's position, text and
 * selection, not on the results.
 */
#include "results/protection.h"

#include <algorithm>

#include "results/sort_points.h"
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
      // Equality means no point beyond the last exceeding one has been taken yet. With 50 m over,
      // 60 m under and 70 m under, 60 is taken; at 70 the two differ (60 and 50), so 60 stays.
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
