#include "run/answers.h"

#include <cmath>

#include "platform/files.h"
#include "text/gbk.h"
#include "text/latin.h"
#include "text/number.h"
#include "text/number_form.h"

namespace fe {

namespace {

class Writer {
 public:
  std::vector<std::string> lines;
  std::string error;

  void Line(std::string s) { lines.push_back(std::move(s)); }

  // A number in the general form; returns what the model stores.
  float Number(double v, const char* what) {
    std::string text = GeneralNumber(v);
    lines.push_back(text);
    return Check(text, what);
  }
  // An edit's text as typed (blanks around it dropped; they carry nothing).
  float Typed(const std::string& typed, const char* what) {
    std::string text = Trim(typed);
    lines.push_back(text);
    return Check(text, what);
  }
  void Refuse(const std::string& why) {
    if (error.empty()) error = why;
  }

 private:
  float Check(const std::string& text, const char* what) {
    const std::optional<float> stored = ModelStoredNumber(text);
    if (!stored) Refuse(std::string(what) + "的数值“" + text + "”超出模型可接受的范围！");
    return stored.value_or(0);
  }
};

std::string RangeLine(double min, double max, const char* gap) {
  return GeneralNumber(min) + gap + GeneralNumber(max);
}

void UrbanRural(Writer& w, const Environment& s) { w.Line(s.Rural ? "R" : "U"); }

void Downwash(Writer& w, const Environment& s) {
  if (s.Downwash != 1) {
    w.Line("N");
    return;
  }
  w.Line("Y");
  w.Typed(s.BuildingHeight, "建筑物高度");
  w.Typed(s.BuildingMinDim, "建筑物最近距离");
  w.Typed(s.BuildingMaxDim, "建筑物最远距离");
}

void Meteorology(Writer& w, const Environment& s) {
  if (s.MetMode != 1 && s.MetMode != 2) {
    w.Line("1");
    return;
  }
  w.Line(s.MetMode == 1 ? "2" : "3");
  int cls = (s.Stability >= 1 && s.Stability <= 5) ? s.Stability + 1 : 1;
  w.Line(std::to_string(cls));
  if (s.MetMode == 2) w.Typed(s.WindSpeed10m, "10m高处风速");
}

// Point, flare and volume sources: one pass per automated row, each with its
// terrain height (the model asks it, since the terrain question was answered
// "Y").
void AutoPasses(Writer& w, const Environment& s, std::span<const AutoDistance> autos) {
  if (!s.SkipAuto) {
    for (const AutoDistance& a : autos) {
      w.Line("Y");
      w.Number(a.RelHeight, "自动距离相对高度");
      w.Line(RangeLine(a.MinDistance, a.MaxDistance, "   "));
    }
  }
  w.Line("N");
}

// Area sources: flat terrain, a single pass over the whole range.
void AreaAuto(Writer& w, const Environment& s, std::span<const AutoDistance> autos) {
  if (s.SkipAuto || autos.empty()) {
    w.Line("N");
    return;
  }
  w.Line("Y");
  w.Line(RangeLine(autos.front().MinDistance, autos.back().MaxDistance, "   "));
}

constexpr const char* kRowOutOfRange = "离散距离的数值超出模型可接受的范围！";

float Stored(double v) { return ModelValue(v).value_or(NAN); }  // NAN fails every comparison below

// Point and flare sources: the rows above the release height go to the
// complex-terrain procedure, which ends its list at a height or distance below
// 1 m and refuses a height not above the release height.
void ComplexRows(
    Writer& w, const Environment& s, std::span<const DiscreteDistance> rows, float split) {
  std::vector<std::string> pairs;
  if (!s.SkipDiscrete) {
    for (const DiscreteDistance& d : rows) {
      float h = Stored(d.RelHeight), x = Stored(d.Distance);
      if (std::isnan(h) || std::isnan(x)) w.Refuse(kRowOutOfRange);
      if (h > split && h >= 1 && x >= 1) pairs.push_back(RangeLine(d.RelHeight, d.Distance, "  "));
    }
  }
  if (pairs.empty()) {
    w.Line("N");
    return;
  }
  w.Line("Y");
  for (std::string& p : pairs) w.Line(std::move(p));
  w.Line("0  0");
  w.Line("Y");  // go on with the simple-terrain calculations
}

// One discrete pass per row (terrain height, distance, the closing 0); a
// distance below 1 m would end the pass, so such rows are left out. With
// `split` only the rows at or below it are sent (point and flare sources).
void DiscretePasses(Writer& w, const Environment& s, std::span<const DiscreteDistance> rows,
    bool useSplit, float split) {
  if (!s.SkipDiscrete) {
    for (const DiscreteDistance& d : rows) {
      float h = Stored(d.RelHeight), x = Stored(d.Distance);
      if (std::isnan(h) || std::isnan(x)) w.Refuse(kRowOutOfRange);
      if (!(x >= 1)) continue;
      if (useSplit && !(h <= split)) continue;
      w.Line("Y");
      w.Number(d.RelHeight, "离散距离相对高度");
      w.Number(d.Distance, "离散距离");
      w.Line("0");
    }
  }
  w.Line("N");
}

// Area sources: one pass; the model ends it at a distance of 0 or below.
void AreaDiscrete(Writer& w, const Environment& s, std::span<const DiscreteDistance> rows) {
  if (s.SkipDiscrete) {
    w.Line("N");
    return;
  }
  w.Line("Y");
  for (const DiscreteDistance& d : rows)
    if (Stored(d.Distance) > 0) w.Number(d.Distance, "离散距离");
  w.Line("0");
}

// The model asks the larger side first and measures the aspect of the two
// sides as it stores them; above 10 it asks for both sides again.
void AreaSides(Writer& w, const Source& src) {
  double larger = src.AreaLength, smaller = src.AreaWidth;
  if (src.AreaWidth > src.AreaLength) std::swap(larger, smaller);
  float l = w.Number(larger, "面源长度"), sm = w.Number(smaller, "面源宽度");
  if (!(l > 0) || !(sm > 0) || double(l) / double(sm) > double(10.0f))
    w.Refuse("面源长度与宽度比不得大于10！");
}

float Rate(
    Writer& w, const Source& src, const std::string& rateText, const Environment& s, bool area) {
  const double q = area ? AreaEmissionRate(src, rateText, s.EmissionUnit)
                        : RateInGramsPerSecond(rateText, s.EmissionUnit);
  float stored = w.Number(q, "排放速率");
  if (!(stored > 0)) w.Refuse("排放速率必须大于0，且不能小到模型读作0！");
  return stored;
}

// The first answers of the area and volume dialogues, the same in both runs.
void AreaHead(Writer& w, const Source& src, const std::string& rateText, const Environment& s) {
  w.Line("A");
  Rate(w, src, rateText, s, true);
  w.Number(src.AreaHeight, "面源高度");
  AreaSides(w, src);
}

void VolumeHead(Writer& w, const Source& src, const std::string& rateText, const Environment& s) {
  w.Line("V");
  Rate(w, src, rateText, s, false);
  w.Number(src.VolumeHeight, "体源高度");
  w.Number(src.SigmaY0, "初始横向扩散参数σy0");
  w.Number(src.SigmaZ0, "初始垂直扩散参数σz0");
}

void ProtectionTail(Writer& w) {
  w.Line("1");
  w.Line("Y");
  w.Line("10  5000");
  w.Line("Y");
  for (double d : AEPDDistances()) w.Line(GeneralNumber(d));
  w.Line("0");
  w.Line("N");
}

}  // namespace

const std::vector<double>& AEPDDistances() {
  static const std::vector<double> distances = [] {
    std::vector<double> v;
    for (int d = 10; d <= 100; d += 10) v.push_back(d);
    for (int d = 150; d <= 5000; d += 50) v.push_back(d);
    return v;
  }();
  return distances;
}

float FlareReleaseHeight(double flareHeight, double heatRelease) {
  float hstk = Stored(flareHeight), hr = Stored(heatRelease);
  return static_cast<float>(double(hstk) + double(4.56E-3f) * std::pow(double(hr), double(0.478f)));
}

Answers BuildAnswers(const Source& src, const std::string& pollutantName,
    const std::string& rateText, const Environment& s, std::span<const AutoDistance> autos,
    std::span<const DiscreteDistance> discretes, RunMode mode) {
  Writer w;
  const std::string& type = src.SourceType;
  w.Line("TOLVAN3 Input File for " + src.Name + "_" + pollutantName + "_" + type);

  if (mode == RunMode::Protection) {
    // Fixed settings in place of the environment: receptor at the
    // ground, urban, and for a volume source flat terrain.
    if (type == kAreaSource) {
      AreaHead(w, src, rateText, s);
      w.Line("0");
      w.Line("U");
      w.Line("Y");  // search through the range of wind directions
    } else if (type == kVolumeSource) {
      VolumeHead(w, src, rateText, s);
      w.Line("0");
      w.Line("U");
      w.Line("N");  // no terrain above the stack base
    } else {
      return Answers{{}, "只有面源和体源可以计算大气环境防护距离！"};
    }
    ProtectionTail(w);
    return Answers{std::move(w.lines), std::move(w.error)};
  }

  if (type == kPointSource || type == kFlareSource) {
    const bool point = type == kPointSource;
    float split = 0;
    w.Line(point ? "P" : "F");
    Rate(w, src, rateText, s, false);
    if (point) {
      split = w.Number(src.StackHeight, "点源高度");
      w.Number(src.StackDiameter, "排气筒出口内径");
      w.Number(src.ExitVelocity, "烟气排放速率");
      w.Number(src.GasTemp + 273.15, "烟气温度");
      w.Number(TextToNumberOr(s.AmbientTemp, 20) + 273.15, "环境气温");
      w.Typed(s.ReceptorHeight, "预测点离地高度");
    } else {
      w.Number(src.FlareHeight, "火炬高度");
      w.Number(src.HeatRelease, "总的热释放率");
      w.Typed(s.ReceptorHeight, "预测点离地高度");
      split = FlareReleaseHeight(src.FlareHeight, src.HeatRelease);
    }
    UrbanRural(w, s);
    Downwash(w, s);
    ComplexRows(w, s, discretes, split);
    w.Line("Y");  // simple terrain with terrain above the stack base
    Meteorology(w, s);
    AutoPasses(w, s, autos);
    DiscretePasses(w, s, discretes, true, split);
    // The first answers the fumigation question, which the model asks only
    // rural stacks of 10 m or more, and otherwise the hard-copy question; the
    // second answers the hard-copy question after a fumigation question and
    // is otherwise never read.
    w.Line("N");
    w.Line("N");
  } else if (type == kAreaSource) {
    AreaHead(w, src, rateText, s);
    w.Typed(s.ReceptorHeight, "预测点离地高度");
    UrbanRural(w, s);
    w.Line("Y");  // search through the range of wind directions
    Meteorology(w, s);
    AreaAuto(w, s, autos);
    AreaDiscrete(w, s, discretes);
    w.Line("N");
  } else if (type == kVolumeSource) {
    VolumeHead(w, src, rateText, s);
    w.Typed(s.ReceptorHeight, "预测点离地高度");
    UrbanRural(w, s);
    w.Line("Y");  // simple terrain with terrain above the stack base
    Meteorology(w, s);
    AutoPasses(w, s, autos);
    DiscretePasses(w, s, discretes, false, 0);
    w.Line("N");
  } else {
    return Answers{{}, "污染源类型无效！"};
  }
  return Answers{std::move(w.lines), std::move(w.error)};
}

FileResult WriteAnswersFile(const std::string& path, const std::vector<std::string>& lines) {
  // Complete or not at all: a full disk must not leave the model an empty or
  // cut file to read its answers from.
  std::string bytes;
  for (const std::string& line : lines) bytes += Utf8ToGbk(line) + "\r\n";
  return WriteFileWhole(path, bytes);
}

DistanceTables DistanceTablesOf(const ProjectFileData& project) {
  DistanceTables t;
  for (const AutoDistanceRow& r : project.AutoRows)
    t.Autos.push_back({TextToNumber(r.Height), TextToNumber(r.Min), TextToNumber(r.Max)});
  for (const DiscreteDistanceRow& r : project.DiscreteRows)
    t.Discretes.push_back({TextToNumber(r.Height), TextToNumber(r.Distance)});
  return t;
}

bool WriteProjectAnswers(const ProjectFileData& project, const DistanceTables& tables, int source,
    int pollutant, RunMode mode, const std::string& answersFile, std::string& error) {
  const PollutantColumn column = pollutant >= 1 && pollutant <= int(project.Pollutants.size())
                                     ? project.Pollutants[size_t(pollutant - 1)]
                                     : PollutantColumn{};
  const std::string rate =
      source >= 1 && source <= int(column.Rates.size()) ? column.Rates[size_t(source - 1)] : "";
  // A source outside the project is a caller's error: .at throws.
  Answers answers = BuildAnswers(project.Sources.at(size_t(source - 1)), column.Name, rate,
      project.Env, tables.Autos, tables.Discretes, mode);
  if (!answers.ok()) {
    error = answers.Error;
    return false;
  }
  if (FileResult written = WriteAnswersFile(answersFile, answers.Lines); !written) {
    error = "无法写入文件 " + answersFile + "（" + written.Reason + "）";
    return false;
  }
  return true;
}

}  // namespace fe
