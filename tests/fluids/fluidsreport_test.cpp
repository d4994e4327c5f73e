/*
 * Checks the section FluidsReport builds: its title, the fluid name, the temperature as typed,
 * each property's value and unit, and the single working line that derives alpha. It also checks
 * the first caption from FluidsPicture. Numbers are read back from the row text, so they are
 * compared within a tolerance and not by their exact digits.
 */
#include "fluids/fluidsreport.h"

#include <gtest/gtest.h>

#include "support/reportlookup.h"
#include "text/numbertext.h"

namespace vireloft::fluids {
namespace {

using testing::FindRow;
using testing::RowValue;

// Dereferences the result of FindRow without a check, so the label must exist in the section.
double valueOf(const report::Section& section, std::string_view label) {
  return text::readNumber(FindRow(section, label)->text);
}

// 20% ethylene glycol at 80 F, from the fluid tables: 63.9 lb/ft3, 0.000898 lb/(ft s), 0.925
// Btu/(lb F), alpha (0.000898 / 63.9)^0.25 = 0.0612.
TEST(FluidsReportTest, EachPropertyWithItsUnitAndTheDecimalsItNeeds) {
  const report::Section section = FluidsReport(FluidsInputs{1, 80.0f});
  EXPECT_EQ(section.title, "Fluid Properties Calculator");
  EXPECT_EQ(RowValue(section, "Fluid"), "20% Ethylene Glycol");
  EXPECT_EQ(RowValue(section, "Fluid temperature"), "80 \u00b0F");
  EXPECT_EQ(RowValue(section, "Dynamic viscosity of fluid"), "0.000898 lb/(ft\u00b7s)");
  EXPECT_EQ(FindRow(section, "Density of fluid")->unit, "lb/ft\u00b3");
  EXPECT_NEAR(valueOf(section, "Density of fluid"), 63.9, 0.05);
  EXPECT_EQ(FindRow(section, "Specific heat of fluid")->unit, "Btu/(lb\u00b7\u00b0F)");
  EXPECT_NEAR(valueOf(section, "Specific heat of fluid"), 0.925, 0.0005);
  EXPECT_NEAR(valueOf(section, "Alpha value of fluid"), 0.0612, 0.00005);

  // ASSERT ends the test before workings[0] is indexed if the count is wrong.
  ASSERT_EQ(section.workings.size(), 1u);
  const std::string& alpha = section.workings[0].example.back();
  // rfind with position 0 returns 0 only when the line starts with the prefix. The tail is checked
  // separately, so the digits in between are not pinned.
  EXPECT_EQ(alpha.rfind("\u03b1 = (0.000898 \u00f7 63.9", 0), 0u) << alpha;
  EXPECT_NE(alpha.find(")^0.25 = 0.0612"), std::string::npos) << alpha;
}

TEST(FluidsReportTest, TheFluidAndItsTemperatureAsTyped) {
  const report::Section section = FluidsReport(FluidsInputs{4, 140.5f});
  EXPECT_EQ(RowValue(section, "Fluid"), "50% Ethylene Glycol");
  // 140.5 keeps its fraction, while 80 in the test above is shown without ".0".
  EXPECT_EQ(RowValue(section, "Fluid temperature"), "140.5 \u00b0F");
  EXPECT_EQ(FluidsPicture(FluidsInputs{4, 140.5f}).front(), "50% Ethylene Glycol at 140.5 \u00b0F");
}

}  // namespace
}  // namespace vireloft::fluids
