// The one mapping between the form and the project, held to every field it
// maps: each control and record is set to a value away from the new
// project's, the project is saved, loaded into a fresh form, and every
// control is compared with the value set. A field left out of the mapping on
// either side (reading the form or writing it back) comes back with the new
// project's value and fails here.
#include <filesystem>
#include <functional>

#include "form_fixture.h"

namespace fe::testing {
namespace {

using ui::Edit;
using ui::MainForm;

// A value for every edit of the source boxes, by name; the four boundary
// edits share one field of the record.
struct SourceValues {
  const char* type;
  std::vector<std::pair<Edit * MainForm::*, const char*>> edits;
  int position;  // 1 flat, 2 elevated, 3 building
};

const SourceValues kSources[] = {
    {kAreaSource,
        {{&MainForm::RzEdit3, "41.5"}, {&MainForm::RzEdit10, "1.25"}, {&MainForm::RzEdit20, "3100"},
            {&MainForm::RzEdit21, "4200"}, {&MainForm::RzEdit4, "11.5"},
            {&MainForm::RzEdit5, "-12.5"}, {&MainForm::RzEdit7, "6.5"}, {&MainForm::RzEdit8, "70"},
            {&MainForm::RzEdit9, "35"}, {&MainForm::RzEdit11, "22.5"}, {&MainForm::RzEdit13, "9.5"},
            {&MainForm::RzEdit19, "13"}, {&MainForm::RzEdit16, "7"}, {&MainForm::RzEdit14, "2.75"},
            {&MainForm::RzEdit15, "3.25"}, {&MainForm::RzEdit17, "55"},
            {&MainForm::RzEdit18, "125000"}, {&MainForm::RzEdit24, "333"}},
        2},
    {kVolumeSource,
        {{&MainForm::RzEdit3, "62"}, {&MainForm::RzEdit10, "2.5"}, {&MainForm::RzEdit20, "9000"},
            {&MainForm::RzEdit21, "9900"}, {&MainForm::RzEdit4, "8.25"},
            {&MainForm::RzEdit5, "210"}, {&MainForm::RzEdit7, "3"}, {&MainForm::RzEdit8, "44"},
            {&MainForm::RzEdit9, "22"}, {&MainForm::RzEdit11, "300"}, {&MainForm::RzEdit13, "17"},
            {&MainForm::RzEdit19, "24"}, {&MainForm::RzEdit16, "12"}, {&MainForm::RzEdit14, "5.5"},
            {&MainForm::RzEdit15, "7.75"}, {&MainForm::RzEdit17, "90"},
            {&MainForm::RzEdit18, "98765"}, {&MainForm::RzEdit24, "1250"}},
        3},
};

Edit* MainForm::*const kBoundaryEdits[] = {
    &MainForm::RzEdit22, &MainForm::RzEdit24, &MainForm::RzEdit25, &MainForm::RzEdit26};

void SelectSource(MainForm& f, int n) { f.StringGrid1->SetCurrentCell(1, n); }

// Sets every mapped control and record away from the new project's values.
void FillEveryField(MainForm& f) {
  f.RzEdit1->SetText("全部 字段");
  f.suiButton1Click();
  f.suiButton3Click();
  for (int n = 1; n <= 2; ++n) {
    const SourceValues& v = kSources[n - 1];
    SelectSource(f, n);
    f.StringGrid1->SetCell(1, n, "源" + std::to_string(n));
    f.Sources[n].Name = "源" + std::to_string(n);
    f.StringGrid1->SetCell(2, n, v.type);
    f.Sources[n].SourceType = v.type;
    (v.position == 2 ? f.RzRadioButton6 : f.RzRadioButton7)->SetChecked(true);
    // The derived edits first, so that what derives them is typed after.
    for (const auto& [edit, text] : v.edits) (f.*edit)->SetText(text);
    for (const auto& [edit, text] : v.edits) (f.*edit)->SetText(text);
  }
  // The angle search holds for every source.
  f.RzRadioButton2->SetChecked(true);
  f.StringGrid2->SetCell(1, 1, "NO2");
  f.StringGrid2->SetCell(1, 2, "0.24");
  f.StringGrid2->SetCell(2, 1, "甲苯");
  f.StringGrid2->SetCell(2, 2, "0.6");
  f.StringGrid2->SetCell(1, 3, "1.5");
  f.StringGrid2->SetCell(2, 3, "");
  f.StringGrid2->SetCell(1, 4, "0");
  f.StringGrid2->SetCell(2, 4, "2.25");
  f.suiButton5Click();
  f.StringGrid3->SetCell(1, 1, "5");
  f.StringGrid3->SetCell(2, 1, "20");
  f.StringGrid3->SetCell(3, 1, "900");
  f.StringGrid3->SetCell(1, 2, "7");
  f.StringGrid3->SetCell(2, 2, "900");
  f.StringGrid3->SetCell(3, 2, "4000");
  f.suiButton7Click();
  f.StringGrid4->SetCell(1, 1, "3");
  f.StringGrid4->SetCell(2, 1, "250");
  f.StringGrid4->SetCell(1, 2, "8");
  f.StringGrid4->SetCell(2, 2, "750");
  f.ComboBox9->SetText("t/a");
  f.RzRadioButton4->SetChecked(true);
  f.RzEdit2->SetText("-7.5");
  f.RzEdit12->SetText("1.75");
  f.RzEdit6->SetText("15");
  f.RzComboBox1->SetItemIndex(1);
  f.RzEdit27->SetText("26");
  f.RzEdit28->SetText("11");
  f.RzEdit29->SetText("31");
  f.RzComboBox2->SetItemIndex(1);
  f.RzComboBox3->SetItemIndex(2);
  f.RzComboBox4->SetItemIndex(5);
  f.RzEdit23->SetText("3.5");
  f.RzEdit30->SetText("4.4");
  f.RzCheckGroup1->SetChecked(0, true);
  f.RzCheckGroup1->SetChecked(1, true);
}

void ExpectEveryField(MainForm& g) {
  EXPECT_EQ(g.RzEdit1->Text(), "全部 字段");
  EXPECT_EQ(g.ComboBox9->Text(), "t/a");
  EXPECT_TRUE(g.RzRadioButton4->Checked());
  EXPECT_EQ(g.RzEdit2->Text(), "-7.5");
  EXPECT_EQ(g.RzEdit12->Text(), "1.75");
  EXPECT_EQ(g.RzEdit6->Text(), "15");
  EXPECT_EQ(g.RzComboBox1->ItemIndex(), 1);
  EXPECT_EQ(g.RzEdit27->Text(), "26");
  EXPECT_EQ(g.RzEdit28->Text(), "11");
  EXPECT_EQ(g.RzEdit29->Text(), "31");
  EXPECT_EQ(g.RzComboBox2->ItemIndex(), 1);
  EXPECT_EQ(g.RzComboBox3->ItemIndex(), 2);
  EXPECT_EQ(g.RzComboBox4->ItemIndex(), 5);
  EXPECT_EQ(g.RzEdit23->Text(), "3.5");
  EXPECT_EQ(g.RzEdit30->Text(), "4.4");
  EXPECT_TRUE(g.RzCheckGroup1->Checked(0));
  EXPECT_TRUE(g.RzCheckGroup1->Checked(1));

  ASSERT_EQ(g.StringGrid2->ColCount(), 3);
  ASSERT_EQ(g.StringGrid2->RowCount(), 5);
  const char* rates[4][2] = {{"NO2", "甲苯"}, {"0.24", "0.6"}, {"1.5", ""}, {"0", "2.25"}};
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 2; ++c)
      EXPECT_EQ(g.StringGrid2->Cell(c, r), rates[r - 1][c - 1]) << c << "," << r;
  ASSERT_EQ(g.StringGrid3->RowCount(), 3);
  const char* autos[2][3] = {{"5", "20", "900"}, {"7", "900", "4000"}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(g.StringGrid3->Cell(c, r), autos[r - 1][c - 1]) << c << "," << r;
  ASSERT_EQ(g.StringGrid4->RowCount(), 3);
  const char* discretes[2][2] = {{"3", "250"}, {"8", "750"}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c)
      EXPECT_EQ(g.StringGrid4->Cell(c, r), discretes[r - 1][c - 1]) << c << "," << r;

  ASSERT_EQ(g.StringGrid1->RowCount(), 3);
  for (int n = 1; n <= 2; ++n) {
    const SourceValues& v = kSources[n - 1];
    SelectSource(g, n);
    EXPECT_EQ(g.StringGrid1->Cell(1, n), "源" + std::to_string(n));
    EXPECT_EQ(g.StringGrid1->Cell(2, n), v.type);
    for (const auto& [edit, text] : v.edits)
      EXPECT_EQ((g.*edit)->Text(), text) << (g.*edit)->objectName().toStdString();
    for (Edit* MainForm::*edit : kBoundaryEdits)
      EXPECT_EQ((g.*edit)->Text(), v.edits.back().second) << (g.*edit)->objectName().toStdString();
    EXPECT_TRUE((v.position == 2 ? g.RzRadioButton6 : g.RzRadioButton7)->Checked()) << n;
    EXPECT_TRUE(g.RzRadioButton2->Checked()) << n;
  }
}

using FormMapping = FormTest;

TEST_F(FormMapping, EveryMappedFieldSurvivesSavingAndLoadingIntoAFreshForm) {
  const std::string dir = ExeDir() + "save/";
  std::filesystem::create_directories(dir);
  MainForm& f = Start();
  FillEveryField(f);
  ASSERT_TRUE(f.SaveProject(dir + "全部.tvmd"));
  MainForm& g = Start();
  g.LoadProject(dir + "全部.tvmd");
  ExpectEveryField(g);
}

}  // namespace
}  // namespace fe::testing
