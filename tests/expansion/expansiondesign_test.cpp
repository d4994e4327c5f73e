/*
 * Checks how ReadExpansionDesign reads the "expansion" part of a design file. Each case gives
 * JSON, the exact correction lines expected in order, and a check on the resulting design.
 * app::ReadSection parses the text and runs the reader with the test's corrections vector, and
 * CorrectionLines turns those corrections into the compared strings. The cases cover every limit,
 * the upper relief bound, over-long lists, and an empty object that yields the window's start
 * values.
 */
#include "expansion/expansiondesign.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/designcheck.h"

namespace vireloft::expansion {
namespace {

// One parameter row; its name also names the generated test.
struct RuleCase {
  const char* name;
  const char* json;  // the "expansion" part of a file
  std::vector<std::string> corrections;
  std::function<void(const ExpansionDesign&)> check;
};

// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

const RuleCase RuleCases[] = {
    {"EveryLimit",
     R"({"tubeLength": [-1, 12000, 33.5], "tube": [22, -1, 4.5], "miscVolume": 2000,
         "staticPressure": 11, "heightAboveTank": 150, "reliefSetting": 20,
         "maximumTemperature": 300, "fillTemperature": 30, "fluid": 9})",
     {"tube line 1, length: -1 -> 0", "tube line 1, tube: 22 (no such entry) -> 3",
      "tube line 2, length: 12000 -> 10000", "tube line 2, tube: -1 (no such entry) -> 3",
      "tube line 3, tube: 4.5 (no such entry) -> 3",
      "boiler and miscellaneous volumes: 2000 -> 1000", "static pressure: 11 -> 10",
      "top of system above the tank: 150 -> 100", "relief valve setting: 20 -> 30",
      "maximum fluid temperature: 300 -> 250", "fill temperature: 30 -> 40",
      "fluid: 9 (no such entry) -> 0"},
     [](const ExpansionDesign& d) {
       // Only three lengths are given, so the fourth stays 0; 33.5 is inside 0..10000 and kept.
       EXPECT_EQ(d.tubeLength, (std::array<double, 4>{0, 10000, 33.5, 0}));
       // Unknown tube indices, including the fractional 4.5, fall back to 3 rather than being
       // rounded or clamped, and the unset fourth line also holds 3.
       EXPECT_EQ(d.tube, (std::array<std::int16_t, 4>{3, 3, 3, 3}));
       // Relief 20 is raised to its lower limit 30, and fill temperature 30 to 40.
       EXPECT_EQ(d.reliefSetting, 30.0);
       EXPECT_EQ(d.fillTemperature, 40.0f);
     }},
    {"UpperRelief",
     R"({"reliefSetting": 60})",
     {"relief valve setting: 60 -> 50"},
     [](const ExpansionDesign& d) { EXPECT_EQ(d.reliefSetting, 50.0); }},
    {"LongerLists",
     R"({"tubeLength": [1, 2, 3, 4, 5], "tube": [0, 1, 2, 3, 4, 5]})",
     {"tube lengths: 5 entries -> 4 entries", "tubes: 6 entries -> 4 entries"},
     [](const ExpansionDesign& d) {
       // Entries beyond the four lines are dropped and the first four keep their order.
       EXPECT_EQ(d.tubeLength, (std::array<double, 4>{1, 2, 3, 4}));
       EXPECT_EQ(d.tube, (std::array<std::int16_t, 4>{0, 1, 2, 3}));
     }},
    {"MissingValuesAreTheWindowsStart",
     "{}",
     {},
     [](const ExpansionDesign& d) {
       EXPECT_EQ(d.tubeLength, (std::array<double, 4>{0, 0, 0, 0}));
       // An empty object reads with no correction at all, so every start value already satisfies
       // its rule.
       EXPECT_EQ(d.tube[0], models::OneInchMCopper);
       EXPECT_EQ(d.miscVolume, 10.0);
       EXPECT_EQ(d.staticPressure, 5.0);
       EXPECT_EQ(d.heightAboveTank, 10.0);
       EXPECT_EQ(d.reliefSetting, 30.0);
       EXPECT_EQ(d.maximumTemperature, 180.0f);
       EXPECT_EQ(d.fillTemperature, 60.0f);
       EXPECT_EQ(d.fluid, 0);
     }},
};

class ExpansionRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(ExpansionRuleTest, ReadsAsTheFieldsWouldTakeIt) {
  const RuleCase& c = GetParam();
  std::vector<design::Correction> corrections;
  // ReadSection is handed the reader function and fills corrections as it reads.
  const ExpansionDesign design = app::ReadSection(c.json, &ReadExpansionDesign, corrections);
  EXPECT_EQ(app::CorrectionLines(corrections), c.corrections);
  c.check(design);
}

// Names each generated test after its row.
INSTANTIATE_TEST_SUITE_P(Rules, ExpansionRuleTest, testing::ValuesIn(RuleCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vireloft::expansion
