/*
 * Converts a project between its plain values and the bytes of its file. Writing and reading both
 * go through a small wrapper that turns UTF-8 names and values into GBK and back, so the rest of
 * the code handles UTF-8 only. The numeric source fields are listed in tables that drive both
 * directions. The counts in [general] tell the reader how many numbered sections to look up, and
 * the source count also sets how many rates each pollutant gets. Reading replaces missing or
 * unusable values by defaults instead of reporting an error.
 */
#include "project/project_file.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "text/gbk.h"
#include "text/ini.h"
#include "text/latin.h"
#include "text/number.h"
#include "text/number_form.h"

namespace fe {

namespace {

constexpr const char* kGeneral = "general";
// Without a number, this section is separate from [Source1], [Source2] and so on, and holds only
// the angle search flag.
constexpr const char* kAngleSection = "Source";
constexpr const char* kAngleKey = "角度搜索方式";

// The INI layer works on the file's GBK bytes; names and values are converted
// at this boundary.
class GbkIni {
 public:
  // Public because parsing replaces the whole object and serializing calls it directly.
  IniFile ini;

  // Section and key are converted as well as the value, since some keys are Chinese; the readers
  // convert them the same way, or the lookup would miss.
  void Text(const std::string& sec, const char* key, const std::string& v) {
    ini.WriteString(Utf8ToGbk(sec), Utf8ToGbk(key), Utf8ToGbk(v));
  }
  void Int(const std::string& sec, const char* key, int v) {
    ini.WriteInteger(Utf8ToGbk(sec), Utf8ToGbk(key), v);
  }
  void Bool(const std::string& sec, const char* key, bool v) {
    ini.WriteBool(Utf8ToGbk(sec), Utf8ToGbk(key), v);
  }
  void Num(const std::string& sec, const char* key, double v) { Text(sec, key, GeneralNumber(v)); }

  // The default is UTF-8 already and is returned as it is; only a value found in the file is
  // decoded.
  std::string ReadText(const std::string& sec, const char* key, const std::string& def) const {
    auto v = ini.Get(Utf8ToGbk(sec), Utf8ToGbk(key));
    return v ? GbkToUtf8(*v) : def;
  }
  int ReadInt(const std::string& sec, const char* key, int def) const {
    return ini.ReadInteger(Utf8ToGbk(sec), Utf8ToGbk(key), def);
  }
  bool ReadBool(const std::string& sec, const char* key, bool def) const {
    return ini.ReadBool(Utf8ToGbk(sec), Utf8ToGbk(key), def);
  }
  // The number is parsed from the raw bytes, because digits, sign and point are the same in GBK
  // and UTF-8. A missing key and text that does not parse both give the default.
  double ReadNum(const std::string& sec, const char* key, double def) const {
    auto v = ini.Get(Utf8ToGbk(sec), Utf8ToGbk(key));
    if (!v) return def;
    return ParseWrittenNumber(*v).value_or(def);
  }
};

// Numbering in the file starts at 1, so callers with an index from 0 add 1: the first source is
// "Source1".
std::string Numbered(const char* name, int n) { return name + std::to_string(n); }

// With a limit of 50, a count of 0 or -3 becomes 1 and 80 becomes 50, so a project that was read
// has at least one of each item.
int Bounded(int count, int limit) { return std::clamp(count, 1, limit); }

// An item index read back: values outside the list select nothing.
int ItemIndex(int v, int items) { return (v >= 0 && v < items) ? v : -1; }

// The number fields of [Source<n>] in the order of the file, with their
// defaults. "角度搜索方式" of [Source] goes after "width", "Locat" (an
// integer) after "Angle".
struct NumberKey {
  const char* key;
  // A pointer to member lets the same table row save and load the field, so a row added to a table
  // takes effect in both directions.
  double Source::*field;
  // Used on reading only. The values equal those set by NewSource, so a change to one belongs in
  // the other too.
  double def;
};
constexpr NumberKey kBeforeAngle[] = {
    {"P_Height", &Source::StackHeight, 40},
    {"A_Height", &Source::AreaHeight, 10},
    {"V_Height", &Source::VolumeHeight, 10},
    {"F_Height", &Source::FlareHeight, 80},
    {"Diameter", &Source::StackDiameter, 1},
    {"StandardGasVolume", &Source::StdFlow, 3000},
    {"WorkGasVolume", &Source::ActualFlow, 4098},
    {"GasSpeed", &Source::ExitVelocity, 1.5},
    {"GasTemperature", &Source::GasTemp, 100},
    {"Length", &Source::AreaLength, 50},
    {"width", &Source::AreaWidth, 50},
};
constexpr NumberKey kAngle = {"Angle", &Source::AreaAngle, 0};
constexpr NumberKey kAfterPosition[] = {
    {"V_Length", &Source::VolumeLength, 50},
    {"V_width", &Source::VolumeWidth, 50},
    {"SIGMAY0", &Source::SigmaY0, 11.6279},
    {"SIGMAZ0", &Source::SigmaZ0, 4.6512},
    {"HeatRate", &Source::HeatRelease, 10000},
    {"distance", &Source::BoundaryDistance, 10},
};

}  // namespace

std::string SerializeProject(const ProjectFileData& d) {
  GbkIni f;
  const std::string g = kGeneral;
  f.Text(g, "ProjectName", d.ProjectName);
  f.Text(g, "Pollutant_speed", Trim(d.Env.EmissionUnit));
  f.Text(g, "Location", d.Env.Rural ? "R" : "U");
  f.Text(g, "Temperature", d.Env.AmbientTemp);
  f.Text(g, "ReceptorHeight", d.Env.ReceptorHeight);
  f.Text(g, "WindHeight", d.Env.AnemometerHeight);
  f.Int(g, "DownWash", d.Env.Downwash);
  f.Text(g, "建筑物高度", d.Env.BuildingHeight);
  f.Text(g, "建筑物最近距离", d.Env.BuildingMinDim);
  f.Text(g, "建筑物最远距离", d.Env.BuildingMaxDim);
  f.Int(g, "混合层算法", d.Env.MixingHeightMethod);
  f.Int(g, "气象筛分法", d.Env.MetMode);
  f.Int(g, "指定稳定度", d.Env.Stability);
  f.Text(g, "指定10m风速", d.Env.WindSpeed10m);
  f.Text(g, "平均风速", d.Env.MeanWindSpeed5y);
  f.Bool(g, "NotCalAutoDistance", d.Env.SkipAuto);
  f.Bool(g, "NotCalDiscreteDistance", d.Env.SkipDiscrete);
  // These counts must match the numbered sections written below, because the reader does not look
  // beyond them.
  f.Int(g, "NSource", int(d.Sources.size()));
  f.Int(g, "NPollutant", int(d.Pollutants.size()));
  f.Int(g, "AutoDistances", int(d.AutoRows.size()));
  f.Int(g, "DiscreteDistances", int(d.DiscreteRows.size()));

  for (size_t n = 0; n < d.Sources.size(); ++n) {
    const Source& s = d.Sources[n];
    const std::string sec = Numbered("Source", int(n) + 1);
    f.Text(sec, "SourceName", s.Name);
    f.Text(sec, "SourceType", s.SourceType);
    for (const NumberKey& k : kBeforeAngle) f.Num(sec, k.key, s.*k.field);
    // The flag belongs to the project, so each pass writes the same value to the same key. The
    // AngleMode of the single records is not stored.
    f.Bool(kAngleSection, kAngleKey, d.AngleAuto);
    f.Num(sec, kAngle.key, s.*kAngle.field);
    f.Int(sec, "Locat", s.VolumePosition);
    for (const NumberKey& k : kAfterPosition) f.Num(sec, k.key, s.*k.field);
  }
  for (size_t c = 0; c < d.Pollutants.size(); ++c) {
    const PollutantColumn& p = d.Pollutants[c];
    const std::string sec = Numbered("Pollutant", int(c) + 1);
    f.Text(sec, "PollutantName", p.Name);
    f.Text(sec, "Standard", p.Standard);
    // Runs over the sources, not the rates: surplus rates are dropped and missing ones are written
    // as empty text. With three sources and one rate, EmissionRate2 and EmissionRate3 are empty;
    // left out, they would be read back as "5".
    for (size_t j = 0; j < d.Sources.size(); ++j)
      f.Text(
          sec, Numbered("EmissionRate", int(j) + 1).c_str(), j < p.Rates.size() ? p.Rates[j] : "");
  }
  for (size_t r = 0; r < d.AutoRows.size(); ++r) {
    const std::string sec = Numbered("AutoDistances", int(r) + 1);
    f.Text(sec, "Height", d.AutoRows[r].Height);
    f.Text(sec, "Min", d.AutoRows[r].Min);
    f.Text(sec, "Max", d.AutoRows[r].Max);
  }
  for (size_t r = 0; r < d.DiscreteRows.size(); ++r) {
    const std::string sec = Numbered("DiscreteDistances", int(r) + 1);
    f.Text(sec, "Height", d.DiscreteRows[r].Height);
    f.Text(sec, "Distance", d.DiscreteRows[r].Distance);
  }
  return f.ini.Serialize();
}

// The environment keeps its struct defaults, so MetMode is -1 here, while a file lacking that key
// is read as 0.
ProjectFileData NewProjectValues() {
  ProjectFileData d;
  d.Sources = {NewSource(1)};
  // The rate list has one entry to match the single source above.
  d.Pollutants = {{"SO2", "0.5", {"5"}}};
  d.AutoRows = {{"0", "10", "25000"}};
  d.DiscreteRows = {{"0", "100"}};
  return d;
}

ProjectFileData ParseProject(
    std::string_view bytes, const std::vector<std::string>& standardsBefore) {
  GbkIni f;
  f.ini = IniFile::Parse(bytes);
  ProjectFileData d;
  // A default-constructed copy, so that absent environment texts take the same values as in a new
  // project.
  const ProjectFileData def;
  const std::string g = kGeneral;

  d.ProjectName = f.ReadText(g, "ProjectName", def.ProjectName);
  std::string unit = Trim(f.ReadText(g, "Pollutant_speed", def.Env.EmissionUnit));
  // Anything but the two other units becomes "g/s", so the unit is afterwards exactly one of the
  // three texts that RateInGramsPerSecond distinguishes.
  d.Env.EmissionUnit = (unit == "t/a" || unit == "kg/h") ? unit : "g/s";
  // A missing key means rural, but a present value other than exactly "R" means urban.
  d.Env.Rural = f.ReadText(g, "Location", "R") == "R";
  d.Env.AmbientTemp = f.ReadText(g, "Temperature", def.Env.AmbientTemp);
  d.Env.ReceptorHeight = f.ReadText(g, "ReceptorHeight", def.Env.ReceptorHeight);
  d.Env.AnemometerHeight = f.ReadText(g, "WindHeight", def.Env.AnemometerHeight);
  // Only 1 switches it on; 2 or -1 counts as 0.
  d.Env.Downwash = f.ReadInt(g, "DownWash", 0) == 1 ? 1 : 0;
  d.Env.BuildingHeight = f.ReadText(g, "建筑物高度", def.Env.BuildingHeight);
  d.Env.BuildingMinDim = f.ReadText(g, "建筑物最近距离", def.Env.BuildingMinDim);
  d.Env.BuildingMaxDim = f.ReadText(g, "建筑物最远距离", def.Env.BuildingMaxDim);
  d.Env.MixingHeightMethod = ItemIndex(f.ReadInt(g, "混合层算法", 0), 2);
  // A saved -1, nothing selected, comes back as -1, and so does an index of 3 or more; only a
  // missing or unreadable key selects item 0.
  d.Env.MetMode = ItemIndex(f.ReadInt(g, "气象筛分法", 0), 3);
  d.Env.Stability = ItemIndex(f.ReadInt(g, "指定稳定度", 0), 6);
  d.Env.WindSpeed10m = f.ReadText(g, "指定10m风速", def.Env.WindSpeed10m);
  d.Env.MeanWindSpeed5y = f.ReadText(g, "平均风速", def.Env.MeanWindSpeed5y);
  d.Env.SkipAuto = f.ReadBool(g, "NotCalAutoDistance", false);
  d.Env.SkipDiscrete = f.ReadBool(g, "NotCalDiscreteDistance", false);
  const int sources = Bounded(f.ReadInt(g, "NSource", 1), kMaxSources);
  const int pollutants = Bounded(f.ReadInt(g, "NPollutant", 1), kMaxPollutants);
  // Without the counts, two rows of each distance table are read, where a new project has one.
  const int autos = Bounded(f.ReadInt(g, "AutoDistances", 2), kMaxAutoDistances);
  const int discretes = Bounded(f.ReadInt(g, "DiscreteDistances", 2), kMaxDiscreteDistances);

  d.AngleAuto = f.ReadBool(kAngleSection, kAngleKey, true);
  for (int n = 1; n <= sources; ++n) {
    const std::string sec = Numbered("Source", n);
    Source s;
    s.Name = f.ReadText(sec, "SourceName", "新建项目");
    s.SourceType = f.ReadText(sec, "SourceType", kPointSource);
    for (const NumberKey& k : kBeforeAngle) s.*k.field = f.ReadNum(sec, k.key, k.def);
    s.*kAngle.field = f.ReadNum(sec, kAngle.key, kAngle.def);
    s.VolumePosition = f.ReadInt(sec, "Locat", 1);
    for (const NumberKey& k : kAfterPosition) s.*k.field = f.ReadNum(sec, k.key, k.def);
    // Every record gets the mode of the shared flag, so the sources agree after loading.
    s.AngleMode = d.AngleAuto ? 1 : 2;
    d.Sources.push_back(std::move(s));
  }
  for (int c = 1; c <= pollutants; ++c) {
    const std::string sec = Numbered("Pollutant", c);
    PollutantColumn p;
    p.Name = f.ReadText(sec, "PollutantName", "SO2");
    // c starts at 1 and standardsBefore at 0: the third pollutant takes element 2.
    const std::string before =
        size_t(c - 1) < standardsBefore.size() ? standardsBefore[size_t(c - 1)] : "";
    p.Standard = f.ReadText(sec, "Standard", before);
    // Uses the bounded source count, so each column ends up with exactly one rate per source.
    for (int j = 1; j <= sources; ++j)
      p.Rates.push_back(f.ReadText(sec, Numbered("EmissionRate", j).c_str(), "5"));
    d.Pollutants.push_back(std::move(p));
  }
  for (int r = 1; r <= autos; ++r) {
    const std::string sec = Numbered("AutoDistances", r);
    d.AutoRows.push_back({f.ReadText(sec, "Height", "0"), f.ReadText(sec, "Min", "0"),
        f.ReadText(sec, "Max", "1000")});
  }
  for (int r = 1; r <= discretes; ++r) {
    const std::string sec = Numbered("DiscreteDistances", r);
    d.DiscreteRows.push_back({f.ReadText(sec, "Height", "0"), f.ReadText(sec, "Distance", "500")});
  }
  return d;
}

}  // namespace fe
