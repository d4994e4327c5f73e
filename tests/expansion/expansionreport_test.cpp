#include "expansion/expansionreport.h"

#include <gtest/gtest.h>

#include "support/reportlookup.h"

namespace vireloft::expansion {
namespace {

using testing::FindPart;
using testing::RowValue;
using Cells = std::vector<std::string>;

// The start design worked by hand: 10 gallons of water filled at 60 F (62.3143 lb/ft3), heated
// to 180 F (60.4720 lb/ft3), 5 psi wanted 10 ft above the tank and a 30 psi relief valve:
// Pa = 5 + 62.3143 x 10 / 144 = 9.3274 psi; Vt = 10 x (62.3143 / 60.4720 - 1) x 39.7 /
// (30 - 9.3274 - 5) = 0.7717 gallons.
TEST(ExpansionReportTest, StartDesignWithItsUnitsInAColumn) {
  const report::Section section = ExpansionReport(TankInputs{});
  EXPECT_EQ(section.title, "Expansion Tank Sizer");
  EXPECT_EQ(RowValue(section, "Estimated system volume"), "10.00 gal");
  EXPECT_EQ(RowValue(section, "Expansion tank size (minimum tank volume)"), "0.77 gal");
  EXPECT_EQ(RowValue(section, "Required volume of antifreeze"), "0.00 gal");
  EXPECT_EQ(RowValue(section, "Required pressurization of air in tank"), "9.33 psi");
  EXPECT_EQ(RowValue(section, "Fluid density when filled"), "62.31 lb/ft\u00b3");
  EXPECT_EQ(RowValue(section, "Fluid density at the maximum temperature"), "60.47 lb/ft\u00b3");
  EXPECT_EQ(RowValue(section, "Desired static pressure at the top of the system"), "5 psi");
  EXPECT_EQ(RowValue(section, "Pressure relief valve setting"), "30 psi");
  EXPECT_EQ(RowValue(section, "System fluid"), "Water");
  EXPECT_EQ(RowValue(section, "Maximum fluid temperature"), "180 \u00b0F");
  EXPECT_EQ(RowValue(section, "Boiler and miscellaneous volumes"), "10 gal");
  const report::Part* tubing = FindPart(section, "Tubing");
  ASSERT_NE(tubing, nullptr);
  EXPECT_EQ(tubing->columns, (Cells{"Line", "Length", "Unit", "Tube", "Tubing volume", "Unit"}));
  ASSERT_EQ(tubing->cells.size(), 4u);
  EXPECT_EQ(tubing->cells[3], (Cells{"4", "0", "ft", "1\" M Copper Tube", "0.00", "gal"}));
}

// The acceptance formula with the design's own numbers, as worked above.
TEST(ExpansionReportTest, ThePreChargeAndTheAcceptanceAreWorked) {
  const report::Section section = ExpansionReport(TankInputs{});
  ASSERT_EQ(section.workings.size(), 2u);
  EXPECT_EQ(section.workings[0].example.back(),
            "Pa = 5 + 62.3143 \u00d7 10 \u00f7 144 = 9.3274 psi");
  EXPECT_EQ(section.workings[1].example.back(),
            "Vt = 10.00 \u00d7 (62.3143 \u00f7 60.4720 \u2212 1) \u00d7 (30 + 9.7) \u00f7 (30 "
            "\u2212 9.3274 \u2212 5) = 0.77 gal");
  EXPECT_FALSE(section.conditions.empty());
  EXPECT_FALSE(section.assumptions.empty());
}

// 100 ft of 1" M copper holds 100 x 0.0454 = 4.54 gallons; 10 psi wanted 100 ft up needs more
// air pressure than a 30 psi relief valve allows: no tank can be sized.
TEST(ExpansionReportTest, TubeVolumesAndATankThatCannotBeSized) {
  TankInputs in;
  in.tubeLength[0] = 100;
  in.staticPressure = 10;
  in.heightAboveTank = 100;
  const report::Section section = ExpansionReport(in);
  EXPECT_EQ(FindPart(section, "Tubing")->cells[0][4], "4.54");
  EXPECT_EQ(RowValue(section, "Expansion tank size (minimum tank volume)"), "N/A");
  const std::string& acceptance = section.workings[1].example.back();
  EXPECT_NE(acceptance.find("= N/A"), std::string::npos) << acceptance;
  const TankPaper paper = ExpansionPicture(in);
  EXPECT_TRUE(paper.warning);
  EXPECT_EQ(paper.tank, "Tank N/A");
  EXPECT_EQ(paper.height, "H = 100 ft");
}

}  // namespace
}  // namespace vireloft::expansion
