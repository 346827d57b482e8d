// The project file: exact bytes of a new project, round trips, hand-written
// files with missing or malformed keys, and the safe replacement of the file.
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "hand_written.h"
#include "text/gbk.h"
#include "text/number_form.h"

using namespace fe;
namespace fsys = std::filesystem;

namespace {

// The project that a new project and an untouched meteorology box give.
ProjectFileData NewProjectData() {
  // The literal below fixes the member order of the table rows: a pollutant is name, standard,
  // then one rate per source, an automated row is height, minimum, maximum, and a discrete row is
  // height, distance. NewProjectBytes spells out the same values as file keys, so a change here
  // needs the matching change in its expected text.
  ProjectFileData d;
  d.Env.MetMode = -1;
  d.Sources = {NewSource(1)};
  d.Pollutants = {{"SO2", "0.5", {"5"}}};
  d.AutoRows = {{"0", "10", "25000"}};
  d.DiscreteRows = {{"0", "100"}};
  return d;
}

using fe::testing::HandWritten;

// A project with every source type, every setting away from its default, and
// names with GBK characters whose trail byte is "[", "\" or "]".
ProjectFileData RichProject() {
  ProjectFileData d;
  d.ProjectName = "乕乗乚 测试[项目]";
  d.Env.EmissionUnit = "t/a";
  d.Env.Rural = false;
  d.Env.AmbientTemp = "-12.5";
  d.Env.ReceptorHeight = "1.5";
  d.Env.AnemometerHeight = "7";
  d.Env.Downwash = 1;
  d.Env.BuildingHeight = "25";
  d.Env.BuildingMinDim = "12";
  d.Env.BuildingMaxDim = "30";
  d.Env.MixingHeightMethod = 1;
  d.Env.MetMode = 2;
  d.Env.Stability = 4;
  d.Env.WindSpeed10m = "3.5";
  d.Env.MeanWindSpeed5y = "2.7";
  d.Env.SkipAuto = true;
  d.Env.SkipDiscrete = true;
  d.AngleAuto = false;
  const char* types[] = {kPointSource, kAreaSource, kVolumeSource, kFlareSource};
  for (int i = 0; i < 4; ++i) {
    Source s = NewSource(i + 1);
    s.Name = std::string("源乚") + std::to_string(i) + "\\乗";
    s.SourceType = types[i];
    // The height differs from source to source (45.25 to 48.25), so sources read back in the wrong
    // order or from another's section would not compare equal.
    s.StackHeight = 45.25 + i;
    // This value, 1e20 and 1/3 push the number text to its edges: very small, very large, and a
    // fraction that has no exact decimal form.
    s.AreaHeight = 0.000012;
    s.VolumeHeight = 1e20;
    s.FlareHeight = 1.0 / 3;
    s.StackDiameter = 2.2;
    s.StdFlow = 12345.678;
    s.ActualFlow = 20000;
    s.ExitVelocity = 7.1;
    s.GasTemp = -5;
    s.AreaLength = 120;
    s.AreaWidth = 30;
    // The file holds the angle search mode once, under [Source], and not per source. All four
    // sources therefore carry 2, the mode that goes with AngleAuto = false; a mix could not
    // survive the round trip.
    s.AngleMode = 2;
    s.AreaAngle = 33.3;
    s.VolumePosition = 3;
    s.VolumeLength = 60;
    s.VolumeWidth = 40;
    s.SigmaY0 = 13.9535;
    s.SigmaZ0 = 9.3023;
    s.HeatRelease = 25000;
    s.BoundaryDistance = 55;
    d.Sources.push_back(s);
  }
  d.Pollutants = {
      {"乕SO2", "0.5", {"5", "", "  ", "abc"}}, {"NO2]", "0.24", {"1.5", "2", "3", "4"}}};
  d.AutoRows = {{"0", "10", "1000"}, {"5", "1000", "25000"}};
  // The grid cells are kept as text, so an empty height and a distance of "x" have to come back as
  // they are. Judging them is left to the project check.
  d.DiscreteRows = {{"0", "100"}, {"60", "800"}, {"", "x"}};
  return d;
}

}  // namespace

TEST(ProjectFile, NewProjectBytes) {
  // The literal is written with bare line feeds in the source's own encoding, while the serialized
  // project holds GBK text with CR LF line ends. HandWritten has to give that form, or the byte
  // comparison fails on the first line.
  const std::string expected = HandWritten(
      "[general]\n"
      "ProjectName=新建项目\n"
      "Pollutant_speed=g/s\n"
      "Location=R\n"
      "Temperature=20\n"
      "ReceptorHeight=0\n"
      "WindHeight=10\n"
      "DownWash=0\n"
      "建筑物高度=20\n"
      "建筑物最近距离=10\n"
      "建筑物最远距离=15\n"
      "混合层算法=0\n"
      "气象筛分法=-1\n"
      "指定稳定度=0\n"
      "指定10m风速=2\n"
      "平均风速=3.1\n"
      "NotCalAutoDistance=0\n"
      "NotCalDiscreteDistance=0\n"
      "NSource=1\n"
      "NPollutant=1\n"
      "AutoDistances=1\n"
      "DiscreteDistances=1\n"
      "[Source1]\n"
      "SourceName=污染源1\n"
      "SourceType=点源\n"
      "P_Height=40\n"
      "A_Height=10\n"
      "V_Height=10\n"
      "F_Height=80\n"
      "Diameter=1\n"
      "StandardGasVolume=3000\n"
      "WorkGasVolume=4098\n"
      "GasSpeed=1.5\n"
      "GasTemperature=100\n"
      "Length=50\n"
      "width=50\n"
      "Angle=0\n"
      "Locat=1\n"
      "V_Length=50\n"
      "V_width=50\n"
      "SIGMAY0=11.6279\n"
      "SIGMAZ0=4.6512\n"
      "HeatRate=10000\n"
      "distance=10\n"
      "[Source]\n"
      "角度搜索方式=1\n"
      "[Pollutant1]\n"
      "PollutantName=SO2\n"
      "Standard=0.5\n"
      "EmissionRate1=5\n"
      "[AutoDistances1]\n"
      "Height=0\n"
      "Min=10\n"
      "Max=25000\n"
      "[DiscreteDistances1]\n"
      "Height=0\n"
      "Distance=100\n");
  EXPECT_EQ(SerializeProject(NewProjectData()), expected);

  // The second argument supplies standards for a file that has none of its own. This text has
  // Standard=0.5, so an empty list is enough.
  ProjectFileData back = ParseProject(expected, {});
  EXPECT_EQ(back.Env.MetMode, -1);  // outside the list: no item
  EXPECT_EQ(back.Sources, NewProjectData().Sources);
  EXPECT_EQ(SerializeProject(back), expected);
}

TEST(ProjectFile, RoundTripIsByteIdenticalAndKeepsEveryValue) {
  const ProjectFileData d = RichProject();
  const std::string first = SerializeProject(d);
  // The GBK bytes of the names stand in the file unchanged.
  EXPECT_NE(first.find(Utf8ToGbk("SourceName=源乚2\\乗\r\n")), std::string::npos);
  ProjectFileData back = ParseProject(first, {});
  // Equal bytes alone would not show a setting that both the writer and the reader leave out. That
  // is why the members are also compared with the original one by one below.
  EXPECT_EQ(SerializeProject(back), first);

  EXPECT_EQ(back.ProjectName, d.ProjectName);
  EXPECT_EQ(back.Env.EmissionUnit, "t/a");
  EXPECT_FALSE(back.Env.Rural);
  EXPECT_EQ(back.Env.AmbientTemp, "-12.5");
  EXPECT_EQ(back.Env.AnemometerHeight, "7");
  EXPECT_EQ(back.Env.Downwash, 1);
  EXPECT_EQ(back.Env.MixingHeightMethod, 1);
  EXPECT_EQ(back.Env.MetMode, 2);
  EXPECT_EQ(back.Env.Stability, 4);
  EXPECT_EQ(back.Env.WindSpeed10m, "3.5");
  EXPECT_EQ(back.Env.MeanWindSpeed5y, "2.7");
  EXPECT_TRUE(back.Env.SkipAuto);
  EXPECT_TRUE(back.Env.SkipDiscrete);
  EXPECT_FALSE(back.AngleAuto);
  // Numbers are kept to 15 significant digits: 1/3 comes back as
  // 0.333333333333333, which the edits show as before and which is written
  // again unchanged; every other value here is exact in 15 digits.
  ASSERT_EQ(back.Sources.size(), d.Sources.size());
  for (size_t i = 0; i < d.Sources.size(); ++i) {
    // The two heights differ as doubles but give the same text, so the text is compared first. The
    // original is then copied over the read value, because otherwise the comparison of whole
    // sources after the loop would fail on this member alone.
    EXPECT_EQ(GeneralNumber(back.Sources[i].FlareHeight), GeneralNumber(d.Sources[i].FlareHeight));
    back.Sources[i].FlareHeight = d.Sources[i].FlareHeight;
  }
  EXPECT_EQ(back.Sources, d.Sources);
  ASSERT_EQ(back.Pollutants.size(), 2u);
  EXPECT_EQ(back.Pollutants[0].Name, "乕SO2");
  EXPECT_EQ(back.Pollutants[0].Rates, d.Pollutants[0].Rates);  // "" and "  " stay apart
  EXPECT_EQ(back.Pollutants[1].Rates, d.Pollutants[1].Rates);
  ASSERT_EQ(back.DiscreteRows.size(), 3u);
  EXPECT_EQ(back.DiscreteRows[2].Distance, "x");
  EXPECT_EQ(back.AutoRows[1].Max, "25000");
}

TEST(ProjectFile, MissingGeneralSectionGivesTheDefaults) {
  // Without a [general] section the result is not a new project: the meteorology mode is 0 and not
  // -1, the source takes the default project name and not 污染源1, and both distance tables have two
  // rows where a new project has one. The 0.7 passed in appears as the pollutant's standard.
  ProjectFileData d = ParseProject("", {"0.7"});
  EXPECT_EQ(d.ProjectName, "新建项目");
  EXPECT_EQ(d.Env.EmissionUnit, "g/s");
  EXPECT_TRUE(d.Env.Rural);
  EXPECT_EQ(d.Env.MetMode, 0);
  ASSERT_EQ(d.Sources.size(), 1u);
  EXPECT_EQ(d.Sources[0].Name, "新建项目");
  EXPECT_EQ(d.Sources[0].SourceType, "点源");
  EXPECT_EQ(d.Sources[0].StackHeight, 40);
  EXPECT_EQ(d.Sources[0].SigmaY0, 11.6279);
  EXPECT_EQ(d.Sources[0].AngleMode, 1);
  ASSERT_EQ(d.Pollutants.size(), 1u);
  EXPECT_EQ(d.Pollutants[0].Name, "SO2");
  EXPECT_EQ(d.Pollutants[0].Standard, "0.7");  // the text the cell held
  EXPECT_EQ(d.Pollutants[0].Rates, std::vector<std::string>{"5"});
  ASSERT_EQ(d.AutoRows.size(), 2u);
  EXPECT_EQ(d.AutoRows[1].Max, "1000");
  EXPECT_EQ(d.AutoRows[1].Min, "0");
  ASSERT_EQ(d.DiscreteRows.size(), 2u);
  EXPECT_EQ(d.DiscreteRows[1].Distance, "500");
}

TEST(ProjectFile, HandWrittenFileWithOddValues) {
  // Section and key names are written in mixed case on purpose, as they match without regard to
  // case. Counts beyond the tables and values outside their lists are included to show where each
  // one ends up.
  const std::string text = HandWritten(
      "[GENERAL]\n"
      "projectname=手写\n"
      "Pollutant_speed=  kg/h \n"
      "Location=u\n"
      "DownWash=2\n"
      "气象筛分法=7\n"
      "指定稳定度=5\n"
      "混合层算法=-3\n"
      "NotCalAutoDistance=2\n"
      "nsource=3\n"
      "NPollutant=0\n"
      "AutoDistances=80\n"
      "DiscreteDistances=-4\n"
      "[source1]\n"
      "SourceName=甲\n"
      "SourceType=面源\n"
      "P_Height=abc\n"
      "WIDTH=1.5e1\n"
      "Locat=x\n"
      "[SOURCE]\n"
      "角度搜索方式=0\n"
      "[Pollutant1]\n"
      "EmissionRate2=7\n");
  ProjectFileData d = ParseProject(text, {});
  EXPECT_EQ(d.ProjectName, "手写");
  // The blanks around the value are dropped before it is looked up in the list of units.
  EXPECT_EQ(d.Env.EmissionUnit, "kg/h");
  EXPECT_FALSE(d.Env.Rural);
  // Values outside the list do not all fall back alike: 2 for the downwash switch becomes 0, while
  // 7 for the meteorology mode and -3 for the mixing height become -1, no selection.
  EXPECT_EQ(d.Env.Downwash, 0);
  EXPECT_EQ(d.Env.MetMode, -1);
  EXPECT_EQ(d.Env.Stability, 5);
  EXPECT_EQ(d.Env.MixingHeightMethod, -1);
  // Any value other than 0 would be too narrow a reading to test with 1, so the file says 2, which
  // also counts as set.
  EXPECT_TRUE(d.Env.SkipAuto);
  ASSERT_EQ(d.Sources.size(), 3u);
  EXPECT_EQ(d.Sources[0].Name, "甲");
  EXPECT_EQ(d.Sources[0].SourceType, "面源");
  // A number that cannot be read gives the default of that key: "abc" leaves 40 here and "x"
  // leaves position 1, whereas 1.5e1 is a number and gives 15.
  EXPECT_EQ(d.Sources[0].StackHeight, 40);
  EXPECT_EQ(d.Sources[0].AreaWidth, 15);
  EXPECT_EQ(d.Sources[0].VolumePosition, 1);
  for (const Source& s : d.Sources) EXPECT_EQ(s.AngleMode, 2);
  EXPECT_EQ(d.Sources[1].Name, "新建项目");  // so the names repeat: validation reports it
  EXPECT_EQ(d.Sources[2].Name, "新建项目");
  ASSERT_EQ(d.Pollutants.size(), 1u);
  // The number of rates follows the three sources, not the keys present. EmissionRate2=7 fills the
  // second place, and the first and third take the default "5".
  EXPECT_EQ(d.Pollutants[0].Rates, (std::vector<std::string>{"5", "7", "5"}));
  // Counts are brought into range and not rejected: 80 automated rows become 50, -4 discrete rows
  // become 1, and NPollutant=0 above still gives one pollutant.
  EXPECT_EQ(d.AutoRows.size(), 50u);
  EXPECT_EQ(d.DiscreteRows.size(), 1u);

  // Unlike key names, these values are matched with their case: "T/A" is no known unit and becomes
  // g/s, and only a capital "R" means rural. An empty Location is not a missing one, since a
  // missing key gives rural. The texts also show that bare line feeds are read.
  struct Case {
    const char* text;
    std::string unit;
    bool rural;
  } cases[] = {
      {"[general]\nPollutant_speed=mg/s\nLocation=\n", "g/s", false},
      {"[general]\nPollutant_speed=t/a\nLocation=R\n", "t/a", true},
      {"[general]\nPollutant_speed=T/A\nLocation=r\n", "g/s", false},
  };
  for (const Case& c : cases) {
    ProjectFileData e = ParseProject(c.text, {});
    EXPECT_EQ(e.Env.EmissionUnit, c.unit) << c.text;
    EXPECT_EQ(e.Env.Rural, c.rural) << c.text;
  }
  // One above or well above the limit gives the limit itself: 50 sources, 20 pollutants, 400
  // discrete distances.
  EXPECT_EQ(ParseProject("[general]\nNSource=80\n", {}).Sources.size(), 50u);
  EXPECT_EQ(ParseProject("[general]\nNPollutant=25\n", {}).Pollutants.size(), 20u);
  EXPECT_EQ(ParseProject("[general]\nDiscreteDistances=401\n", {}).DiscreteRows.size(), 400u);
}
