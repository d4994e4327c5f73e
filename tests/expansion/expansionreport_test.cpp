#include "expansion/expansionreport.h"

#include <gtest/gtest.h>

#include "support/reportlookup.h"

namespace vireloft::expansion {
namespace {

using testing::FindPart;
using testing::RowValue;
using Cells = std::vector<std::string>;

// The start design: 10 gallons of water filled at 60 F (62.37 lb/ft3), heated to 180 F
// (60.57 lb/ft3), 5 psi wanted 10 ft above the tank and a 30 psi relief valve:
// Pa = 5 + 62.37 x 10 / 144 = 9.33 psi; Vt = 10 x (62.37 / 60.57 - 1) x 39.7 / (30 - 9.33 - 5)
// = 0.75 gallons.
TEST(ExpansionReportTest, StartDesignReadsAsTheWindowShowsIt) {
  const report::Section section = ExpansionReport(TankInputs{});
  EXPECT_EQ(section.title, "Expansion Tank Sizer");
  EXPECT_EQ(RowValue(section, "Estimated system volume"), "10. gallons");
  EXPECT_EQ(RowValue(section, "Expansion tank size (minimum tank volume)"), ".8 gallons");
  EXPECT_EQ(RowValue(section, "Required volume of antifreeze"), "0.0 gallons");
  EXPECT_EQ(RowValue(section, "Required pressurization of air in tank"), "9.3 PSI");
  EXPECT_EQ(RowValue(section, "Desired static pressure at the top of the system"), "5 PSI");
  EXPECT_EQ(RowValue(section, "Pressure relief valve setting"), "30 PSI");
  EXPECT_EQ(RowValue(section, "System fluid"), "Water");
  EXPECT_EQ(RowValue(section, "Maximum fluid temperature"), "180 \u00b0F");
  EXPECT_EQ(RowValue(section, "Boiler and miscellaneous volumes"), "10 gallons");
  const report::Part* tubing = FindPart(section, "Tubing");
  ASSERT_NE(tubing, nullptr);
  ASSERT_EQ(tubing->cells.size(), 4u);
  EXPECT_EQ(tubing->cells[3], (Cells{"4", "0 ft", "1\"       M Copper Tube", "0.0 gallons"}));
}

// 100 ft of 1" M copper holds 100 x 0.0454 = 4.54 gallons; a relief valve at the pre-charge
// leaves no tank to size.
TEST(ExpansionReportTest, TubeVolumesAndATankThatCannotBeSized) {
  TankInputs in;
  in.tubeLength[0] = 100;
  in.staticPressure = 10;
  in.heightAboveTank = 100;
  const report::Section section = ExpansionReport(in);
  EXPECT_EQ(FindPart(section, "Tubing")->cells[0][3], "4.54 gallons");
  EXPECT_EQ(RowValue(section, "Expansion tank size (minimum tank volume)"), "N/A");
}

}  // namespace
}  // namespace vireloft::expansion
