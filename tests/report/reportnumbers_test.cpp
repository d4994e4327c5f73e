/*
 * Tests the number-to-text helpers. ResultText formats a computed value with the decimals that its
 * Quantity fixes, and InputText shows an input as it was typed, with thousands separated. The unit
 * constants are checked for one spelling each, and the Row builders and small text helpers
 * (WithUnit, PlusTerm, Operand, Cat) are checked on examples.
 */
#include "report/reportnumbers.h"

#include <gtest/gtest.h>

#include <set>

namespace vireloft::report {
namespace {

struct ResultCase {
  double value;
  Quantity quantity;
  const char* text;
};

class ResultTextTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultTextTest, EachQuantityWithTheDecimalsItNeeds) {
  const ResultCase& c = GetParam();
  // The cases have no names, so the value and unit are printed to show which one failed.
  EXPECT_EQ(ResultText(c.value, c.quantity), c.text) << c.value << " " << c.quantity.unit;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Quantities, ResultTextTest,
    ::testing::Values(
        //         value        quantity      text
        ResultCase{0.789,       Flow,         "0.79"},
        ResultCase{5.9335,      Flow,         "5.93"},
        ResultCase{4133.66,     HeatRate,     "4,134"},
        ResultCase{12554.4,     HeatRate,     "12,554"},
        ResultCase{609.42,      HeatPerFoot,  "609.4"},
        ResultCase{177.99,      Temperature,  "178.0"},
        ResultCase{9.4612,      Head,         "9.46"},
        ResultCase{3.7912,      Pressure,     "3.79"},
        ResultCase{0.7717,      Gallons,      "0.77"},
        ResultCase{3.6805,      Velocity,     "3.68"},
        ResultCase{0.040228,    Resistance,   "0.0402"},
        ResultCase{62.3143,     Density,      "62.31"},
        ResultCase{0.00057991,  Viscosity,    "0.000580"},
        ResultCase{1.00057,     SpecificHeat, "1.0006"},
        ResultCase{0.05527,     Alpha,        "0.0553"},
        ResultCase{9.0,         WholeFeet,    "9"}));
// clang-format on

TEST(InputTextTest, AnInputReadsAsTypedWithItsThousandsSeparated) {
  // A float input reads as typed: 0.2f gives "0.2", not its longer binary value, and 5000.0f gives
  // "5,000".
  EXPECT_EQ(InputText(0.2f), "0.2");
  EXPECT_EQ(InputText(5000.0f), "5,000");
  EXPECT_EQ(InputText(1.42), "1.42");
  EXPECT_EQ(InputText(10000.0), "10,000");
}

// One spelling per unit: the windows' "GPM" and "PSI" are the report's "gpm" and "psi".
TEST(QuantityTest, EveryUnitHasOneSpelling) {
  // The set holds each distinct spelling once, so a count of 1 means the listed spelling is used
  // by at least one constant.
  const std::set<std::string_view> units = {
      HeatRate.unit, Flow.unit,    Head.unit,     Pressure.unit, Temperature.unit, Area.unit,
      Volume.unit,   Gallons.unit, Velocity.unit, RValue.unit,   Density.unit,     Viscosity.unit};
  for (std::string_view unit : {"gpm", "psi", "\u00b0F", "Btu/hr", "ft", "gal", "ft/s"})
    EXPECT_EQ(units.count(unit), 1u) << unit;
  for (std::string_view unit : units) {
    // No unit may carry the upper-case forms named in the comment above.
    EXPECT_EQ(unit.find("GPM"), std::string_view::npos);
    EXPECT_EQ(unit.find("PSI"), std::string_view::npos);
  }
  // WholeFeet shares Head's unit and differs only in decimals, as in "9" against "9.46".
  EXPECT_EQ(Head.unit, WholeFeet.unit);
}

TEST(RowTest, AValueAndItsUnitStandApart) {
  // ResultRow keeps the value text and the unit in separate fields: 7.3355 as Flow gives "7.34"
  // and "gpm".
  const Row flow = ResultRow("System flow", 7.3355, Flow);
  EXPECT_EQ(flow.label, "System flow");
  EXPECT_EQ(flow.text, "7.34");
  EXPECT_EQ(flow.unit, "gpm");
  // ValueText joins an InputRow's text and unit with a space: 180 gives "180 °F".
  EXPECT_EQ(ValueText(InputRow("Supply", 180.0f, Temperature)), "180 \u00b0F");
  EXPECT_EQ(TextRow("Fluid", "Water").unit, "");
  EXPECT_EQ(WithUnit("2,991", HeatRate), "2,991 Btu/hr");
  // PlusTerm writes the sign with spaces around it, using the minus sign U+2212 and the magnitude
  // for a negative value, and " + " otherwise.
  EXPECT_EQ(PlusTerm(-0.2f, " \u00d7 Q"), " \u2212 0.2 \u00d7 Q");
  EXPECT_EQ(PlusTerm(0.1338f, ""), " + 0.1338");
  EXPECT_EQ(Operand(5.0f), "5");
  // Operand wraps a negative number in parentheses with a minus sign, so it can follow an
  // operator.
  EXPECT_EQ(Operand(-5.0f), "(\u22125)");
  EXPECT_EQ(Cat({"a", std::string("b"), "c"}), "abc");
}

}  // namespace
}  // namespace vireloft::report
