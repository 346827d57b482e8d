// Every check broken in turn, in the order the checks run: the message, the
// page, the control named for the focus and the grid cell made current. One
// table for two tests: check_places_test.cpp breaks each check on the core's
// project (check_fixture.h) and holds the form's placing of the failed field
// to the row; check_data_test.cpp breaks it on the real form's new project
// and looks at what the user sees. A row with only one of the two changes is
// a case for that test alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "main_form.h"
#include "project/check_fixture.h"
#include "text/number.h"

namespace fe::testing {

// One row of the table, filled by position, so a new member belongs at the end, with a default, or
// the existing rows shift. A test picks a row by whether its own change is set, applies that
// change to an unbroken project and compares the outcome with the remaining members. Columns and
// rows count from the grid's heading at 0, so the first source is row 1 of StringGrid1 and its
// rates are row 3 of StringGrid2, below the name and the standard.
struct CheckFailureCase {
  const char* what;
  std::function<void(Project&)> core;       // on the core's project; null: the form only
  std::function<void(ui::MainForm&)> form;  // on the form's new project; null: the core only
  std::string message;
  int page;           // -1: the page stays
  std::string focus;  // the control named for the focus; "": none
  // An empty name means that no current cell is compared, even where focus names a grid: the row
  // for a blank source name expects StringGrid1 to have the focus but says nothing of its cell.
  std::string grid = "";
  int column = -1, row = -1;  // the current cell; column -1: the grid's column stays
  bool disabled = false;      // the named control is disabled on the form: it gets no focus
};

namespace check_cases {

// Adds a pollutant as the last column; the index is taken after the click because the click adds
// the column. Its rates in rows 3 and below are not filled in, which the row for a pollutant
// without any rate depends on.
inline void AddPollutant(ui::MainForm& f, const char* name, const char* standard) {
  f.suiButton3Click();
  const int c = f.StringGrid2->ColCount() - 1;
  f.StringGrid2->SetCell(c, 1, name);
  f.StringGrid2->SetCell(c, 2, standard);
}

// Mode 2 is the one in which the wind text is held against the limits of its class, with stability
// 0 to 5 for A to F. The change handler is called before stability and wind are set, so nothing it
// does to those two controls can replace the values given here.
inline void MetMode(ui::MainForm& f, int mode, int stability, const char* wind) {
  f.RzComboBox3->SetItemIndex(mode);
  f.RzComboBox3Change();
  f.RzComboBox4->SetItemIndex(stability);
  f.RzEdit23->SetText(wind);
}

// The length in bytes is n times that of s: 82 copies of a 3-byte character make 246 bytes. A
// count of 0 or less gives an empty string.
inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The core's project with its 10 m wind of class `stability` at `wind`.
inline std::function<void(Project&)> CoreWind(int stability, const char* wind) {
  // The capture keeps the pointer, not the text, and the table that stores the function lives to
  // the end of the program, so wind has to be a string literal or last as long. The table also
  // passes a stability of -1 and expects the message of class A for it.
  return [stability, wind](Project& p) {
    p.In.Env.MetMode = 2;
    p.In.Env.Stability = stability;
    p.In.Env.WindSpeed10m = wind;
  };
}
inline std::function<void(ui::MainForm&)> FormWind(int stability, const char* wind) {
  return [stability, wind](ui::MainForm& f) { MetMode(f, 2, stability, wind); };
}

// Makes a change for one source of the given type, counted from 1. The type is set before `set`
// runs, and it decides which edit a failure points to: BoundaryDistance is one field for the four
// types in the table but leads to RzEdit24, RzEdit26, RzEdit25 or RzEdit22. The type's text is
// kept as a pointer, so it must be a literal or outlive the table.
inline std::function<void(Project&)> CoreOfType(
    const char* type, std::function<void(Source&)> set, int source = 1) {
  return [type, set, source](Project& p) {
    p.Sources[source].SourceType = type;
    set(p.Sources[source]);
  };
}
// The edit is given as a pointer to a member of MainForm because the table outlives any one form;
// f.*edit finds the control on the form of the running case. It changes source 1 only, and cases
// for a second source write their steps out.
inline std::function<void(ui::MainForm&)> FormOfType(
    const char* type, ui::Edit* ui::MainForm::*edit, const char* text) {
  return [type, edit, text](ui::MainForm& f) {
    SetSourceType(f, 1, type);
    (f.*edit)->SetText(text);
  };
}

}  // namespace check_cases

// Built on the first call and handed out by reference afterwards, so both tests walk the same
// rows. The check reports one failure, the first it meets, which is why a change has to leave all
// earlier checks passing: the row for a minimum above the maximum types 30000 against 25000, a
// value the minimum's own limit still allows.
inline const std::vector<CheckFailureCase>& CheckFailureCases() {
  using namespace check_cases;
  using ui::MainForm;
  // Held in a variable since three rows expect it. Both tests compare the whole text, so it has to
  // match the message of the check to the last character, full-width punctuation included.
  const std::string control = "污染源名称不能含有换行符、制表符等控制字符！";
  // The message is the same whichever name is at fault, so the two rows that expect it differ by
  // place: a source name of 248 bytes leads to StringGrid1, a pollutant name of 300 bytes to
  // column 2 of StringGrid2.
  const std::string tooLong = "污染源名称与污染物名称过长，结果副本的文件名不能超过255字节！";
  // clang-format off
  static const std::vector<CheckFailureCase> cases = {
      {"no source rows", [](Project& p) { p.In.SourceRows = 0; },
       [](MainForm& f) { f.StringGrid1->SetRowCount(1); }, "污染源个数无效！", -1, ""},
      {"no pollutant columns", [](Project& p) { p.In.PollutantNames.clear(); },
       [](MainForm& f) { f.StringGrid2->SetColCount(1); }, "污染物个数无效！", -1, ""},
      {"blank source name", [](Project& p) { p.Sources[2].Name = "  "; },
       [](MainForm& f) { f.Sources[1].Name = "   "; }, "污染源名称不能为空！", 0, "StringGrid1"},
      {"line break inside a source name", [](Project& p) { p.Sources[2].Name = "ab\ncd"; }, nullptr,
       control, 0, "StringGrid1", "StringGrid1", 1, 2},
      {"tab inside a source name", [](Project& p) { p.Sources[1].Name = "a\tb"; }, nullptr,
       control, 0, "StringGrid1", "StringGrid1", 1, 1},
      {"C1 control inside a source name", [](Project& p) { p.Sources[1].Name = "a\xC2\x85" "b"; }, nullptr,
       control, 0, "StringGrid1", "StringGrid1", 1, 1},
      {"blank pollutant name", [](Project& p) { p.In.PollutantNames[1] = " "; },
       [](MainForm& f) { f.StringGrid2->SetCell(1, 1, "  "); }, "污染物名称不能为空！", 1, "StringGrid2"},
      {"carriage return inside a pollutant name", [](Project& p) { p.In.PollutantNames[1] = "N\rO2"; }, nullptr,
       "污染物名称不能含有换行符、制表符等控制字符！", 1, "StringGrid2", "StringGrid2", 2, 1},
      {"names equal once trimmed", [](Project& p) { p.Sources[1].Name = "A"; p.Sources[2].Name = "A "; },
       [](MainForm& f) {
         f.suiButton1Click();
         // The rates of source n stand in row n + 2, so row 4 belongs to the added source. With a
         // rate given, the name is the only thing wrong.
         f.StringGrid2->SetCell(1, 4, "1");
         // The trailing blank makes the two names differ as typed; trimmed, it equals the name
         // 污染源1 that the first source has from the start.
         f.Sources[2].Name = "污染源1 ";
       },
       "污染源名称重复！", 0, "StringGrid1"},
      {"point boundary", [](Project& p) { p.Sources[1].BoundaryDistance = 25000.5; },
       [](MainForm& f) { f.RzEdit24->SetText("25001"); }, "与厂界的距离无效！", 0, "RzEdit24", "StringGrid1", 1, 1},
      {"point boundary of the second source", [](Project& p) { p.Sources[2].BoundaryDistance = 25000.5; }, nullptr,
       "与厂界的距离无效！", 0, "RzEdit24", "StringGrid1", 1, 2},
      {"point height", [](Project& p) { p.Sources[1].StackHeight = kNoNumber; },
       [](MainForm& f) { f.RzEdit3->SetText(""); }, "点源高度无效！", 0, "RzEdit3", "StringGrid1", 1, 1},
      // Beyond the 32-bit range the model would not take it.
      {"point height beyond 32 bits", nullptr, [](MainForm& f) { f.RzEdit3->SetText("3.5e38"); },
       "点源高度无效！", 0, "RzEdit3", "StringGrid1", 1, 1},
      {"point diameter", [](Project& p) { p.Sources[1].StackDiameter = 0; },
       [](MainForm& f) { f.RzEdit10->SetText("0"); }, "排气筒出口内径无效！", 0, "RzEdit10", "StringGrid1", 1, 1},
      {"point velocity", [](Project& p) { p.Sources[1].ExitVelocity = 0; },
       [](MainForm& f) { f.RzEdit4->SetText("0"); }, "烟气排放速率无效！", 0, "RzEdit4", "StringGrid1", 1, 1},
      {"point gas temperature", [](Project& p) { p.Sources[1].GasTemp = -100.5; },
       [](MainForm& f) { f.RzEdit5->SetText("-101"); }, "烟气温度无效！", 0, "RzEdit5", "StringGrid1", 1, 1},
      {"area boundary", CoreOfType("面源", [](Source& s) { s.BoundaryDistance = -1; }),
       FormOfType("面源", &MainForm::RzEdit26, "-1"), "与厂界的距离无效！", 0, "RzEdit26", "StringGrid1", 1, 1},
      {"area height", CoreOfType("面源", [](Source& s) { s.AreaHeight = -1; }),
       FormOfType("面源", &MainForm::RzEdit7, "-1"), "面源高度无效！", 0, "RzEdit7", "StringGrid1", 1, 1},
      {"area length", CoreOfType("面源", [](Source& s) { s.AreaLength = -5; }),
       FormOfType("面源", &MainForm::RzEdit8, "-5"), "面源长度无效！", 0, "RzEdit8", "StringGrid1", 1, 1},
      {"area width", CoreOfType("面源", [](Source& s) { s.AreaWidth = 0; }),
       FormOfType("面源", &MainForm::RzEdit9, "0"), "面源宽度无效！", 0, "RzEdit9", "StringGrid1", 1, 1},
      {"area ratio below 0.1", CoreOfType("面源", [](Source& s) { s.AreaLength = 10; s.AreaWidth = 101; }),
       [](MainForm& f) {
         SetSourceType(f, 1, "面源");
         // Length and width are each valid alone; only 10 / 101, about 0.099, falls below 0.1. The
         // limit holds both ways, and the core's next row passes the upper side with 1011 / 101,
         // about 10.01. The failure is placed at the length, RzEdit8, though the width is the
         // larger.
         f.RzEdit8->SetText("10");
         f.RzEdit9->SetText("101");
       },
       "面源长度与宽度比不得大于10！", 0, "RzEdit8", "StringGrid1", 1, 1},
      {"area ratio above 10", CoreOfType("面源", [](Source& s) { s.AreaLength = 1011; s.AreaWidth = 101; }),
       nullptr, "面源长度与宽度比不得大于10！", 0, "RzEdit8", "StringGrid1", 1, 1},
      {"area angle", CoreOfType("面源", [](Source& s) { s.AreaAngle = 360.5; }),
       [](MainForm& f) {
         SetSourceType(f, 1, "面源");
         // Takes the angle off 自动, which lets RzEdit11 take the focus this row expects. The row
         // after it leaves 自动 chosen and so is marked disabled.
         f.RzRadioButton2->SetChecked(true);
         f.RzEdit11->SetText("360.5");
       },
       "面源角度无效！", 0, "RzEdit11", "StringGrid1", 1, 1},
      // The angle edit is disabled while "自动" is chosen: no focus, the message still comes.
      {"angle while automatic", nullptr, FormOfType("面源", &MainForm::RzEdit11, "-1"),
       "面源角度无效！", 0, "RzEdit11", "StringGrid1", 1, 1, true},
      {"volume boundary", CoreOfType("体源", [](Source& s) { s.BoundaryDistance = kNoNumber; }),
       FormOfType("体源", &MainForm::RzEdit25, "abc"), "与厂界的距离无效！", 0, "RzEdit25", "StringGrid1", 1, 1},
      {"volume height", CoreOfType("体源", [](Source& s) { s.VolumeHeight = -0.1; }),
       FormOfType("体源", &MainForm::RzEdit13, "-1"), "体源高度无效！", 0, "RzEdit13", "StringGrid1", 1, 1},
      {"volume sigma y", CoreOfType("体源", [](Source& s) { s.SigmaY0 = -1; }),
       FormOfType("体源", &MainForm::RzEdit14, "-1"), "初始横向扩散参数σy0无效！", 0, "RzEdit14", "StringGrid1", 1, 1},
      {"volume sigma z", CoreOfType("体源", [](Source& s) { s.SigmaZ0 = -1; }),
       FormOfType("体源", &MainForm::RzEdit15, "-1"), " 初始垂直扩散参数σz0无效！", 0, "RzEdit15", "StringGrid1", 1, 1},
      {"flare boundary of the second source", CoreOfType("火炬源", [](Source& s) { s.BoundaryDistance = -1; }, 2),
       [](MainForm& f) {
         f.suiButton1Click();
         f.StringGrid2->SetCell(1, 4, "1");
         SetSourceType(f, 2, "火炬源");
         f.RzEdit22->SetText("-1");
         // Leaves source 1 current, so the expected row 2 can come only from the check moving to
         // the failed source. The -1 is typed before this, while source 2 is the one being edited.
         f.StringGrid1->SetCurrentCell(1, 1);
       },
       "与厂界的距离无效！", 0, "RzEdit22", "StringGrid1", 1, 2},
      {"flare height", CoreOfType("火炬源", [](Source& s) { s.FlareHeight = -1; }),
       FormOfType("火炬源", &MainForm::RzEdit17, "-1"), "火炬源高度无效！", 0, "RzEdit17", "StringGrid1", 1, 1},
      {"flare height of the second source", CoreOfType("火炬源", [](Source& s) { s.FlareHeight = -1; }, 2), nullptr,
       "火炬源高度无效！", 0, "RzEdit17", "StringGrid1", 1, 2},
      {"flare heat release", CoreOfType("火炬源", [](Source& s) { s.HeatRelease = -1; }),
       FormOfType("火炬源", &MainForm::RzEdit18, "-1"), "热释放率度无效！", 0, "RzEdit18", "StringGrid1", 1, 1},
      {"flare heat release of the second source", CoreOfType("火炬源", [](Source& s) { s.HeatRelease = -1; }, 2),
       nullptr, "热释放率度无效！", 0, "RzEdit18", "StringGrid1", 1, 2},
      {"unknown type", [](Project& p) { p.Sources[1].SourceType = "面"; },
       [](MainForm& f) { SetSourceType(f, 1, "面"); }, "污染源类型无效！", 0, "StringGrid1", "StringGrid1", 2, 1},
      {"unknown type of the second source", [](Project& p) { p.Sources[2].SourceType = "面"; }, nullptr,
       "污染源类型无效！", 0, "StringGrid1", "StringGrid1", 2, 2},
      {"pollutant names equal", [](Project& p) { p.In.PollutantNames = {"SO2", " SO2"}; },
       [](MainForm& f) { AddPollutant(f, " SO2", "1"); }, "污染物名称重复！", 1, "StringGrid2"},
      // 248 bytes of UTF-8 (82 characters of 3 bytes and "ab"), "_SO2" and ".out": 256 bytes.
      {"kept copy name of 256 bytes", [](Project& p) { p.Sources[2].Name = Repeat("源", 82) + "ab"; }, nullptr,
       tooLong, 0, "StringGrid1", "StringGrid1", 1, 2},
      {"kept copy name too long by the pollutant's name",
       [](Project& p) { p.In.PollutantNames[1] = std::string(300, 'x'); }, nullptr,
       tooLong, 1, "StringGrid2", "StringGrid2", 2, 1},
      {"standard zero", [](Project& p) { p.In.Standards[0] = "0"; },
       [](MainForm& f) { f.StringGrid2->SetCell(1, 2, "0"); }, "污染物标准无效！", 1, "StringGrid2", "StringGrid2", 1, 2},
      {"standard zero of the second pollutant", [](Project& p) { p.In.Standards[1] = "0"; }, nullptr,
       "污染物标准无效！", 1, "StringGrid2", "StringGrid2", 2, 2},
      {"rate negative", [](Project& p) { p.In.Rates[0][0] = "-1"; },
       [](MainForm& f) { f.StringGrid2->SetCell(1, 3, "-1"); }, "污染物排放速率无效！", 1, "StringGrid2", "StringGrid2", 1, 3},
      {"rate negative of the second source and pollutant", [](Project& p) { p.In.Rates[1][1] = "-1"; }, nullptr,
       "污染物排放速率无效！", 1, "StringGrid2", "StringGrid2", 2, 4},
      {"rate beyond 32 bits", nullptr, [](MainForm& f) { f.StringGrid2->SetCell(1, 3, "1D39"); },
       "污染物排放速率无效！", 1, "StringGrid2", "StringGrid2", 1, 3},
      {"rate of blanks only", [](Project& p) { p.In.Rates[0][0] = "  "; },
       [](MainForm& f) { f.StringGrid2->SetCell(1, 3, "  "); }, "污染物排放速率无效！", 1, "StringGrid2", "StringGrid2", 1, 3},
      {"rate of blanks only of the second pollutant", [](Project& p) { p.In.Rates[0][1] = "  "; }, nullptr,
       "污染物排放速率无效！", 1, "StringGrid2", "StringGrid2", 2, 3},
      {"source without any rate", [](Project& p) { p.In.Rates[0] = {"", ""}; },
       [](MainForm& f) { f.StringGrid2->SetCell(1, 3, ""); },
       "单个污染源的污染物排放速率不能全部为空！", 1, "StringGrid2", "StringGrid2", -1, 3},
      {"second source without any rate", [](Project& p) { p.In.Rates[1][1] = ""; }, nullptr,
       "单个污染源的污染物排放速率不能全部为空！", 1, "StringGrid2", "StringGrid2", -1, 4},
      {"pollutant without any rate", [](Project& p) { p.In.Rates = {{"5", ""}, {"0", ""}}; },
       [](MainForm& f) { AddPollutant(f, "NO2", "0.24"); },
       "污染物排放速率不能全部为空！", 1, "StringGrid2", "StringGrid2", 2, 3},
      {"ambient temperature", [](Project& p) { p.In.Env.AmbientTemp = "70.1"; },
       [](MainForm& f) { f.RzEdit2->SetText("71"); }, "环境气温无效！", 2, "RzEdit2"},
      {"receptor height", [](Project& p) { p.In.Env.ReceptorHeight = ""; },
       [](MainForm& f) { f.RzEdit12->SetText("-0.5"); }, "预测点离地高度无效！", 2, "RzEdit12"},
      {"downwash index", [](Project& p) { p.In.Env.Downwash = 2; }, nullptr, "下洗算法无效！", 2, ""},
      // Building edits are checked also without downwash; disabled, they keep no focus.
      {"building height", [](Project& p) { p.In.Env.BuildingHeight = "0"; },
       [](MainForm& f) { f.RzEdit27->SetText("0"); }, "建筑物高度不可小于1m！", 2, "RzEdit27", "", -1, -1, true},
      {"building height with downwash", nullptr,
       [](MainForm& f) {
         f.RzComboBox1->SetItemIndex(1);
         // The handler has to run after the index is set: it enables RzEdit27, and this row,
         // unlike the one before it, expects the focus there.
         f.RzComboBox1Change();
         f.RzEdit27->SetText("0");
       },
       "建筑物高度不可小于1m！", 2, "RzEdit27"},
      {"building minimum", [](Project& p) { p.In.Env.BuildingMinDim = "0.99"; },
       [](MainForm& f) { f.RzEdit28->SetText("0.5"); }, "建筑物最近距离不可小于1m！", 2, "RzEdit28", "", -1, -1, true},
      {"building maximum", [](Project& p) { p.In.Env.BuildingMaxDim = "x"; },
       [](MainForm& f) { f.RzEdit29->SetText("x"); }, "建筑物最远距离不可小于1m！", 2, "RzEdit29", "", -1, -1, true},
      {"mean wind zero", [](Project& p) { p.In.Env.MeanWindSpeed5y = "0"; },
       [](MainForm& f) { f.RzEdit30->SetText("0"); }, "平均风速不可小于0，大于20m/s！", 2, "RzEdit30"},
      {"mean wind above 20", [](Project& p) { p.In.Env.MeanWindSpeed5y = "20.01"; }, nullptr,
       "平均风速不可小于0，大于20m/s！", 2, "RzEdit30"},
      {"mixing height index", [](Project& p) { p.In.Env.MixingHeightMethod = -2; }, nullptr, "混合层算法无效！", 2, ""},
      {"met mode index", [](Project& p) { p.In.Env.MetMode = 3; }, nullptr, "气象筛分法无效！", 2, ""},
      {"stability index", [](Project& p) { p.In.Env.Stability = 6; }, nullptr, "指定稳定度法无效！", 2, ""},
      {"anemometer height with no met mode chosen", [](Project& p) { p.In.Env.AnemometerHeight = "abc"; },
       [](MainForm& f) { f.RzEdit6->SetText("abc"); }, "测风高度无效！", 2, ""},
      {"10 m wind below 1", CoreWind(0, "0.9"), FormWind(0, "0.5"), "10m高处风速不应小于1m/s！！", 2, ""},
      {"class A by default", CoreWind(-1, "3.5"), FormWind(0, "3.5"), "A稳定度下，风速应小于等于3m/s！", 2, ""},
      {"class B", CoreWind(1, "5.1"), FormWind(1, "6"), "B稳定度下，风速应小于等于5m/s！", 2, ""},
      {"class C", CoreWind(2, "10.1"), FormWind(2, "11"), "C稳定度下，风速应小于等于10m/s！", 2, ""},
      {"class D", CoreWind(3, "20.1"), FormWind(3, "21"), "D稳定度下，风速应小于等于20m/s！", 2, ""},
      {"class E", CoreWind(4, "5.5"), FormWind(4, "5.5"), "E稳定度下，风速应小于等于5m/s！", 2, ""},
      {"class F", CoreWind(5, "4.1"), FormWind(5, "4.1"), "F稳定度下，风速应小于等于4m/s！", 2, ""},
      {"relative height", [](Project& p) { p.In.AutoRows[0][0] = "-1"; },
       [](MainForm& f) { f.StringGrid3->SetCell(1, 1, "-1"); }, "相对高度无效！", 2, "StringGrid3", "StringGrid3", 1, 1},
      {"minimum distance", [](Project& p) { p.In.AutoRows[0][1] = "100001"; },
       [](MainForm& f) { f.StringGrid3->SetCell(2, 1, ""); }, "最小距离无效！", 2, "StringGrid3", "StringGrid3", 2, 1},
      {"maximum distance", [](Project& p) { p.In.AutoRows[0] = {"0", "0", "9.99"}; },
       [](MainForm& f) { f.StringGrid3->SetCell(3, 1, "9.99"); }, "最大距离无效！", 2, "StringGrid3", "StringGrid3", 3, 1},
      {"minimum above maximum", [](Project& p) { p.In.AutoRows[0] = {"0", "500", "100"}; },
       [](MainForm& f) { f.StringGrid3->SetCell(2, 1, "30000"); }, "最小距离大于最大距离！", 2, "StringGrid3",
       "StringGrid3", 2, 1},
      {"heights must rise", [](Project& p) { p.In.AutoRows = {{"5", "10", "1000"}, {"0", "1000", "5000"}}; },
       [](MainForm& f) {
         // The first row starts at height 5 and the added row keeps the height the button gives
         // it, which must be lower for this message to come.
         f.StringGrid3->SetCell(1, 1, "5");
         f.suiButton5Click();
         // 25000 is where the first row's range of 10 to 25000 ends, so the second range does not
         // reach back into it and the height is left as the only fault.
         f.StringGrid3->SetCell(2, 2, "25000");
         f.StringGrid3->SetCell(3, 2, "30000");
       },
       "相对高度只能逐渐增大！", 2, "StringGrid3", "StringGrid3", 1, 2},
      {"ranges overlap", [](Project& p) { p.In.AutoRows = {{"0", "10", "1000"}, {"0", "999", "5000"}}; },
       [](MainForm& f) {
         f.suiButton5Click();
         // One short of the first row's end at 25000, so the two ranges share 24999 to 25000. The
         // core's change does the same with 999 against 1000, at equal heights, so the rule on
         // rising heights has nothing to object to.
         f.StringGrid3->SetCell(2, 2, "24999");
         f.StringGrid3->SetCell(3, 2, "30000");
       },
       "距离范围不可重复！", 2, "StringGrid3", "StringGrid3", 2, 2},
      {"discrete height", [](Project& p) { p.In.DiscreteRows[0][0] = "-1"; },
       [](MainForm& f) { f.StringGrid4->SetCell(1, 1, "-1"); }, "离散距离相对高度无效！", 2, "StringGrid4",
       "StringGrid4", 1, 1},
      {"discrete height of a second row", [](Project& p) { p.In.DiscreteRows.push_back({"-1", "100"}); }, nullptr,
       "离散距离相对高度无效！", 2, "StringGrid4", "StringGrid4", 1, 2},
      {"discrete distance", [](Project& p) { p.In.DiscreteRows.push_back({"0", "100000.1"}); },
       [](MainForm& f) {
         f.suiButton7Click();
         // Just past 100000, which the core's change exceeds by only 0.1. The fault sits in the
         // added row, so the case also shows that the check goes beyond the first row and that the
         // grid's current row follows.
         f.StringGrid4->SetCell(2, 2, "100001");
       },
       "离散距离距离无效！", 2, "StringGrid4", "StringGrid4", 2, 2},
      {"discrete distance of the first row", [](Project& p) { p.In.DiscreteRows[0][1] = "100000.1"; }, nullptr,
       "离散距离距离无效！", 2, "StringGrid4", "StringGrid4", 2, 1},
  };
  // clang-format on
  return cases;
}

}  // namespace fe::testing
