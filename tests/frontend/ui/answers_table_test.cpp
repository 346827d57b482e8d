// The answers files of a table of projects, byte for byte. Each project is a
// .tvmd file in fixtures/answers_table; beside it lie the answers files the
// form wrote for every source, pollutant and run mode when the fixture was
// made (or a .error file with the reason none could be written). Loading the
// project, checking it and writing the answers again must give the same bytes,
// so that a change in how the form reads its controls shows here. The bytes
// only guard against change; what shows they are right is that the real model
// takes every one of them exactly (dialogue_check.h).
//
// With TOLVAN3_CAPTURE_ANSWERS set, the test writes the projects of the table
// and their answers into the fixture folder instead of comparing.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "../dialogue_check.h"
#include "form_fixture.h"
#include "platform/test_folder.h"

namespace fe::testing {
namespace {

using ui::MainForm;
namespace fsys = std::filesystem;

// Capturing and comparing both go through this folder, so what a capture run writes is what the
// next plain run reads.
fsys::path FixtureDir() { return fsys::path(FRONTEND_FIXTURES) / "answers_table"; }

// The projects of the table, each made on a fresh form as a user would.
struct TableProject {
  // Part of the file name of the project and of each of its answers files, so a renamed project no
  // longer finds its fixtures.
  const char* name;
  // Called only when capturing. A plain run loads the saved .tvmd instead, so an edit here has no
  // effect until the fixtures are captured again.
  std::function<void(MainForm&)> make;
};

// Puts the source into record n and repeats its name and type in row n of StringGrid1, so that
// grid and record agree. The other values go into the record alone. Sources count from 1, and
// those after the first are added with suiButton1Click before they are set.
void SetSource(MainForm& f, int n, const Source& s) {
  f.Sources[n] = s;
  f.StringGrid1->SetCell(1, n, s.Name);
  f.StringGrid1->SetCell(2, n, s.SourceType);
}

// Built on the first call and kept until the program ends, so the reference stays good. The first
// project changes nothing and so pins the answers of an untouched form.
const std::vector<TableProject>& Projects() {
  static const std::vector<TableProject> projects = {
      {"new_project", [](MainForm&) {}},
      {"four_types_urban_downwash",
          [](MainForm& f) {
            f.RzEdit1->SetText("四类 源 项目");
            // A new project already has source 1, so three clicks make four.
            for (int n = 2; n <= 4; ++n) f.suiButton1Click();
            const char* types[] = {kPointSource, kAreaSource, kVolumeSource, kFlareSource};
            for (int n = 1; n <= 4; ++n) {
              // Each source gets the values of all four types, whatever its own, so a value read
              // from the wrong type's fields shows in the bytes. The array counts from 0 and the
              // sources from 1: source 3 takes types[2], a volume source, with StackHeight 38 and
              // BoundaryDistance 83.
              Source s = NewSource(n);
              s.Name = "源" + std::to_string(n);
              s.SourceType = types[n - 1];
              s.StackHeight = 35 + n;
              s.StackDiameter = 1.2;
              s.ExitVelocity = 12.5;
              s.GasTemp = 140;
              s.AreaHeight = 4;
              s.AreaLength = 60;
              s.AreaWidth = 30;
              s.AngleMode = 2;
              s.AreaAngle = 45;
              s.VolumeHeight = 9;
              s.VolumeLength = 12;
              s.VolumeWidth = 6;
              s.SigmaY0 = 2.5;
              s.SigmaZ0 = 4.1860465;
              s.VolumePosition = 3;
              s.FlareHeight = 30;
              s.HeatRelease = 250000;
              s.BoundaryDistance = 80 + n;
              SetSource(f, n, s);
            }
            // Adds the second pollutant, whose column 2 is filled below.
            f.suiButton3Click();
            f.StringGrid2->SetCell(1, 1, "SO2");
            f.StringGrid2->SetCell(2, 1, "NO2");
            f.StringGrid2->SetCell(2, 2, "0.24");
            // The rates start in row 3 with source 1, so those of sources 2 to 4 are in rows 4 to
            // 6. A blank, a zero and a number with an exponent are among them, and the bytes hold
            // how the form reads each.
            f.StringGrid2->SetCell(1, 4, "2.5");
            f.StringGrid2->SetCell(2, 4, "");
            f.StringGrid2->SetCell(1, 5, "0");
            f.StringGrid2->SetCell(2, 5, "7.25");
            f.StringGrid2->SetCell(1, 6, "1E1");
            f.StringGrid2->SetCell(2, 6, "3");
            f.StringGrid2->SetCell(2, 3, "36");
            f.ComboBox9->SetText("kg/h");
            f.RzRadioButton4->SetChecked(true);
            // A temperature below zero: by the same step that makes 303.15 of 30, this is 267.65
            // K.
            f.RzEdit2->SetText("-5.5");
            f.RzEdit12->SetText("1.5");
            f.RzComboBox1->SetItemIndex(1);
            f.RzEdit27->SetText("30");
            f.RzEdit28->SetText("12.5");
            f.RzEdit29->SetText("40");
            f.RzComboBox3->SetItemIndex(2);
            f.RzComboBox4->SetItemIndex(4);
            f.RzEdit23->SetText("3");
            f.RzEdit30->SetText("2.2");
            f.suiButton5Click();
            // Columns 2 and 3 are the two ends of a distance range, written as one answer such as
            // "10   25000". Row 1 now ends at 1000, where row 2 begins.
            f.StringGrid3->SetCell(3, 1, "1000");
            f.StringGrid3->SetCell(1, 2, "15");
            f.StringGrid3->SetCell(2, 2, "1000");
            f.StringGrid3->SetCell(3, 2, "8000");
            f.RzCheckGroup1->SetChecked(1, true);
          }},
      {"tons_per_year_one_class_discrete",
          [](MainForm& f) {
            f.RzEdit1->SetText("年排放");
            f.suiButton1Click();
            Source a = NewSource(1);
            a.Name = "面源甲";
            a.SourceType = kAreaSource;
            a.AreaHeight = 2;
            a.AreaLength = 100;
            a.AreaWidth = 50;
            a.AngleMode = 1;
            // The two sources take distances far apart, 0 here and 25000 for the volume source
            // below.
            a.BoundaryDistance = 0;
            SetSource(f, 1, a);
            Source v = NewSource(2);
            v.Name = "体源乙";
            v.SourceType = kVolumeSource;
            v.VolumeHeight = 15;
            v.VolumeLength = 10;
            v.VolumeWidth = 10;
            v.SigmaY0 = 2.3255814;
            v.SigmaZ0 = 6.9767442;
            v.VolumePosition = 1;
            v.BoundaryDistance = 25000;
            SetSource(f, 2, v);
            f.StringGrid2->SetCell(1, 1, "TSP");
            f.StringGrid2->SetCell(1, 2, "0.9");
            f.StringGrid2->SetCell(1, 3, "120");
            f.StringGrid2->SetCell(1, 4, "0.125");
            // Another unit than the kg/h of the project before, so the rates here go through a
            // conversion of their own.
            f.ComboBox9->SetText("t/a");
            f.RzEdit2->SetText("35");
            f.RzEdit12->SetText("0");
            f.RzComboBox3->SetItemIndex(1);
            f.RzComboBox4->SetItemIndex(2);
            f.RzCheckGroup1->SetChecked(0, true);
            // Clicked twice before rows 2 and 3 of StringGrid4 are filled; row 1 stays as the form
            // has it.
            f.suiButton7Click();
            f.suiButton7Click();
            f.StringGrid4->SetCell(1, 2, "10");
            f.StringGrid4->SetCell(2, 2, "500");
            f.StringGrid4->SetCell(1, 3, "25.5");
            f.StringGrid4->SetCell(2, 3, "2500");
          }},
      {"flare_full_meteorology",
          [](MainForm& f) {
            Source s = NewSource(1);
            s.Name = "火炬";
            s.SourceType = kFlareSource;
            s.FlareHeight = 60;
            s.HeatRelease = 1.5e7;
            s.BoundaryDistance = 300;
            SetSource(f, 1, s);
            f.StringGrid2->SetCell(1, 1, "H2S");
            f.StringGrid2->SetCell(1, 2, "0.01");
            f.StringGrid2->SetCell(1, 3, "0.75");
            // Items are answered by their index plus one, so this gives 1, where the project
            // before gives 2 and the one before that 3.
            f.RzComboBox3->SetItemIndex(0);
            f.RzEdit30->SetText("5");
            f.RzComboBox1->SetItemIndex(1);
            f.RzEdit27->SetText("1");
            f.RzEdit28->SetText("1");
            f.RzEdit29->SetText("1");
          }},
      {"point_stack_values",
          [](MainForm& f) {
            f.suiButton1Click();
            Source s = NewSource(1);
            // The type is left as NewSource gives it, here and for the second source.
            s.Name = "高烟囱";
            s.StackHeight = 240;
            s.StackDiameter = 8.5;
            s.StdFlow = 2.5e6;
            s.ActualFlow = 3.8e6;
            s.ExitVelocity = 18.6;
            s.GasTemp = 45;
            s.BoundaryDistance = 1500;
            SetSource(f, 1, s);
            Source t = NewSource(2);
            t.Name = "低烟囱";
            // Very small values and a gas temperature below zero, against the tall stack of source
            // 1.
            t.StackHeight = 0;
            t.StackDiameter = 0.05;
            t.ExitVelocity = 0.01;
            t.GasTemp = -100;
            SetSource(f, 2, t);
            // Two clicks make three pollutants, one for each of the columns 1 to 3.
            f.suiButton3Click();
            f.suiButton3Click();
            f.StringGrid2->SetCell(1, 1, "PM10");
            f.StringGrid2->SetCell(1, 2, "0.45");
            f.StringGrid2->SetCell(2, 1, "NH3");
            f.StringGrid2->SetCell(2, 2, "0.2");
            f.StringGrid2->SetCell(3, 1, "苯");
            f.StringGrid2->SetCell(3, 2, "2.4");
            f.StringGrid2->SetCell(1, 3, "12.5");
            f.StringGrid2->SetCell(2, 3, "0.001");
            // The D exponent is Fortran's way of writing a double precision number, here 150.
            f.StringGrid2->SetCell(3, 4, "1.5D2");
            f.StringGrid2->SetCell(1, 4, "");
            f.RzEdit2->SetText("70");
            f.RzEdit12->SetText("2");
            f.RzComboBox3->SetItemIndex(2);
            f.RzComboBox4->SetItemIndex(5);
            f.RzEdit23->SetText("4");
            f.StringGrid3->SetCell(1, 1, "0");
            f.StringGrid3->SetCell(2, 1, "1");
            f.StringGrid3->SetCell(3, 1, "100000");
          }},
  };
  return projects;
}

// Source 2 and pollutant 1 of new_project in the main mode would give "new_project_s2_p1_main".
// The ending is added by AllAnswers.
std::string AnswersName(const std::string& project, int source, int pollutant, RunMode mode) {
  return project + "_s" + std::to_string(source) + "_p" + std::to_string(pollutant) +
         (mode == RunMode::Main ? "_main" : "_protection");
}

// Every answers file of the project on the form, by name: its bytes, or the
// reason it could not be written (prefixed "error: ").
std::map<std::string, std::string> AllAnswers(MainForm& f, const std::string& project) {
  // Needs a form whose data CheckData has passed. Four sources and two pollutants give 4 x 2 x 2 =
  // 16 entries, one for each run mode of each pair.
  std::map<std::string, std::string> out;
  for (int s = 1; s <= f.SourceCount; ++s)
    for (int p = 1; p <= f.PollutantCount; ++p)
      for (RunMode mode : {RunMode::Main, RunMode::Protection}) {
        std::error_code ec;
        // Every round writes to the same path. Without the removal, a write that reported success
        // but left no file would pass with the bytes of the round before. That there may be no
        // file yet is no failure, so ec is not looked at.
        fsys::remove(MainForm::AnswersFilePath(), ec);
        std::string error;
        const std::string name = AnswersName(project, s, p, mode);
        // The outcome is part of the name: answers that were once written and are now refused look
        // for a .error file, which the fixture lacks, and the test fails.
        if (f.WriteAnswers(s, p, mode, &error))
          out[name + ".Inp"] = ReadFile(MainForm::AnswersFilePath());
        else out[name + ".error"] = error + "\n";
      }
  return out;
}

using AnswersTable = FormTest;

TEST_F(AnswersTable, LoadedProjectsWriteTheSameAnswersBytes) {
  // WriteAnswers does not make the model folder itself and fails without it.
  fsys::create_directories(ExeDir() + "TOLVAN3");
  fsys::create_directories(ExeDir() + "save");
  // Being set is enough, whatever the value, even an empty one.
  const bool capture = std::getenv("TOLVAN3_CAPTURE_ANSWERS") != nullptr;
  MainForm& f = Start();
  for (const TableProject& project : Projects()) {
    const fsys::path file = FixtureDir() / (std::string(project.name) + ".tvmd");
    if (capture) {
      // One form serves the whole table, so it is cleared of the project before.
      f.NewProject();
      project.make(f);
      ASSERT_TRUE(f.SaveProject(file.string())) << project.name;
    }
    ASSERT_TRUE(fsys::exists(file)) << file;
    // Loaded again even when just saved, so captured answers also come from the file and not from
    // what was typed into the controls.
    f.LoadProject(file.string());
    ASSERT_TRUE(f.CheckData()) << project.name << ": " << dialogs.MessageTexts().back();
    const auto answers = AllAnswers(f, project.name);
    // With no answers the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(answers.empty());
    for (const auto& [name, bytes] : answers) {
      if (capture) {
        WriteFile(FixtureDir() / name, bytes);
        continue;
      }
      // A missing fixture ends the test here, while differing bytes are reported and the
      // comparison goes on with the next file.
      ASSERT_TRUE(fsys::exists(FixtureDir() / name)) << name;
      EXPECT_EQ(bytes, ReadFile(FixtureDir() / name)) << name;
      // A .error file holds a reason and not input for the model, so there is no dialogue to
      // follow in it.
      if (name.ends_with(".Inp")) {
        SCOPED_TRACE(name);
        ExpectDialogueEndsWhereItShould(bytes);
      }
    }
  }
}

}  // namespace
}  // namespace fe::testing
