/*
 * Checks the baseboard catalogue and the two heat laws built on it against fixed numbers.
 * Catalogue entries are looked up by index for their list text and rated output, every entry's
 * suffix is checked against its own rated output, and indices outside the list must give no
 * output. BaseboardOutputPerFoot and BaseboardOutletTemperature are each driven from a table, with
 * the heating effect factor passed in through HeatingEffectFactor, so a change to the catalogue or
 * to either law fails a row.
 */
#include "baseboard/baseboardcatalogue.h"

#include <gtest/gtest.h>

#include "text/numbertext.h"

namespace vireloft::baseboard {
namespace {

// One catalogue row. The list text must match exactly, spacing around the slash included: index 14
// has "/ 550" and index 15 has " / 600".
struct EntryCase {
  int index;
  std::string_view listText;
  std::int32_t ratedOutput;  // Btu/hr per ft
};

class BaseboardCatalogueTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(BaseboardCatalogueTest, ListTextAndRatedOutput) {
  const EntryCase& c = GetParam();
  EXPECT_EQ(BaseboardListText(c.index), c.listText);
  EXPECT_EQ(BaseboardRatedOutput(c.index), c.ratedOutput);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Entries, BaseboardCatalogueTest,
    ::testing::Values(
        EntryCase{0,  "American Design Heat (3/4\" / 720)",               720},
        EntryCase{2,  "ARGO Designer Series (3/4\"/ 850)",                850},
        EntryCase{3,  "ARGO Designer Series (1\" / 810)",                 810},
        EntryCase{6,  "ARGO Panel Trim [AHC]  (1\" / 900)",               900},
        EntryCase{11, "Embassy System 6, SCE-633  (3/4\" / 1010)",        1010},
        EntryCase{14, "Generic (3/4\"/ 550)",                             550},
        EntryCase{15, "Generic (3/4\" / 600)",                            600},
        EntryCase{23, "Generic (3/4\"/ 1000)",                            1000},
        EntryCase{29, "Rosmex BB-10 (3/4\" / 1110)",                      1110},
        EntryCase{32, "Slant/Fin Design Line DL-500 (1/2\" / 490)",       490},
        EntryCase{35, "Slant/Fin Fine/line 30-75 & 30RR (3/4\"/ 710)",    710},
        EntryCase{41, "Sterling KP-1/2-50-2 (1/2\"/ 740)",                740},
        EntryCase{47, "Sterling LB-2 (1\" / 870)",                        870},
        EntryCase{51, "Weil McLain High Trim HT1 (1\"/ 900)",             900}));
// clang-format on

TEST(BaseboardCatalogueTest, EverySuffixRepeatsTheRatedOutput) {
  for (int i = 0; i < BaseboardModelCount; ++i) {
    const BaseboardModel& entry = BaseboardCatalogue[i];
    // For index 3 the rated output 810 gives "810)", which ends the suffix of ARGO Designer Series
    // (1" / 810). A suffix ending in any other number fails, and both spacings before it are
    // accepted below.
    const std::string number = text::canonicalText(entry.ratedOutput) + ")";
    EXPECT_TRUE(entry.suffix.ends_with(number)) << i << ": " << entry.suffix;
    EXPECT_TRUE(entry.suffix.starts_with("/ ") || entry.suffix.starts_with(" / ")) << i;
  }
}

// Both -1 and BaseboardModelCount, one past the last index, must give 0.
TEST(BaseboardCatalogueTest, OutsideTheListThereIsNoRatedOutput) {
  EXPECT_EQ(BaseboardRatedOutput(-1), 0);
  EXPECT_EQ(BaseboardRatedOutput(BaseboardModelCount), 0);
}

TEST(HeatingEffectFactorTest, SinglePrecisionFactorOrOne) {
  // EXPECT_EQ compares exactly, so the factor must be the float 1.15 itself, not a value computed
  // close to it.
  EXPECT_EQ(HeatingEffectFactor(true), 1.15f);
  EXPECT_EQ(HeatingEffectFactor(false), 1.0f);
}

// The tolerance is absolute: 0.05 Btu/hr per ft for most rows, and 1e-4 for the small output just
// above the offset.
struct OutputCase {
  double meanWater, roomAir, flow, rated;  // °F, °F, gpm, Btu/hr per ft
  bool factor;
  double perFoot;  // Btu/hr per ft
  double tolerance;
};

class BaseboardOutputPerFootTest : public ::testing::TestWithParam<OutputCase> {};

// At the rating point the output is 0.9595 R, so 810 gives 777.2 and 1000 gives 959.5. The factor
// multiplies this by 1.15, and 0.9595 · 1.15 = 1.1034, so 810 gives 893.8.
TEST_P(BaseboardOutputPerFootTest, OutputLaw) {
  const OutputCase& c = GetParam();
  // Mean water at 75 °F or below with room air at 70 °F, or zero flow, must give exactly 0
  // (tolerance 0).
  EXPECT_NEAR(BaseboardOutputPerFoot(c.meanWater, c.roomAir, c.flow, c.rated,
                                     HeatingEffectFactor(c.factor)),
              c.perFoot, c.tolerance);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Law, BaseboardOutputPerFootTest,
    ::testing::Values(
        //         Tm        Ta  Q        R    factor  q        tol
        OutputCase{200,      65, 1,       810, false,  777.2,   0.05},  // rating point: 0.9595 R
        OutputCase{200,      65, 1,       810, true,   893.8,   0.05},  // 1.1034 R
        OutputCase{200,      65, 1,       1000, false, 959.5,   0.05},
        OutputCase{170,      70, 5,       810, false,  531.4,   0.05},
        OutputCase{179.1341, 70, 5.92659, 810, false,  609.4,   0.05},  // default room
        OutputCase{179.1341, 70, 5.92659, 810, true,   700.8,   0.05},
        OutputCase{75.5,     70, 5,       810, false,  0.3133,  1e-4},  // 0.5 °F above the offset
        OutputCase{75,       70, 5,       810, false,  0,       0},     // no value: no heat
        OutputCase{60,       70, 5,       810, false,  0,       0},
        OutputCase{180,      70, 0,       810, false,  0,       0}));   // no flow
// clang-format on

struct OutletCase {
  double inlet, roomAir, flow, length, rated;  // °F, °F, gpm, ft, Btu/hr per ft
  bool factor;
  double density, specificHeat;  // lb/ft³, Btu/(lb·°F)
  double outlet;                 // °F
  double tolerance;
};

class BaseboardOutletTemperatureTest : public ::testing::TestWithParam<OutletCase> {};

// The factor lowers the outlet over 10 ft from 177.37 to 176.99 °F. Long tube brings the outlet
// toward room air: 90.424 °F at 1000 ft and 71.446 °F at 5000 ft.
TEST_P(BaseboardOutletTemperatureTest, ClosedForm) {
  const OutletCase& c = GetParam();
  const float outlet =
      BaseboardOutletTemperature(c.inlet, c.roomAir, c.flow, c.length, c.rated,
                                 HeatingEffectFactor(c.factor), c.density, c.specificHeat);
  EXPECT_NEAR(outlet, c.outlet, c.tolerance);
  EXPECT_GT(outlet, c.roomAir) << "the water never cools to the room air";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Law, BaseboardOutletTemperatureTest,
    ::testing::Values(
        //         Tin  Ta  Q  L     R    factor rho    cp   Tout     tol
        OutletCase{180, 70, 5, 10,   810, false, 60.69, 1.0, 177.37,  0.01},
        OutletCase{180, 70, 5, 0,    810, false, 60.69, 1.0, 180.015, 0.001},  // above the inlet
        OutletCase{180, 70, 5, 10,   810, true,  60.69, 1.0, 176.99,  0.01},
        OutletCase{180, 70, 5, 1000, 810, false, 60.69, 1.0, 90.424,  0.001},
        OutletCase{180, 70, 5, 5000, 810, false, 60.69, 1.0, 71.446,  0.001},
        OutletCase{72,  70, 5, 5000, 810, false, 60.69, 1.0, 70.400,  0.001}));
// clang-format on

TEST(BaseboardOutletTemperatureTest, WithoutAValueTheWaterPassesUnchanged) {
  // Each call removes one thing the heat transfer needs and expects the inlet back exactly: inlet
  // at room air, inlet below room air, no flow, or zero density and specific heat. The factor is
  // passed as 1 directly.
  EXPECT_EQ(BaseboardOutletTemperature(70, 70, 5, 10, 810, 1, 60.69, 1.0), 70.0f);
  EXPECT_EQ(BaseboardOutletTemperature(65, 70, 5, 10, 810, 1, 60.69, 1.0), 65.0f);
  EXPECT_EQ(BaseboardOutletTemperature(180, 70, 0, 10, 810, 1, 60.69, 1.0), 180.0f);
  EXPECT_EQ(BaseboardOutletTemperature(180, 70, 5, 10, 810, 1, 0, 0), 180.0f);
}

}  // namespace
}  // namespace vireloft::baseboard
