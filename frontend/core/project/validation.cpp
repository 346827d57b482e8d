#include "project/validation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "project/kept_copy.h"
#include "text/number.h"
#include "text/number_form.h"

namespace fe {

namespace {

CheckFailure Fail(CheckField field, std::string message) {
  CheckFailure f;
  f.Field = field;
  f.Message = std::move(message);
  return f;
}

CheckFailure FailAt(CheckField field, int source, int pollutant, int row, std::string message) {
  CheckFailure f = Fail(field, std::move(message));
  f.Source = source;
  f.Pollutant = pollutant;
  f.Row = row;
  return f;
}

// A bound that protects an answer of the model is compared on the value the
// model will hold, the 32-bit value of the text it is sent; NaN, which fails
// every comparison, when the model would refuse that text (beyond the 32-bit
// range), since it would ask again and shift every later answer.
// A value the answers give in the general number form:
double Held(double value) {
  const std::optional<float> v = ModelValue(value);
  return v ? double(*v) : NAN;
}
// An edit's text that the answers give as typed: ModelHeldValue.
double HeldTyped(const std::string& text) { return ModelHeldValue(text); }

// Whether the model takes the two sides of an area: it measures the larger
// over the smaller, as it holds them, against 10.
bool AreaSidesOk(const Source& s) {
  const double l = Held(s.AreaLength), w = Held(s.AreaWidth);
  if (!(l > 0 && w > 0)) return false;
  return std::max(l, w) / std::min(l, w) <= 10.0;
}

// A rate cell that is not empty: at least 0, and when above 0 (the pair is
// run) a rate the model holds above 0, in the unit it is sent in.
bool RateOk(const Source& source, const std::string& text, const std::string& unit) {
  const double rate = TextToNumber(text);
  if (!(rate >= 0)) return false;
  if (rate == 0) return true;
  const double sent = source.SourceType == kAreaSource ? AreaEmissionRate(source, text, unit)
                                                       : RateInGramsPerSecond(text, unit);
  return Held(sent) > 0;
}

// A name with a line break, a tab or another control character would break
// the title line of the answers file: the model would read its second half
// as the next answer.
constexpr const char* kSourceNameControl = "污染源名称不能含有换行符、制表符等控制字符！";
constexpr const char* kPollutantNameControl = "污染物名称不能含有换行符、制表符等控制字符！";
// The kept copies of every source and pollutant are named after both.
constexpr const char* kKeptCopyNameTooLong =
    "污染源名称与污染物名称过长，结果副本的文件名不能超过255字节！";

// Whether the UTF-8 text holds a control character: C0 (below 0x20), DEL,
// or C1 (U+0080 to U+009F, encoded C2 80 to C2 9F).
bool HasControlCharacter(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < text.size()) {
      const unsigned char next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

struct FieldCheck {
  bool ok;
  CheckField field;
  const char* message;
};

// The checks of one source by its type, in their order; nothing when all pass.
std::optional<CheckFailure> CheckSource(const Source& s, int i) {
  auto atSource = [i](CheckField field, const char* message) {
    return FailAt(field, i, 0, 0, message);
  };
  auto boundaryOk = [&s] { return s.BoundaryDistance >= 0 && s.BoundaryDistance <= 25000; };
  std::vector<FieldCheck> checks;
  if (s.SourceType == kPointSource) {
    checks = {
        {boundaryOk(), CheckField::PointBoundary, "与厂界的距离无效！"},
        {Held(s.StackHeight) >= 0, CheckField::StackHeight, "点源高度无效！"},
        {Held(s.StackDiameter) > 0, CheckField::StackDiameter, "排气筒出口内径无效！"},
        {Held(s.ExitVelocity) > 0, CheckField::ExitVelocity, "烟气排放速率无效！"},
        // Sent in kelvin.
        {s.GasTemp >= -100 && !std::isnan(Held(s.GasTemp + 273.15)), CheckField::GasTemp,
            "烟气温度无效！"},
    };
  } else if (s.SourceType == kAreaSource) {
    checks = {
        {boundaryOk(), CheckField::AreaBoundary, "与厂界的距离无效！"},
        {Held(s.AreaHeight) >= 0, CheckField::AreaHeight, "面源高度无效！"},
        {Held(s.AreaLength) > 0, CheckField::AreaLength, "面源长度无效！"},
        {Held(s.AreaWidth) > 0, CheckField::AreaWidth, "面源宽度无效！"},
        // Also for a ratio below 0.1: the model takes the larger side first.
        {AreaSidesOk(s), CheckField::AreaLength, "面源长度与宽度比不得大于10！"},
        {s.AreaAngle >= 0 && s.AreaAngle <= 360, CheckField::AreaAngle, "面源角度无效！"},
    };
  } else if (s.SourceType == kVolumeSource) {
    checks = {
        {boundaryOk(), CheckField::VolumeBoundary, "与厂界的距离无效！"},
        {Held(s.VolumeHeight) >= 0, CheckField::VolumeHeight, "体源高度无效！"},
        {Held(s.SigmaY0) >= 0, CheckField::SigmaY0, "初始横向扩散参数σy0无效！"},
        {Held(s.SigmaZ0) >= 0, CheckField::SigmaZ0, " 初始垂直扩散参数σz0无效！"},
    };
  } else if (s.SourceType == kFlareSource) {
    checks = {
        {boundaryOk(), CheckField::FlareBoundary, "与厂界的距离无效！"},
        {Held(s.FlareHeight) >= 0, CheckField::FlareHeight, "火炬源高度无效！"},
        {Held(s.HeatRelease) >= 0, CheckField::HeatRelease, "热释放率度无效！"},
    };
  } else {
    return FailAt(CheckField::SourceType, i, 0, 0, "污染源类型无效！");
  }
  for (const auto& c : checks)
    if (!c.ok) return atSource(c.field, c.message);
  return std::nullopt;
}

}  // namespace

CheckInput CheckInputOf(const ProjectFileData& d) {
  CheckInput in;
  in.SourceRows = static_cast<int>(d.Sources.size());
  for (const PollutantColumn& p : d.Pollutants) {
    in.PollutantNames.push_back(p.Name);
    in.Standards.push_back(p.Standard);
    for (size_t s = 0; s < p.Rates.size(); ++s) {
      if (in.Rates.size() <= s) in.Rates.emplace_back();
      in.Rates[s].push_back(p.Rates[s]);
    }
  }
  for (const AutoDistanceRow& a : d.AutoRows) in.AutoRows.push_back({a.Height, a.Min, a.Max});
  for (const DiscreteDistanceRow& x : d.DiscreteRows)
    in.DiscreteRows.push_back({x.Height, x.Distance});
  in.Env = d.Env;
  return in;
}

double ModelHeldValue(const std::string& typed) {
  const std::optional<float> v = ModelStoredNumber(typed);
  return v ? double(*v) : NAN;
}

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

std::optional<CheckFailure> CheckProject(CheckInput& in, CheckTargets t) {
  // Counts.
  t.SourceCount = in.SourceRows;
  if (t.SourceCount < 1) return Fail(CheckField::Counts, "污染源个数无效！");
  t.PollutantCount = static_cast<int>(in.PollutantNames.size());
  if (t.PollutantCount < 1) return Fail(CheckField::Counts, "污染物个数无效！");

  // Names, trimmed; the source list's cells keep their text.
  for (int i = 1; i <= t.SourceCount; ++i) {
    t.Sources[i].Name = Trim(t.Sources[i].Name);
    if (t.Sources[i].Name.empty()) return Fail(CheckField::SourceNames, "污染源名称不能为空！");
    if (HasControlCharacter(t.Sources[i].Name))
      return FailAt(CheckField::SourceName, i, 0, 0, kSourceNameControl);
  }
  for (size_t c = 0; c < in.PollutantNames.size(); ++c) {
    std::string& name = in.PollutantNames[c];
    name = Trim(name);
    if (name.empty()) return Fail(CheckField::PollutantNames, "污染物名称不能为空！");
    if (HasControlCharacter(name))
      return FailAt(
          CheckField::PollutantName, 0, static_cast<int>(c) + 1, 0, kPollutantNameControl);
  }
  for (int i = 1; i <= t.SourceCount; ++i)
    for (int j = i + 1; j <= t.SourceCount; ++j)
      if (t.Sources[i].Name == t.Sources[j].Name)
        return Fail(CheckField::SourceNames, "污染源名称重复！");

  // Source parameters by type.
  for (int i = 1; i <= t.SourceCount; ++i)
    if (auto f = CheckSource(t.Sources[i], i)) return f;

  const int np = t.PollutantCount;
  for (int c = 0; c < np; ++c)
    for (int d = c + 1; d < np; ++d)
      if (in.PollutantNames[c] == in.PollutantNames[d])
        return Fail(CheckField::PollutantNames, "污染物名称重复！");

  // Every pair's kept copies must fit in a file name; the longer of the two
  // names is shown.
  for (int s = 1; s <= t.SourceCount; ++s)
    for (int c = 1; c <= np; ++c) {
      const std::string& source = t.Sources[s].Name;
      const std::string& pollutant = in.PollutantNames[c - 1];
      if (KeptCopyNamesFit(source, pollutant)) continue;
      return pollutant.size() > source.size()
                 ? FailAt(CheckField::PollutantName, 0, c, 0, kKeptCopyNameTooLong)
                 : FailAt(CheckField::SourceName, s, 0, 0, kKeptCopyNameTooLong);
    }

  auto rate = [&in](int s, int c) -> std::string {
    if (s - 1 < static_cast<int>(in.Rates.size()) &&
        c - 1 < static_cast<int>(in.Rates[s - 1].size()))
      return in.Rates[s - 1][c - 1];
    return "";
  };
  auto standard = [&in](int c) -> std::string {
    return c - 1 < static_cast<int>(in.Standards.size()) ? in.Standards[c - 1] : "";
  };

  // Standards and rates, source by source: the standard of a column before its rate.
  for (int s = 1; s <= t.SourceCount; ++s) {
    for (int c = 1; c <= np; ++c) {
      // A standard is no answer of the model, but it is held against the
      // model's 32-bit concentrations: beyond that range it is refused too.
      if (!(TextToNumber(standard(c)) > 0) || !ModelStoredNumber(standard(c)))
        return FailAt(CheckField::Standard, 0, c, 0, "污染物标准无效！");
      std::string r = rate(s, c);
      if (!r.empty() && !RateOk(t.Sources[s], r, in.Env.EmissionUnit))
        return FailAt(CheckField::Rate, s, c, 0, "污染物排放速率无效！");
    }
  }
  for (int s = 1; s <= t.SourceCount; ++s) {
    bool any = false;
    for (int c = 1; c <= np; ++c) any = any || !Trim(rate(s, c)).empty();
    if (!any)
      return FailAt(CheckField::SourceRates, s, 0, 0, "单个污染源的污染物排放速率不能全部为空！");
  }
  for (int c = 1; c <= np; ++c) {
    bool any = false;
    for (int s = 1; s <= t.SourceCount; ++s) any = any || !Trim(rate(s, c)).empty();
    if (!any) return FailAt(CheckField::PollutantRates, 0, c, 0, "污染物排放速率不能全部为空！");
  }

  // Environment and meteorology.
  const Environment& env = in.Env;
  double temp = TextToNumber(env.AmbientTemp);  // sent in kelvin, always in range
  if (!(temp >= -60 && temp <= 70)) return Fail(CheckField::AmbientTemp, "环境气温无效！");
  if (!(HeldTyped(env.ReceptorHeight) >= 0))
    return Fail(CheckField::ReceptorHeight, "预测点离地高度无效！");
  if (env.Downwash < -1 || env.Downwash > 1) return Fail(CheckField::Downwash, "下洗算法无效！");
  if (!(HeldTyped(env.BuildingHeight) >= 1))
    return Fail(CheckField::BuildingHeight, "建筑物高度不可小于1m！");
  if (!(HeldTyped(env.BuildingMinDim) >= 1))
    return Fail(CheckField::BuildingMinDim, "建筑物最近距离不可小于1m！");
  if (!(HeldTyped(env.BuildingMaxDim) >= 1))
    return Fail(CheckField::BuildingMaxDim, "建筑物最远距离不可小于1m！");
  double mean = TextToNumber(env.MeanWindSpeed5y);
  if (!(mean > 0 && mean <= 20))
    return Fail(CheckField::MeanWindSpeed5y, "平均风速不可小于0，大于20m/s！");
  if (env.MixingHeightMethod < -1 || env.MixingHeightMethod > 1)
    return Fail(CheckField::MixingHeightMethod, "混合层算法无效！");
  if (env.MetMode < -1 || env.MetMode > 2) return Fail(CheckField::MetMode, "气象筛分法无效！");
  if (env.Stability < -1 || env.Stability > 5)
    return Fail(CheckField::Stability, "指定稳定度法无效！");
  if (env.MetMode != 0 && !(HeldTyped(env.AnemometerHeight) >= 0))
    return Fail(CheckField::AnemometerHeight, "测风高度无效！");
  if (env.MetMode == 2) {
    double wind = HeldTyped(env.WindSpeed10m);
    if (!(wind >= 1)) return Fail(CheckField::WindSpeed10m, "10m高处风速不应小于1m/s！！");
    WindClassLimit limit = WindLimitOfClass(env.Stability);
    if (wind > limit.MaxSpeed) return Fail(CheckField::WindSpeed10m, limit.Message);
  }

  // The automated distances, row by row into their array, then in sequence.
  if (!env.SkipAuto) {
    const int rows = static_cast<int>(in.AutoRows.size());
    for (int r = 1; r <= rows; ++r) {
      auto at = [r](CheckField field, const char* message) {
        return FailAt(field, 0, 0, r, message);
      };
      AutoDistance& d = t.AutoDistances[r];
      d.RelHeight = TextToNumber(in.AutoRows[r - 1][0]);
      d.MinDistance = TextToNumber(in.AutoRows[r - 1][1]);
      d.MaxDistance = TextToNumber(in.AutoRows[r - 1][2]);
      const double height = Held(d.RelHeight), min = Held(d.MinDistance), max = Held(d.MaxDistance);
      if (!(height >= 0)) return at(CheckField::AutoHeight, "相对高度无效！");
      if (!(min >= 0 && min <= 100000)) return at(CheckField::AutoMin, "最小距离无效！");
      if (!(max >= 10 && max <= 100000)) return at(CheckField::AutoMax, "最大距离无效！");
      if (min > max) return at(CheckField::AutoMin, "最小距离大于最大距离！");
    }
    for (int r = 1; r < rows; ++r) {
      const AutoDistance& a = t.AutoDistances[r];
      const AutoDistance& b = t.AutoDistances[r + 1];
      if (Held(a.RelHeight) > Held(b.RelHeight))
        return FailAt(CheckField::AutoHeight, 0, 0, r + 1, "相对高度只能逐渐增大！");
      if (Held(a.MaxDistance) > Held(b.MinDistance))
        return FailAt(CheckField::AutoMin, 0, 0, r + 1, "距离范围不可重复！");
    }
  }

  if (!env.SkipDiscrete) {
    const int rows = static_cast<int>(in.DiscreteRows.size());
    for (int r = 1; r <= rows; ++r) {
      DiscreteDistance& d = t.DiscreteDistances[r];
      d.RelHeight = TextToNumber(in.DiscreteRows[r - 1][0]);
      d.Distance = TextToNumber(in.DiscreteRows[r - 1][1]);
      if (!(Held(d.RelHeight) >= 0))
        return FailAt(CheckField::DiscreteHeight, 0, 0, r, "离散距离相对高度无效！");
      const double distance = Held(d.Distance);
      if (!(distance >= 0 && distance <= 100000))
        return FailAt(CheckField::DiscreteDistance, 0, 0, r, "离散距离距离无效！");
    }
  }
  return std::nullopt;
}

}  // namespace fe
