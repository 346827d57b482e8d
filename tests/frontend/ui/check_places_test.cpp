// Where the form shows a failed check: every check of the core broken in
// turn (the table of check_failures.h), and the page, grid cell and control
// the form maps its field to. The form's own check on the real controls, from
// the same table, is in check_data_test.cpp.
#include <functional>
#include <gtest/gtest.h>

#include "check_failures.h"
#include "main_form.h"
#include "project/check_fixture.h"

namespace fe::testing {
namespace {

using ui::MainForm;

TEST(CheckProject, EachBrokenCheckGivesItsMessagePageAndFocus) {
  for (const auto& c : CheckFailureCases()) {
    if (!c.core) continue;
    Project p;
    c.core(p);
    auto failure = p.Check();
    ASSERT_TRUE(failure) << c.what;
    EXPECT_EQ(failure->Message, c.message) << c.what;
    auto f = MainForm::PlaceOf(*failure);
    ASSERT_TRUE(f) << c.what << ": the form does not place the field";
    EXPECT_EQ(f->Page, c.page) << c.what;
    EXPECT_EQ(f->Focus, c.focus) << c.what;
    EXPECT_EQ(f->Grid, c.grid) << c.what;
    if (!c.grid.empty()) {
      EXPECT_EQ(f->Column, c.column) << c.what;
      EXPECT_EQ(f->Row, c.row) << c.what;
    }
  }
}

TEST(CheckProject, StandardOfAColumnIsCheckedBeforeItsRateSourceBySource) {
  Project p;
  p.In.Rates[0][0] = "-1";  // bad rate of source 1, column 1
  p.In.Standards[1] = "0";  // bad standard of column 2
  auto f = p.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Message, "污染物排放速率无效！");  // column 1 of source 1 comes first
  p.In.Rates[0][0] = "5";
  p.In.Rates[1][0] = "-1";  // bad rate of source 2: standard of column 2 is met before it
  f = p.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Message, "污染物标准无效！");
  auto place = MainForm::PlaceOf(*f);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->Row, 2);
  EXPECT_EQ(place->Column, 2);
}

// Every field a check can name has its place on the form.
TEST(CheckPlaces, EveryFieldACheckCanNameIsPlacedOnTheForm) {
  for (int i = 0; i < kCheckFieldCount; ++i) {
    CheckFailure f;
    f.Field = static_cast<CheckField>(i);
    f.Source = f.Pollutant = f.Row = 1;
    EXPECT_TRUE(MainForm::PlaceOf(f)) << "field " << i << " has no place on the form";
  }
}

}  // namespace
}  // namespace fe::testing
