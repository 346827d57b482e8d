/*
 * Runs the inputs of a project through a fixed sequence of checks and stops at the first that
 * fails, returning the page, the control or grid cell and the message to show. CheckProject goes
 * from counts and names to the sources, pollutant table, environment and distances, and later
 * steps rely on earlier ones having passed. It also changes data on the way: names are trimmed and
 * distance texts are converted into their arrays, and this is not undone when a later check fails.
 * Most number checks are written as a negated valid range, so that a NaN, which compares false, is
 * refused.
 */
#include "project/validation.h"

#include "text/number.h"

#include <vector>

namespace fe {

// Removes every byte up to and including the space, so tabs and line ends go too. The cast
// matters: the bytes of Chinese UTF-8 text are above 127, and where char is signed they would be
// negative and be cut off as blanks.
std::string Trim(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

namespace {

// The page numbers put into a failure; CheckProject passes -1 where the failure belongs to no
// page.
constexpr int kSourcePage = 0, kPollutantPage = 1, kParameterPage = 2;

// For a failure without a grid cell: Grid, Column and Row keep the defaults of CheckFailure.
CheckFailure Fail(int page, std::string focus, std::string message) {
  CheckFailure f;
  f.Page = page;
  f.Focus = std::move(focus);
  f.Message = std::move(message);
  return f;
}

// Column and Row are the grid's own numbers, which differ from the indexes of the data: the rates
// of source 1 stand in grid row 3.
CheckFailure FailAtCell(int page, std::string grid, int column, int row, std::string focus,
                        std::string message) {
  CheckFailure f = Fail(page, std::move(focus), std::move(message));
  f.Grid = std::move(grid);
  f.Column = column;
  f.Row = row;
  return f;
}

// One rule with its outcome already worked out. The order in a list decides which message appears
// when several rules fail.
struct FieldCheck {
  bool ok;
  const char* focus;
  const char* message;
};

// The checks of one source by its type, in their order; nothing when all pass.
std::optional<CheckFailure> CheckSource(const Source& s, int i) {
  // Every failed field points at the row of its source in the list, so that the source can be
  // selected before the edit box gets the focus.
  auto atSource = [i](const char* focus, const char* message) {
    return FailAtCell(kSourcePage, "StringGrid1", 1, i, focus, message);
  };
  auto boundaryOk = [&s] { return s.BoundaryDistance >= 0 && s.BoundaryDistance <= 25000; };
  std::vector<FieldCheck> checks;
  if (s.SourceType == kPointSource) {
    checks = {
        {boundaryOk(), "RzEdit24", "与厂界的距离无效！"},
        {s.StackHeight >= 0, "RzEdit3", "点源高度无效！"},
        {s.StackDiameter > 0, "RzEdit10", "排气筒出口内径无效！"},
        {s.ExitVelocity > 0, "RzEdit4", "烟气排放速率无效！"},
        {s.GasTemp >= -100, "RzEdit5", "烟气温度无效！"},
    };
  } else if (s.SourceType == kAreaSource) {
    // The ratio is only looked at once both sides are known to be positive.
    bool sidesOk = s.AreaLength > 0 && s.AreaWidth > 0;
    // All conditions are evaluated while the list is built, so the division needs its own guard. A
    // ratio of 0 fails its rule, but the rule of the bad side stands earlier and is reported
    // instead. A field of 200 by 10 m gives 20 and is refused; 50 by 5 m gives exactly 10 and
    // passes.
    double ratio = sidesOk ? s.AreaLength / s.AreaWidth : 0;
    checks = {
        {boundaryOk(), "RzEdit26", "与厂界的距离无效！"},
        {s.AreaHeight >= 0, "RzEdit7", "面源高度无效！"},
        {s.AreaLength > 0, "RzEdit8", "面源长度无效！"},
        {s.AreaWidth > 0, "RzEdit9", "面源宽度无效！"},
        {ratio >= 0.1 && ratio <= 10, "RzEdit8", "面源长度与宽度比不得大于10！"},
        {s.AreaAngle >= 0 && s.AreaAngle <= 360, "RzEdit11", "面源角度无效！"},
    };
  } else if (s.SourceType == kVolumeSource) {
    checks = {
        {boundaryOk(), "RzEdit25", "与厂界的距离无效！"},
        {s.VolumeHeight >= 0, "RzEdit13", "体源高度无效！"},
        {s.SigmaY0 >= 0, "RzEdit14", "初始横向扩散参数σy0无效！"},
        {s.SigmaZ0 >= 0, "RzEdit15", " 初始垂直扩散参数σz0无效！"},
    };
  } else if (s.SourceType == kFlareSource) {
    checks = {
        {boundaryOk(), "RzEdit22", "与厂界的距离无效！"},
        {s.FlareHeight >= 0, "RzEdit17", "火炬源高度无效！"},
        {s.HeatRelease >= 0, "RzEdit18", "热释放率度无效！"},
    };
  } else {
    // An unknown type has no fields to check, so the type cell itself, column 2, is reported.
    return FailAtCell(kSourcePage, "StringGrid1", 2, i, "StringGrid1", "污染源类型无效！");
  }
  for (const auto& c : checks)
    if (!c.ok) return atSource(c.focus, c.message);
  return std::nullopt;
}

}  // namespace

// The index runs from 0 for A to 5 for F. Class A has no case of its own: 0 and also -1, nothing
// selected, take the default and with it the lowest limit, 3 m/s.
WindClassLimit WindLimitOfClass(int stability) {
  switch (stability) {
    case 1: return {5, "B稳定度下，风速应小于等于5m/s！"};
    case 2: return {10, "C稳定度下，风速应小于等于10m/s！"};
    case 3: return {20, "D稳定度下，风速应小于等于20m/s！"};
    case 4: return {5, "E稳定度下，风速应小于等于5m/s！"};
    case 5: return {4, "F稳定度下，风速应小于等于4m/s！"};
    default: return {3, "A稳定度下，风速应小于等于3m/s！"};
  }
}

// The pollutant names in the input are trimmed in place, so the caller sees them changed even when
// the result is a failure.
std::optional<CheckFailure> CheckProject(CheckInput& in, CheckTargets t) {
  // Counts.
  t.SourceCount = in.SourceRows;
  if (t.SourceCount < 1) return Fail(-1, "", "污染源个数无效！");
  t.PollutantCount = static_cast<int>(in.PollutantNames.size());
  if (t.PollutantCount < 1) return Fail(-1, "", "污染物个数无效！");

  // Names, trimmed; the source list's cells keep their text.
  for (int i = 1; i <= t.SourceCount; ++i) {
    // Trimming comes before the comparison below, so that "A" and "A " count as the same name.
    t.Sources[i].Name = Trim(t.Sources[i].Name);
    if (t.Sources[i].Name.empty()) return Fail(kSourcePage, "StringGrid1", "污染源名称不能为空！");
  }
  for (auto& name : in.PollutantNames) {
    name = Trim(name);
    if (name.empty()) return Fail(kPollutantPage, "StringGrid2", "污染物名称不能为空！");
  }
  for (int i = 1; i <= t.SourceCount; ++i)
    for (int j = i + 1; j <= t.SourceCount; ++j)
      if (t.Sources[i].Name == t.Sources[j].Name)
        return Fail(kSourcePage, "StringGrid1", "污染源名称重复！");

  // Source parameters by type.
  for (int i = 1; i <= t.SourceCount; ++i)
    if (auto f = CheckSource(t.Sources[i], i)) return f;

  // Names are indexed from 0 here, while the columns of the rate and standard helpers below count
  // from 1.
  const int np = t.PollutantCount;
  for (int c = 0; c < np; ++c)
    for (int d = c + 1; d < np; ++d)
      if (in.PollutantNames[c] == in.PollutantNames[d])
        return Fail(kPollutantPage, "StringGrid2", "污染物名称重复！");

  // Source and column count from 1: rate(2, 3) reads Rates[1][2]. A row or cell the table does not
  // have reads as empty, so short rows need no padding.
  auto rate = [&in](int s, int c) -> std::string {
    if (s - 1 < static_cast<int>(in.Rates.size()) && c - 1 < static_cast<int>(in.Rates[s - 1].size()))
      return in.Rates[s - 1][c - 1];
    return "";
  };
  auto standard = [&in](int c) -> std::string {
    return c - 1 < static_cast<int>(in.Standards.size()) ? in.Standards[c - 1] : "";
  };

  // Standards and rates, source by source: the standard of a column before its rate.
  for (int s = 1; s <= t.SourceCount; ++s) {
    // Standards do not depend on the source, yet the order shapes the report: a bad rate of source
    // 1 in column 1 is found before a bad standard in column 2.
    for (int c = 1; c <= np; ++c) {
      if (!(TextToModelNumber(standard(c)) > 0))
        return FailAtCell(kPollutantPage, "StringGrid2", c, 2, "StringGrid2", "污染物标准无效！");
      std::string r = rate(s, c);
      // An empty cell is allowed at this point, but a cell holding only blanks is still converted
      // and checked as a number.
      if (!r.empty() && !(TextToModelNumber(r) >= 0))
        return FailAtCell(kPollutantPage, "StringGrid2", c, s + 2, "StringGrid2", "污染物排放速率无效！");
    }
  }
  // Each source needs at least one rate. Cells are trimmed here, so blanks count as empty; column
  // -1 marks that the row as a whole is meant, not one cell.
  for (int s = 1; s <= t.SourceCount; ++s) {
    bool any = false;
    for (int c = 1; c <= np; ++c) any = any || !Trim(rate(s, c)).empty();
    if (!any)
      return FailAtCell(kPollutantPage, "StringGrid2", -1, s + 2, "StringGrid2",
                        "单个污染源的污染物排放速率不能全部为空！");
  }
  // The same rule by column: each pollutant needs a rate from at least one source. The cell
  // reported is row 3, the first source's rate.
  for (int c = 1; c <= np; ++c) {
    bool any = false;
    for (int s = 1; s <= t.SourceCount; ++s) any = any || !Trim(rate(s, c)).empty();
    if (!any)
      return FailAtCell(kPollutantPage, "StringGrid2", c, 3, "StringGrid2", "污染物排放速率不能全部为空！");
  }

  // Environment and meteorology.
  double temp = TextToModelNumber(in.AmbientTemp);
  if (!(temp >= -60 && temp <= 70)) return Fail(kParameterPage, "RzEdit2", "环境气温无效！");
  if (!(TextToModelNumber(in.ReceptorHeight) >= 0))
    return Fail(kParameterPage, "RzEdit12", "预测点离地高度无效！");
  // An index of -1, nothing selected, passes here and in the three index checks further down.
  if (in.Downwash < -1 || in.Downwash > 1) return Fail(kParameterPage, "", "下洗算法无效！");
  // The three building sizes are checked whatever the downwash setting is, so they must be valid
  // even when downwash is off.
  if (!(TextToModelNumber(in.BuildingHeight) >= 1))
    return Fail(kParameterPage, "RzEdit27", "建筑物高度不可小于1m！");
  if (!(TextToModelNumber(in.BuildingMinDim) >= 1))
    return Fail(kParameterPage, "RzEdit28", "建筑物最近距离不可小于1m！");
  if (!(TextToModelNumber(in.BuildingMaxDim) >= 1))
    return Fail(kParameterPage, "RzEdit29", "建筑物最远距离不可小于1m！");
  double mean = TextToModelNumber(in.MeanWindSpeed5y);
  if (!(mean > 0 && mean <= 20))
    return Fail(kParameterPage, "RzEdit30", "平均风速不可小于0，大于20m/s！");
  if (in.MixingHeightMethod < -1 || in.MixingHeightMethod > 1)
    return Fail(kParameterPage, "", "混合层算法无效！");
  if (in.MetMode < -1 || in.MetMode > 2) return Fail(kParameterPage, "", "气象筛分法无效！");
  if (in.Stability < -1 || in.Stability > 5) return Fail(kParameterPage, "", "指定稳定度法无效！");
  // Skipped only for full meteorology; with no mode selected (-1) the height is still checked.
  if (in.MetMode != 0 && !(TextToModelNumber(in.AnemometerHeight) >= 0))
    return Fail(kParameterPage, "", "测风高度无效！");
  // Only this mode uses a typed wind speed. The limit itself is allowed: in class F, limit 4, a
  // speed of 4 passes and 4.5 is refused.
  if (in.MetMode == 2) {
    double wind = TextToModelNumber(in.WindSpeed10m);
    if (!(wind >= 1)) return Fail(kParameterPage, "", "10m高处风速不应小于1m/s！！");
    WindClassLimit limit = WindLimitOfClass(in.Stability);
    if (wind > limit.MaxSpeed) return Fail(kParameterPage, "", limit.Message);
  }

  // The automated distances, row by row into their array, then in sequence.
  if (!in.SkipAuto) {
    const int rows = static_cast<int>(in.AutoRows.size());
    for (int r = 1; r <= rows; ++r) {
      auto at = [r](int column, const char* message) {
        return FailAtCell(kParameterPage, "StringGrid3", column, r, "StringGrid3", message);
      };
      // The row is stored before it is checked, so a refused row has already replaced the old
      // values. Grid columns 1 to 3 correspond to the texts 0 to 2.
      AutoDistance& d = t.AutoDistances[r];
      d.RelHeight = TextToModelNumber(in.AutoRows[r - 1][0]);
      d.MinDistance = TextToModelNumber(in.AutoRows[r - 1][1]);
      d.MaxDistance = TextToModelNumber(in.AutoRows[r - 1][2]);
      if (!(d.RelHeight >= 0)) return at(1, "相对高度无效！");
      if (!(d.MinDistance >= 0 && d.MinDistance <= 100000)) return at(2, "最小距离无效！");
      if (!(d.MaxDistance >= 10 && d.MaxDistance <= 100000)) return at(3, "最大距离无效！");
      if (d.MinDistance > d.MaxDistance) return at(2, "最小距离大于最大距离！");
    }
    // Needs all rows converted, hence a second loop. Each row is compared with the next, and the
    // later one is reported.
    for (int r = 1; r < rows; ++r) {
      const AutoDistance& a = t.AutoDistances[r];
      const AutoDistance& b = t.AutoDistances[r + 1];
      if (a.RelHeight > b.RelHeight)
        return FailAtCell(kParameterPage, "StringGrid3", 1, r + 1, "StringGrid3", "相对高度只能逐渐增大！");
      // Ranges may touch but not overlap: after a row ending at 1000 m, a start at 1000 passes and
      // a start at 900 is refused.
      if (a.MaxDistance > b.MinDistance)
        return FailAtCell(kParameterPage, "StringGrid3", 2, r + 1, "StringGrid3", "距离范围不可重复！");
    }
  }

  // Unlike the ranges above, these rows are checked one by one only; their order and repeated
  // distances are not looked at.
  if (!in.SkipDiscrete) {
    const int rows = static_cast<int>(in.DiscreteRows.size());
    for (int r = 1; r <= rows; ++r) {
      DiscreteDistance& d = t.DiscreteDistances[r];
      d.RelHeight = TextToModelNumber(in.DiscreteRows[r - 1][0]);
      d.Distance = TextToModelNumber(in.DiscreteRows[r - 1][1]);
      if (!(d.RelHeight >= 0))
        return FailAtCell(kParameterPage, "StringGrid4", 1, r, "StringGrid4", "离散距离相对高度无效！");
      if (!(d.Distance >= 0 && d.Distance <= 100000))
        return FailAtCell(kParameterPage, "StringGrid4", 2, r, "StringGrid4", "离散距离距离无效！");
    }
  }
  return std::nullopt;
}

}  // namespace fe
