// Project files made at random (seeded, so a failure repeats): random
// sections, keys and values, the names the project uses in any case mixed
// with names it does not know, numbers at the edges of the double range, and
// texts with stray bytes. Whatever a file holds, loading it and saving gives
// a file that loads and saves to the very same bytes.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "project/project_file.h"
#include "text/gbk.h"
#include "text/number_form.h"

using namespace fe;

namespace {

class RandomFile {
 public:
  explicit RandomFile(unsigned seed) : rng_(seed) {}

  std::string Make() {
    std::string out;
    const int lines = Below(400);
    for (int i = 0; i < lines; ++i) {
      switch (Below(20)) {
        case 0: out += "; " + Junk(); break;
        case 1: out += Junk(); break;  // most often no key line at all
        case 2: break;                 // a blank line
        case 3:
        case 4:
        case 5: out += Blanks() + "[" + SectionName() + "]" + Blanks(); break;
        default: out += Blanks() + KeyName() + Blanks() + "=" + Value(); break;
      }
      out += Below(4) == 0 ? "\n" : "\r\n";
    }
    return out;
  }

 private:
  int Below(int n) { return int(rng_() % unsigned(n)); }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[size_t(Below(int(v.size())))];
  }

  // Latin letters in random case, as a user may type the names.
  std::string AnyCase(std::string s) {
    for (char& c : s)
      if (Below(3) == 0) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
      }
    return s;
  }
  std::string Blanks() {
    return std::string(size_t(Below(3) == 0 ? Below(3) : 0), Below(2) ? ' ' : '\t');
  }

  // Bytes of every kind: Latin, syntax characters, GBK characters (some with
  // a trail byte that is "[", "\", "]" or a letter), lone lead bytes and
  // bytes GBK does not know.
  std::string Junk() {
    // clang-format off
        static const std::vector<std::string> pieces = {
            "a", "Z", "0", "9", " ", "\t", "=", "[", "]", ";", ".", "-", "+", "E", "\\",
            "\x81\x5B", "\x81\x5C", "\x81\x5D", "\xAA\x61", "\xBD\xA8", "\xD4\xB4",
            "\x81", "\x80", "\xFF", "\xFE", "\x7F", "\x01",
        };
    // clang-format on
    std::string s;
    const int n = Below(12);
    for (int i = 0; i < n; ++i) s += Pick(pieces);
    return s;
  }

  std::string SectionName() {
    switch (Below(8)) {
      case 0: return AnyCase("general");
      case 1: return AnyCase("Source");
      case 2:
      case 3: return AnyCase("Source") + std::to_string(Below(56));
      case 4: return AnyCase("Pollutant") + std::to_string(Below(23));
      case 5: return AnyCase("AutoDistances") + std::to_string(Below(53));
      case 6:
        return AnyCase("DiscreteDistances") + std::to_string(Below(3) ? Below(6) : Below(403));
      default: return Junk();
    }
  }

  std::string KeyName() {
    // clang-format off
        static const std::vector<std::string> keys = {
            "ProjectName", "Pollutant_speed", "Location", "Temperature", "ReceptorHeight", "WindHeight",
            "DownWash", "建筑物高度", "建筑物最近距离", "建筑物最远距离", "混合层算法", "气象筛分法",
            "指定稳定度", "指定10m风速", "平均风速", "NotCalAutoDistance", "NotCalDiscreteDistance",
            "NSource", "NPollutant", "AutoDistances", "DiscreteDistances", "SourceName", "SourceType",
            "P_Height", "A_Height", "V_Height", "F_Height", "Diameter", "StandardGasVolume",
            "WorkGasVolume", "GasSpeed", "GasTemperature", "Length", "width", "Angle", "Locat",
            "V_Length", "V_width", "SIGMAY0", "SIGMAZ0", "HeatRate", "distance", "角度搜索方式",
            "PollutantName", "Standard", "Height", "Min", "Max", "Distance",
        };
    // clang-format on
    switch (Below(6)) {
      case 0: return AnyCase("EmissionRate") + std::to_string(Below(56));
      case 1: return Junk();
      default: return Utf8ToGbk(AnyCase(Pick(keys)));
    }
  }

  std::string Number(double v) {
    char buf[64];
    switch (Below(4)) {
      case 0: std::snprintf(buf, sizeof buf, "%.17g", v); return buf;
      case 1: std::snprintf(buf, sizeof buf, "%.15E", v); return buf;
      default: return GeneralNumber(v);
    }
  }

  std::string Value() {
    const double max = std::numeric_limits<double>::max();
    // clang-format off
        static const std::vector<double> edges = {
            max, -max, std::nextafter(max, 0.0), 1.7976931348623153e308, -1.7976931348623153e308,
            1.797693134862315e308, 1.7976931348623147e308, DBL_MIN, -DBL_MIN,
            std::numeric_limits<double>::denorm_min(), 1e-320, -0.0, 0.0, 1e15, 9.999999999999999e14,
            999999999999999.4, 0.0001, 0.000099999999999999, 1.0 / 3, 2.0 / 3, -40, 1e300,
        };
    // clang-format on
    static const std::vector<std::string> texts = {
        "1.79769313486232E308",
        "-1.79769313486232E308",
        "1.797693134862316e308",
        "1.79769313486233E308",
        "1E309",
        "-1e999",
        "1e-400",
        "NAN",
        "INF",
        "-INF",
        "0x10",
        ".5",
        "5.",
        "1e",
        "",
        "g/s",
        "t/a",
        "kg/h",
        " kg/h ",
        "R",
        "U",
        "r",
        "2147483647",
        "-2147483648",
        "2147483648",
        "99999999999",
        "+7",
        " -3 ",
    };
    switch (Below(10)) {
      case 0:
      case 1:
      case 2: return Blanks() + Number(Pick(edges)) + Blanks();
      case 3:
        return Number(
            std::ldexp(double(rng_()) / 4294967296.0, Below(2100) - 1050) * (Below(2) ? 1 : -1));
      case 4:
      case 5: return std::to_string(Below(3) ? Below(61) - 3 : int(rng_()));
      case 6:
      case 7: return Pick(texts);
      default: return Junk();
    }
  }

  std::mt19937 rng_;
};

std::vector<std::string> Standards(const ProjectFileData& d) {
  std::vector<std::string> s;
  for (const PollutantColumn& p : d.Pollutants) s.push_back(p.Standard);
  return s;
}

}  // namespace

TEST(ProjectFileRandom, LoadSaveLoadSaveGivesTheSameBytes) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    const std::string file = RandomFile(seed).Make();
    const ProjectFileData first = ParseProject(file, {"0.5", "x"});
    const std::string saved = SerializeProject(first);
    const ProjectFileData second = ParseProject(saved, Standards(first));
    ASSERT_EQ(SerializeProject(second), saved) << "seed " << seed;
  }
}

TEST(ProjectFileRandom, NumbersAtTheEndsOfTheRangeAreKept) {
  const double max = std::numeric_limits<double>::max();
  struct Case {
    const char* text;
    double value;                       // after a load, a save and a load
                                        // clang-format off
    } cases[] = {
        {"1.7976931348623153e308", max},  // saved as 1.79769313486232E308
                                        // clang-format on
      {"-1.7976931348623157E308", -max}, {"1.79769313486232E308", max},
      {"4.94065645841247E-324", std::numeric_limits<double>::denorm_min()},
      {"2.2250738585072E-308", 2.2250738585072e-308},
      {"1E309", 40},  // no number a file can hold: the default
  };
  for (const Case& c : cases) {
    const ProjectFileData d =
        ParseProject(std::string("[Source1]\r\nP_Height=") + c.text + "\r\n", {});
    const ProjectFileData back = ParseProject(SerializeProject(d), {});
    ASSERT_EQ(back.Sources.size(), 1u);
    EXPECT_EQ(back.Sources[0].StackHeight, c.value) << c.text;
  }
}
