#include "fluids/fluidsreport.h"

#include <gtest/gtest.h>

#include "support/reportlookup.h"

namespace vireloft::fluids {
namespace {

using testing::RowValue;

// Water at 80 F: 62.1 lb/ft3, 0.00058 lb/(ft s), 1.00 Btu/(lb F), alpha 0.0553 (the window's
// start texts).
TEST(FluidsReportTest, StartDesignWithItsUnits) {
  const report::Section section = FluidsReport(FluidsInputs{});
  EXPECT_EQ(section.title, "Fluid Properties Calculator");
  EXPECT_EQ(RowValue(section, "Fluid"), "Water");
  EXPECT_EQ(RowValue(section, "Fluid temperature"), "80 \u00b0F");
  EXPECT_EQ(RowValue(section, "Density of fluid"), "62.1 lb/cubic ft");
  EXPECT_EQ(RowValue(section, "Dynamic viscosity of fluid"), ".00058 lb/ft/sec.");
  EXPECT_EQ(RowValue(section, "Specific heat of fluid"), "1.00 Btu/lb/\u00b0F");
  EXPECT_EQ(RowValue(section, "Alpha value of fluid"), ".0553");
}

TEST(FluidsReportTest, TheChosenFluidByItsListText) {
  const report::Section section = FluidsReport(FluidsInputs{4, 140.5f});
  EXPECT_EQ(RowValue(section, "Fluid"), "50% Ethylene Glycol");
  EXPECT_EQ(RowValue(section, "Fluid temperature"), "140.5 \u00b0F");
}

}  // namespace
}  // namespace vireloft::fluids
