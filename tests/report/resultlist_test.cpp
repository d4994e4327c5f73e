/*
 * Tests how values in a result list are read back and shown. ShownNumber reads the number that a
 * Quantity's text displays, despite grouping commas, leading or trailing points, signs, and labels
 * or units around it. It gives no number for text without one and for the Choice cases tested.
 * TextWithUnit adds the unit only where the text doesn't already carry it.
 */
#include "report/resultlist.h"

#include <gtest/gtest.h>

#include <optional>

namespace vireloft::report {
namespace {

struct NumberCase {
  ListedValue value;
  // Empty where the text shows no number.
  std::optional<double> number;
};

class ShownNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ShownNumberTest, ReadsTheNumberTheTextShows) {
  // Comparing the optionals checks presence as well as value, so "N/A" must give nullopt and not
  // 0.
  EXPECT_EQ(ShownNumber(GetParam().value), GetParam().number);
}

// The cases cover "1,234,567", a unit already in the text, "10." and "-.5", a label before the
// number ("Length= 9 ft"), a Quantity without a unit, and an empty text or a lone point read as
// zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownNumberTest,
    ::testing::Values(NumberCase{Quantity("Tank", ".8", "gallons"), 0.8},
                      NumberCase{Quantity("Load", "25,431", "Btu/hr"), 25431.0},
                      NumberCase{Quantity("Load", "1,234,567", "Btu/hr"), 1234567.0},
                      NumberCase{Quantity("Loss", "1,021 Btu/hr", "Btu/hr"), 1021.0},
                      NumberCase{Quantity("Volume", "10.", "gallons"), 10.0},
                      NumberCase{Quantity("Outdoor", "-5", "\u00b0F"), -5.0},
                      NumberCase{Quantity("Drop", "-.5", "\u00b0F"), -0.5},
                      NumberCase{Quantity("Leaving", "177\u00b0F", "\u00b0F"), 177.0},
                      NumberCase{Quantity("Length", "Length= 9 ft", "ft"), 9.0},
                      NumberCase{Quantity("Flow", "5.9 gpm", "gpm"), 5.9},
                      NumberCase{Quantity("Cv", ".064", "gpm/psi^0.5"), 0.064},
                      NumberCase{Quantity("Rooms", "3"), 3.0},
                      // A zero under a pattern of "#" only shows nothing, or a lone point.
                      NumberCase{Quantity("Total length", "", "ft"), 0.0},
                      NumberCase{Quantity("Volume", ".", "gallons"), 0.0},
                      NumberCase{Quantity("Tank", "N/A", "gallons"), std::nullopt},
                      NumberCase{Choice("Fluid", "Water"), std::nullopt},
                      NumberCase{Choice("Tube", "1\" M copper"), std::nullopt}));

struct UnitCase {
  ListedValue value;
  std::string shown;
};

class TextWithUnitTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(TextWithUnitTest, AddsTheUnitWhereTheTextLacksIt) {
  // The unit follows a bare number after a space. It is left off where the text already ends with
  // it, even with no space as in "177°F". N/A, an empty text, a unitless Quantity and a Choice
  // come back unchanged.
  EXPECT_EQ(TextWithUnit(GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextWithUnitTest,
                         ::testing::Values(UnitCase{Quantity("Pressure", "9.3", "psi"), "9.3 psi"},
                                           UnitCase{Quantity("Flow", "5.9 gpm", "gpm"), "5.9 gpm"},
                                           UnitCase{Quantity("Leaving", "177\u00b0F", "\u00b0F"),
                                                    "177\u00b0F"},
                                           UnitCase{Quantity("Tank", "N/A", "gallons"), "N/A"},
                                           UnitCase{Quantity("Total length", "", "ft"), ""},
                                           UnitCase{Quantity("Rooms", "2"), "2"},
                                           UnitCase{Choice("Fluid", "Water"), "Water"}));

}  // namespace
}  // namespace vireloft::report
