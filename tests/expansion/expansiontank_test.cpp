/*
 * Checks ExpansionCalculate, which turns TankInputs into system volume, air pressure, an optional
 * tank volume, antifreeze volume and a pressure warning. It also checks MakeExpansionTexts, which
 * formats those results into the tube and result box texts. A parameterised table holds worked
 * examples with expected numbers and shown texts. Single tests check the two densities, the
 * antifreeze fraction for each fluid, the relief margin where the warning starts, and unknown tube
 * or fluid indices. The shown tube volumes are what the system volume adds up, so text rounding
 * reaches the numbers.
 */
#include "expansion/expansiontank.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

#include "expansion/expansiontexts.h"

namespace vireloft::expansion {
namespace {

// Expected minimum tank volume: a size in gallons, any negative value, or no size at all.
struct Tank {
  // Size compares gallons within a tolerance, Negative checks only the sign, and None expects no
  // value.
  enum Kind { Size, Negative, None } kind;
  double gallons = 0.0;
};
// Builds an expected size; Negative and NoSize leave gallons at 0 because their checks never read
// it.
constexpr Tank size(double gallons) { return {Tank::Size, gallons}; }
constexpr Tank Negative{Tank::Negative};
constexpr Tank NoSize{Tank::None};

struct TankCase {
  const char* name;
  TankInputs inputs;
  std::array<const char*, TubeLines> tubeTexts;
  double systemVolume;  // gal
  double airPressure;   // psi
  // Each case sets its own tolerance: 5e-5 around 9.3274, looser where the air pressure comes from
  // a long static head, and 0 where it must be exact.
  double airPressureTolerance;
  Tank tank;
  double antifreeze;  // gal
  bool warning;
  std::array<const char*, 4> resultTexts;  // system volume, tank, antifreeze, air pressure
};

void PrintTo(const TankCase& c, std::ostream* os) { *os << c.name; }

class ExpansionCalculateTest : public ::testing::TestWithParam<TankCase> {};

TEST_P(ExpansionCalculateTest, MatchesTheWorkedExamples) {
  const TankCase& c = GetParam();
  const TankResults r = ExpansionCalculate(c.inputs);
  const ExpansionTexts t = MakeExpansionTexts(r);
  // Shown tube texts drop the leading zero, so 0.01 gal shows as .01 and a volume below 0.005 gal
  // as a bare point.
  for (int i = 0; i < TubeLines; ++i) EXPECT_EQ(t.tubeVolumes[i], c.tubeTexts[i]) << "tube " << i;
  EXPECT_NEAR(r.systemVolume, c.systemVolume, 1e-5);
  EXPECT_NEAR(r.airPressure, c.airPressure, c.airPressureTolerance);
  // A tank volume can be negative when the air pressure leaves too little margin below the relief
  // setting, or absent when that margin is exactly zero.
  switch (c.tank.kind) {
    case Tank::Size:
      ASSERT_TRUE(r.tankVolume.has_value());
      EXPECT_NEAR(*r.tankVolume, c.tank.gallons, 5e-4);
      break;
    case Tank::Negative:
      ASSERT_TRUE(r.tankVolume.has_value());
      EXPECT_LT(*r.tankVolume, 0.0);
      break;
    case Tank::None: EXPECT_FALSE(r.tankVolume.has_value()); break;
  }
  EXPECT_NEAR(r.antifreezeVolume, c.antifreeze, 5e-4);
  EXPECT_EQ(r.pressureWarning, c.warning);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.results[i], c.resultTexts[i]) << "result box " << i;
}

// Default-constructed inputs are the start design: 10 gal of water filled at 60 F and heated to
// 180 F, 5 psi wanted 10 ft up, and a 30 psi relief.
constexpr TankInputs Defaults{};

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ExpansionCalculateTest,
    ::testing::Values(
        TankCase{"defaults",
                 Defaults,
                 {"0.0", "0.0", "0.0", "0.0"},
                 10.0,
                 9.3274,
                 5e-5,
                 size(0.7717),
                 0.0,
                 false,
                 {"10.", ".8", "0.0", "9.3"}},
        TankCase{"100 ft of 3/4 PEX",
                 {.tubeLength = {100, 0, 0, 0}, .tube = {12, 3, 3, 3}},
                 {"1.89", "0.0", "0.0", "0.0"},
                 11.89,
                 9.3274,
                 5e-5,
                 size(0.9176),
                 0.0,
                 false,
                 {"11.9", ".9", "0.0", "9.3"}},
        TankCase{
            "50% propylene glycol",
            {.tubeLength = {200, 150, 0, 0}, .tube = {12, 1, 3, 3}, .miscVolume = 20, .fluid = 8},
            {"3.79", "1.98", "0.0", "0.0"},
            25.77,
            9.5277,
            5e-5,
            size(2.974),
            12.885,
            false,
            {"25.8", "3.", "12.9", "9.5"}},
        TankCase{"static head above the relief margin",
                 {.staticPressure = 10, .heightAboveTank = 50},
                 {"0.0", "0.0", "0.0", "0.0"},
                 10.0,
                 31.64,
                 5e-3,
                 Negative,
                 0.0,
                 true,
                 {"10.", "N/A", "0.0", "31.6"}},
        TankCase{"air pressure exactly at the relief margin",
                 {.staticPressure = 25, .heightAboveTank = 0, .reliefSetting = 30},
                 {"0.0", "0.0", "0.0", "0.0"},
                 10.0,
                 25.0,
                 0.0,
                 NoSize,
                 0.0,
                 true,
                 {"10.", "N/A", "0.0", "25."}},
        TankCase{"tube volumes below 0.005 gal show a point and add nothing",
                 {.tubeLength = {0.4, 0.4, 0.4, 0.4}, .tube = {9, 9, 9, 9}},
                 {".", ".", ".", "."},
                 10.0,
                 9.3274,
                 5e-5,
                 size(0.7717),
                 0.0,
                 false,
                 {"10.", ".8", "0.0", "9.3"}},
        TankCase{"shown tube volumes are summed, not the exact ones",
                 {.tubeLength = {1, 1, 1, 1}, .tube = {10, 10, 10, 10}, .miscVolume = 0},
                 {".01", ".01", ".01", ".01"},
                 0.04,
                 9.3274,
                 5e-5,
                 size(0.003087),
                 0.0,
                 false,
                 {".", ".", "0.0", "9.3"}},
        TankCase{"no volume at all",
                 {.miscVolume = 0},
                 {"0.0", "0.0", "0.0", "0.0"},
                 0.0,
                 9.3274,
                 5e-5,
                 size(0.0),
                 0.0,
                 false,
                 {"0.0", "0.0", "0.0", "9.3"}},
        TankCase{
            "every line of the largest tube at full length",
            {.tubeLength = {10000, 10000, 10000, 10000}, .tube = {8, 8, 8, 8}, .miscVolume = 1000},
            {"3630.", "3630.", "3630.", "3630."},
            15520.0,
            9.3274,
            5e-5,
            size(1197.744),
            0.0,
            false,
            {"15520.", "1197.7", "0.0", "9.3"}}),
    [](const auto& row) {
      std::string name;
      // Keeps only the letters and digits of the row name, because gtest test names may not hold
      // spaces or punctuation.
      for (const char* p = row.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

TEST(ExpansionCalculateTest, DensitiesAreTakenAtTheFillAndTheMaximumTemperature) {
  const TankResults r = ExpansionCalculate(Defaults);
  EXPECT_NEAR(r.fillDensity, 62.3143, 5e-5);
  EXPECT_NEAR(r.maximumDensity, 60.4720, 5e-5);
  // The fill density equals ExpansionFluidDensity for fluid 0 at 60 F, compared exactly.
  EXPECT_EQ(r.fillDensity, ExpansionFluidDensity(0, 60.0f));
}

TEST(ExpansionCalculateTest, AntifreezeIsTheGlycolFractionOfTheSystemVolume) {
  // Index 0 is water and the glycol indices run from 20 to 50 percent twice, with 4 and 8 the 50%
  // ethylene and propylene glycols. On the default 10 gal, 50% gives 5 gal, shown as "5." with a
  // trailing point.
  constexpr std::array<double, 9> Fractions = {0, 0.2, 0.3, 0.4, 0.5, 0.2, 0.3, 0.4, 0.5};
  constexpr std::array<const char*, 9> Shown = {"0.0", "2.", "3.", "4.", "5.",
                                                "2.",  "3.", "4.", "5."};
  for (std::int16_t fluid = 0; fluid < 9; ++fluid) {
    TankInputs in;
    in.fluid = fluid;
    const TankResults r = ExpansionCalculate(in);
    const ExpansionTexts t = MakeExpansionTexts(r);
    EXPECT_NEAR(r.antifreezeVolume, Fractions[fluid] * 10.0, 1e-5) << "fluid " << fluid;
    EXPECT_EQ(t.results[AntifreezeBox], Shown[fluid]) << "fluid " << fluid;
  }
}

// Pa is 25 psi. The warning and N/A stand while relief − Pa − 5 is at most zero, even when it is
// negative at 29 psi. At 30.001 psi the divisor is 0.001 and the tank grows to 12095.5 gal, while
// at 50 psi it is .9 gal.
TEST(ExpansionCalculateTest, WarningStandsFromTheExactReliefMarginOnwards) {
  // Pa is 25 psi here; the warning goes once the relief setting is more than 30 psi.
  for (const auto& [relief, warning, tank] :
       {std::tuple{29.0, true, "N/A"}, std::tuple{30.0, true, "N/A"},
        std::tuple{30.001, false, "12095.5"}, std::tuple{50.0, false, ".9"}}) {
    TankInputs in;
    in.staticPressure = 25;
    in.heightAboveTank = 0;
    in.reliefSetting = relief;
    const TankResults r = ExpansionCalculate(in);
    const ExpansionTexts t = MakeExpansionTexts(r);
    EXPECT_EQ(r.pressureWarning, warning) << "relief " << relief;
    EXPECT_EQ(t.results[TankSizeBox], tank) << "relief " << relief;
  }
}

TEST(ExpansionCalculateTest, AnUnknownTubeOrFluidGivesNoVolumeAndNoSize) {
  TankInputs in;
  in.tubeLength = {100, 0, 0, 0};
  in.tube = {-1, 22, 3, 3};
  in.fluid = 9;
  const TankResults r = ExpansionCalculate(in);
  const ExpansionTexts t = MakeExpansionTexts(r);
  EXPECT_EQ(t.tubeVolumes[0], "0.0");
  EXPECT_EQ(t.tubeVolumes[1], "0.0");
  EXPECT_EQ(t.results[TankSizeBox], "N/A");
  EXPECT_EQ(t.results[AntifreezeBox], "0.0");
}

}  // namespace
}  // namespace vireloft::expansion
