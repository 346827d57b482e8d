// The values derived from others on the source page: the volume source's
// initial dimensions as its height, position and sides are typed, the point
// source's actual flow and exit velocity as their edits are entered.
#include <functional>

#include "form_fixture.h"
#include "text/number.h"

namespace fe::testing {
namespace {

using ui::MainForm;

using DerivedValues = FormTest;

TEST_F(DerivedValues, InitialVerticalDimensionFollowsHeightAndPosition) {
  struct Case {
    const char* height;
    ui::RadioButton* (*position)(MainForm&);
    const char* sigmaZ0;
  } cases[] = {
      {"10", [](MainForm& f) { return f.RzRadioButton6; }, "2.3256"},  // 高地: / 4.3
      {"10", [](MainForm& f) { return f.RzRadioButton5; }, "4.6512"},  // 平地: / 2.15
      {"10", [](MainForm& f) { return f.RzRadioButton7; }, "4.6512"},  // 建筑物: / 2.15
      {"1", [](MainForm& f) { return f.RzRadioButton5; }, ".4651"},    // no digit before the point
      {"0", [](MainForm& f) { return f.RzRadioButton5; }, ".0000"},
      {"21.5", [](MainForm& f) { return f.RzRadioButton7; }, "10.0000"},
      {"-1", [](MainForm& f) { return f.RzRadioButton6; }, "7"},  // a negative height leaves it
      {"", [](MainForm& f) { return f.RzRadioButton6; }, "7"},    // so does no number
  };
  for (const auto& c : cases) {
    MainForm& f = Start();
    SetSourceType(f, 1, "体源");
    f.RzEdit13->SetText("5");
    c.position(f)->SetChecked(true);  // a position chosen: derived from the height shown
    f.RzEdit15->SetText("7");
    f.RzEdit13->SetText(c.height);  // the height typed: derived again
    EXPECT_EQ(f.RzEdit15->Text(), c.sigmaZ0) << c.height;
    EXPECT_EQ(f.Sources[1].SigmaZ0, TextToNumber(c.sigmaZ0)) << c.height;
    EXPECT_EQ(f.Sources[1].VolumeHeight, TextToNumber(c.height)) << c.height;
  }
}

TEST_F(DerivedValues, PositionChosenStoresItAndDerivesFromTheHeightShown) {
  MainForm& f = Start();
  SetSourceType(f, 1, "体源");
  f.RzEdit13->SetText("43");
  f.ProjectModified = 0;
  f.RzRadioButton6->SetChecked(true);
  EXPECT_EQ(f.Sources[1].VolumePosition, 2);
  EXPECT_EQ(f.RzEdit15->Text(), "10.0000");
  EXPECT_EQ(f.ProjectModified, -1);
  f.RzRadioButton7->SetChecked(true);
  EXPECT_EQ(f.Sources[1].VolumePosition, 3);
  EXPECT_EQ(f.RzEdit15->Text(), "20.0000");
}

TEST_F(DerivedValues, InitialLateralDimensionFollowsTheLargerSide) {
  struct Case {
    const char* length;
    const char* width;
    const char* sigmaY0;
  } cases[] = {
      {"50", "80", "18.6047"}, {"80", "50", "18.6047"}, {"43", "43", "10.0000"},
      {"1", "0.5", ".2326"}, {"50", "0", "9"}, {"0", "80", "9"},
      {"50", "", "9"},  // a side not above 0 leaves it
  };
  for (const auto& c : cases) {
    MainForm& f = Start();
    SetSourceType(f, 1, "体源");
    f.RzEdit16->SetText("1");
    f.RzEdit14->SetText("9");
    f.RzEdit19->SetText(c.length);
    f.RzEdit14->SetText("9");
    f.RzEdit16->SetText(c.width);
    EXPECT_EQ(f.RzEdit14->Text(), c.sigmaY0) << c.length << " x " << c.width;
    EXPECT_EQ(f.Sources[1].SigmaY0, TextToNumber(c.sigmaY0));
    EXPECT_EQ(f.Sources[1].VolumeLength, TextToNumber(c.length));
    EXPECT_EQ(f.Sources[1].VolumeWidth, TextToNumber(c.width));
  }
}

TEST_F(DerivedValues, ActualFlowAndExitVelocityAreDerivedOnEnteringTheirEdits) {
  MainForm& f = Start();
  f.RzEdit1->setFocus(Qt::TabFocusReason);
  // The new point source: standard flow 3000 m3/h at 100 deg C.
  f.RzEdit21->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.RzEdit21->Text(), "4098.3");
  EXPECT_EQ(f.Sources[1].ActualFlow, 4098.3);
  f.RzEdit4->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.RzEdit4->Text(), "1.45");
  EXPECT_EQ(f.Sources[1].ExitVelocity, 1.45);
  // A value typed afterwards stays until the edit is entered again.
  f.RzEdit4->SetText("2");
  f.RzEdit5->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.Sources[1].ExitVelocity, 2);
  // Without a diameter the velocity edit keeps its value.
  f.RzEdit10->SetText("0");
  f.RzEdit4->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.RzEdit4->Text(), "2");
  // A larger flow: 3.1415926 as written, two decimals.
  f.RzEdit10->SetText("0.5");
  f.RzEdit20->SetText("20000");
  f.RzEdit5->SetText("150");
  f.RzEdit21->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.RzEdit21->Text(), "30982.98");  // 423.15 x 20000 / 273.15 = 30982.976...
  f.RzEdit4->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.RzEdit4->Text(), "43.83");  // 30982.98 / 3600 / (3.1415926 x 0.25 / 4) = 43.832...
  // No gas temperature: the flow goes negative, as the formula gives.
  f.RzEdit5->SetText("");
  f.RzEdit21->setFocus(Qt::TabFocusReason);
  EXPECT_LT(f.Sources[1].ActualFlow, 0);
}

// Showing a source only shows it: the initial dimensions typed for a volume
// source survive selecting another source with other dimensions and back.
TEST_F(DerivedValues, ShowingASourceKeepsTheDimensionsTypedForIt) {
  MainForm& f = Start();
  f.suiButton1Click();
  SetSourceType(f, 1, "体源");
  f.RzEdit13->SetText("30");
  f.RzRadioButton6->SetChecked(true);
  f.RzEdit19->SetText("70");
  f.RzEdit15->SetText("3");  // typed over the derived values
  f.RzEdit14->SetText("12.5");
  SetSourceType(f, 2, "体源");  // height 10, 平地, 50 x 50
  EXPECT_EQ(f.RzEdit15->Text(), "4.6512");
  EXPECT_EQ(f.RzEdit14->Text(), "11.6279");
  f.StringGrid1->SetCurrentCell(1, 1);
  EXPECT_EQ(f.RzEdit15->Text(), "3");
  EXPECT_EQ(f.RzEdit14->Text(), "12.5");
  EXPECT_EQ(f.Sources[1].SigmaZ0, 3);
  EXPECT_EQ(f.Sources[1].SigmaY0, 12.5);
  EXPECT_EQ(f.Sources[2].SigmaZ0, 4.6512);
  EXPECT_EQ(f.Sources[2].SigmaY0, 11.6279);
}

}  // namespace
}  // namespace fe::testing
