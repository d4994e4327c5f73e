/*
 * Tests the series-loop baseboard calculation from its parts up to a whole zone. The parts are
 * fluid properties at the loop temperature, the piping coefficient, the polynomial helpers, the
 * flow bisection, and the capacity, return and velocity checks. A zone's residual is a piping term
 * k Q^1.75 less the circulator's head curve, and BisectFlow finds the flow where it crosses zero.
 * RecalculateDisplayedZone then sizes each baseboard in turn and writes lengths, node
 * temperatures, loads and warnings back into the system. Most suites are value-parameterised, one
 * row per case.
 */
#include "baseboard/seriesloop.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>

namespace vireloft::baseboard {
namespace {

// Every zone starts with one baseboard, circulator 87, the detail method, tube index 2 and 150 ft
// of tube. Every room starts with a 5000 Btu/hr load, type 3 and 70 °F air. Room names put two
// spaces before the number whether it has one digit or two.
TEST(BaseboardSystemTest, StartsWithOneDefaultZoneOfOneRoom) {
  const BaseboardSystem system;
  EXPECT_EQ(system.zoneCount, 1);
  EXPECT_EQ(system.displayedZone, 1);
  EXPECT_FALSE(system.useHeatingEffectFactor);
  EXPECT_FALSE(system.warnings.overload || system.warnings.lowReturnTemperature ||
               system.warnings.highVelocity || system.warnings.highFlow);
  for (const BaseboardZone& zone : system.zones) {
    EXPECT_EQ(zone.baseboardCount, 1);
    EXPECT_EQ(zone.circulatorIndex, 87);
    EXPECT_TRUE(zone.detailMethod);
    EXPECT_EQ(zone.tubeIndex, 2);
    EXPECT_EQ(zone.pipingCounts, (std::array<std::int16_t, 11>{150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (int p = 1; p <= MaxBaseboards; ++p) {
      const BaseboardRoom& room = zone.rooms[p - 1];
      EXPECT_EQ(room.designLoad, 5000.0f);
      EXPECT_EQ(room.baseboardType, 3);
      EXPECT_EQ(room.roomAirTemperature, 70);
    }
  }
  EXPECT_EQ(system.zones[0].rooms[0].roomName, "Room  1");
  EXPECT_EQ(system.zones[0].rooms[1].roomName, "Room  2");
  EXPECT_EQ(system.zones[9].rooms[11].roomName, "Room  12");
}

struct LoopFluidCase {
  std::int16_t fluid;
  float supply;                                    // °F
  double density, viscosity, specificHeat, alpha;  // lb/ft³, lb/(ft·s), Btu/(lb·°F), -
};

class LoopFluidPropertiesTest : public ::testing::TestWithParam<LoopFluidCase> {};

// Going by the test name, properties are taken at the supply less 10 °F, so the 180 °F water row
// is water at 170 °F. Fluid indices -1 and 9 give all-zero properties.
TEST_P(LoopFluidPropertiesTest, EvaluatedTenDegreesBelowTheSupply) {
  const LoopFluidCase& c = GetParam();
  const models::FluidProperties p = LoopFluidProperties(c.fluid, c.supply);
  EXPECT_NEAR(p.density, c.density, 5e-4);
  EXPECT_NEAR(p.viscosity, c.viscosity, 5e-9);
  EXPECT_NEAR(p.specificHeat, c.specificHeat, 5e-7);
  EXPECT_NEAR(p.alpha, c.alpha, 5e-7);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fluids, LoopFluidPropertiesTest,
    ::testing::Values(
        //            fluid supply density  viscosity    cp         alpha
        LoopFluidCase{0,    180,   60.6943, 0.000251772, 1.000568,  0.0451300},  // cubic water cp
        LoopFluidCase{0,    42,    62.4850, 0.00113635,  1.004353,  0.0653032},
        LoopFluidCase{0,    250,   58.8753, 0.000163035, 1.010792,  0.0407931},
        LoopFluidCase{4,    210,   63.9388, 0.000500005, 0.8701423, 0.0528813},  // glycols as listed
        LoopFluidCase{7,    150,   63.1940, 0.000806856, 0.92334,   0.0597764},
        LoopFluidCase{-1,   180,   0,       0,           0,         0},
        LoopFluidCase{9,    180,   0,       0,           0,         0}));
// clang-format on

struct IbrCase {
  double tubeLength;        // ft
  double equivalentLength;  // ft
};

class IBREquivalentLengthTest : public ::testing::TestWithParam<IbrCase> {};

// The quadratic rises to about 2696 ft of equivalent length at 3946 ft of tube and falls after it,
// so 5000 ft gives less than the peak. Even 1 ft gives 30.6 ft.
TEST_P(IBREquivalentLengthTest, Quadratic) {
  EXPECT_NEAR(IBREquivalentLength(GetParam().tubeLength), GetParam().equivalentLength, 5e-4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lengths, IBREquivalentLengthTest,
    ::testing::Values(
        IbrCase{1,    30.6036},
        IbrCase{100,  162.7054},
        IbrCase{150,  228.1475},
        IbrCase{3946, 2696.0249},   // the peak of the quadratic
        IbrCase{5000, 2505.7271})); // falling beyond it
// clang-format on

struct PipingCase {
  bool detailMethod;
  std::array<std::int16_t, 11> counts;  // [0] tube length, ft; [1..10] fittings
  std::int16_t tube;
  std::optional<float> k;  // ft/gpm^1.75
};

class ZonePipingCoefficientTest : public ::testing::TestWithParam<PipingCase> {};

TEST_P(ZonePipingCoefficientTest, CoefficientOrNoTerm) {
  const PipingCase& c = GetParam();
  BaseboardZone zone;
  zone.detailMethod = c.detailMethod;
  zone.pipingCounts = c.counts;
  zone.tubeIndex = c.tube;
  // 0.04513 is the alpha of water for a 180 °F supply in the fluid rows above.
  const std::optional<float> k = ZonePipingCoefficient(zone, 0.04513f);
  ASSERT_EQ(k.has_value(), c.k.has_value());
  // The value is compared only when both sides hold one; the fatal has_value check has already
  // stopped the test if they differ.
  if (k) {
    EXPECT_NEAR(*k, *c.k, 5e-6);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Methods, ZonePipingCoefficientTest,
    ::testing::Values(
        //         detail length and fittings                          tube k
        PipingCase{true,  {150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     2,   0.419418f},
        PipingCase{true,  {100, 4, 0, 0, 0, 2, 0, 0, 0, 0, 1},     2,   0.535461f},
        PipingCase{true,  {100, 4, 0, 0, 0, 2, 0, 0, 0, 0, 1},     20,  0.551298f},
        PipingCase{true,  {100, -4, 0, 0, 0, 0, 0, 0, 0, 0, 0},    2,   0.279612f},  // below 1 adds nothing
        PipingCase{true,  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},       2,   0.232078f},  // fittings alone
        PipingCase{true,  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},       2,   std::nullopt},
        PipingCase{false, {100, 4, 0, 0, 0, 2, 0, 0, 0, 0, 1},     2,   0.454944f},  // fittings ignored
        PipingCase{false, {5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    2,   7.006312f},
        PipingCase{false, {0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0},       2,   std::nullopt}));
// clang-format on

TEST(PolynomialTest, LikeTermsAreCombinedInOrder) {
  // Terms are {coefficient, exponent}. Terms with equal exponents are summed into the first one's
  // place, so exponent 2 gets 1 + 3 + 4 = 8, exponent 1 gets 2 + 6 = 8, and the constant 5 stays
  // last.
  Polynomial terms{{1, 2}, {2, 1}, {3, 2}, {4, 2}, {5, 0}, {6, 1}};
  CombineLikeTerms(terms);
  ASSERT_EQ(terms.size(), 3u);
  EXPECT_EQ(terms[0].coefficient, 8.0f);
  EXPECT_EQ(terms[0].exponent, 2.0f);
  EXPECT_EQ(terms[1].coefficient, 8.0f);
  EXPECT_EQ(terms[1].exponent, 1.0f);
  EXPECT_EQ(terms[2].coefficient, 5.0f);
  EXPECT_EQ(terms[2].exponent, 0.0f);
}

TEST(PolynomialTest, NegligibleTermsAreDroppedEvenWhenAdjacent) {
  // Zero coefficients and ones of size 1e-13 are removed whatever their neighbours, while 5 and
  // even 2e-12 stay, in their original order.
  Polynomial terms{{0, 1}, {1e-13f, 2}, {-1e-13f, 0}, {5, 1.75f}, {0, 2}, {2e-12f, 3}};
  DropNegligibleTerms(terms);
  ASSERT_EQ(terms.size(), 2u);
  EXPECT_EQ(terms[0].exponent, 1.75f);
  EXPECT_EQ(terms[1].exponent, 3.0f);
}

TEST(PolynomialTest, EvaluationTakesZeroToThePowerZeroAsOne) {
  // At Q = 0 every power but the constant is 0, and the constant counts as -11 × 1. At Q = 10 the
  // linear and square terms give 0.2 × 10 + 0.01 × 100 = 3, so -11 + 3 = -8 plus the piping term.
  // An empty polynomial evaluates to 0.
  const Polynomial terms{{0.419418f, 1.75f}, {-11, 0}, {0.2f, 1}, {0.01f, 2}};
  EXPECT_EQ(EvaluatePolynomial(terms, 0.0f), -11.0f);
  EXPECT_NEAR(EvaluatePolynomial(terms, 10.0f), 0.419418 * std::pow(10.0, 1.75) - 8.0, 1e-5);
  EXPECT_EQ(EvaluatePolynomial({}, 3.0f), 0.0f);
}

struct BisectCase {
  const char* name;
  Polynomial terms;
  float zeroHeadFlow;  // gpm
  double flow;         // gpm
  double tolerance;    // gpm
  int evaluations;
  bool converged;
};

void PrintTo(const BisectCase& c, std::ostream* os) { *os << c.name; }

class BisectFlowTest : public ::testing::TestWithParam<BisectCase> {};

// The rows show the search runs from 0 to 12 gpm for a zero-head flow of 10: a residual that never
// changes sign closes on 0 when positive and on 12 when negative. The pump-curve row's root solves
// 11 - 0.2 Q - 0.01 Q² = 0, giving Q = (-20 + √4800) / 2 ≈ 24.641.
TEST_P(BisectFlowTest, RootOrLastMidpoint) {
  const BisectCase& c = GetParam();
  const FlowSolution s = BisectFlow(c.terms, c.zeroHeadFlow);
  EXPECT_NEAR(s.flow, c.flow, c.tolerance) << c.name;
  EXPECT_EQ(s.evaluations, c.evaluations) << c.name;
  EXPECT_EQ(s.converged, c.converged) << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Residuals, BisectFlowTest,
    ::testing::Values(
        // the default zone: k Q^1.75 - (11 - 0.2 Q - 0.01 Q²)
        BisectCase{"default zone", {{0.419418f, 1.75f}, {-11, 0}, {0.2f, 1}, {0.01f, 2}},
                   24.64f, 5.92659, 1e-5, 12, true},
        // an exact zero at the second evaluation (Q = 6) still returns the midpoint after it
        BisectCase{"midpoint after the hit", {{1, 1}, {-6, 0}}, 10, 9.0, 0, 2, true},
        // no sign change: the bracket closes on one end after 201 evaluations
        BisectCase{"always positive", {{1, 0}}, 10, 0.0, 1e-30, 201, false},
        BisectCase{"always negative", {{-1, 0}}, 10, 12.0, 1e-5, 201, false},
        // no piping: the root is the zero-head flow
        BisectCase{"pump curve alone", {{-11, 0}, {0.2f, 1}, {0.01f, 2}},
                   24.64f, 24.641, 0.005, 14, true}));
// clang-format on

TEST(ZoneResidualTest, PipingTermThenPumpTermsWithoutZeros) {
  // The default zone's residual lists the piping term first, then the circulator's constant, Q and
  // Q² terms. Zero terms are left out rather than kept: circulator 20 has no Q² term, circulator
  // 95 has no Q term, and a tube length of 0 removes the piping term.
  BaseboardZone zone;
  Polynomial terms = ZoneResidual(zone, 0.04513f);
  ASSERT_EQ(terms.size(), 4u);
  EXPECT_NEAR(terms[0].coefficient, 0.419418, 1e-6);
  EXPECT_EQ(terms[0].exponent, 1.75f);
  EXPECT_EQ(terms[1].coefficient, -11.0f);
  EXPECT_EQ(terms[2].coefficient, 0.2f);
  EXPECT_EQ(terms[3].coefficient, 0.01f);

  zone.circulatorIndex = 20;  // straight line: no Q² term
  EXPECT_EQ(ZoneResidual(zone, 0.04513f).size(), 3u);
  zone.circulatorIndex = 95;  // no Q term
  EXPECT_EQ(ZoneResidual(zone, 0.04513f).size(), 3u);
  zone.pipingCounts[0] = 0;  // no piping term
  terms = ZoneResidual(zone, 0.04513f);
  ASSERT_EQ(terms.size(), 2u);
  EXPECT_EQ(terms[0].exponent, 0.0f);
}

struct CapacityCase {
  float supply;            // °F
  std::int16_t firstAir;   // °F
  std::int16_t secondAir;  // °F
  float flow;              // gpm
  float secondLoad;        // Btu/hr, 0 for a one-room zone
  bool ok;
};

class ZoneCapacityOKTest : public ::testing::TestWithParam<CapacityCase> {};

// The rows follow one rule. The first room's air temperature plus 25 °F is subtracted from the
// supply, and that difference times 500 times the flow must reach the whole zone's load. For
// example, 180 - 75 - 25 = 80, and 80 × 500 × 0.125 = 5000 passes for exactly 5000 but not for
// 5000.5.
TEST_P(ZoneCapacityOKTest, FirstRoomDecides) {
  const CapacityCase& c = GetParam();
  BaseboardZone zone;
  zone.rooms[0].roomAirTemperature = c.firstAir;
  zone.rooms[1].roomAirTemperature = c.secondAir;
  // Only a positive second load makes a two-room zone; rows with 0 keep the default single room.
  if (c.secondLoad > 0) {
    zone.baseboardCount = 2;
    zone.rooms[1].designLoad = c.secondLoad;
  }
  EXPECT_EQ(ZoneCapacityOK(zone, c.flow, c.supply), c.ok);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PreCheck, ZoneCapacityOKTest,
    ::testing::Values(
        //           supply Ta1 Ta2 flow      2nd load  ok
        CapacityCase{180,   70, 70, 5.92659f, 0,        true},
        CapacityCase{90,    70, 70, 5.343f,   0,        false},  // (90 - 70 - 25) < 0
        CapacityCase{110,   90, 70, 50.0f,    0,        false},  // negative whatever the flow
        CapacityCase{180,   75, 70, 0.125f,   0,        true},   // 80 · 62.5 = 5000 exactly
        CapacityCase{180,   75, 70, 0.125f,   0.5f,     false},  // 5000.5 Btu/hr
        CapacityCase{100,   45, 45, 1.0f,     10000,    true},   // 30 · 500 = 15000
        CapacityCase{100,   45, 90, 1.0f,     10000,    true},   // second room's air ignored
        CapacityCase{100,   90, 45, 1.0f,     10000,    false}));
// clang-format on

TEST(ReturnTooCoolTest, BelowOneHundredThirtyOnly) {
  // The limit is strict: 130 itself is not too cool.
  EXPECT_FALSE(ReturnTooCool(130.0f));
  EXPECT_TRUE(ReturnTooCool(129.99f));
  EXPECT_FALSE(ReturnTooCool(131.89f));
  EXPECT_TRUE(ReturnTooCool(126.73f));
}

// Velocity is the flow times a per-tube factor: 3.6763 / 5.92659 ≈ 0.6203 ft/s per gpm for tube 2.
// Index 22, one past the 22 tube sizes, gives 0.
TEST(FlowVelocityTest, FlowTimesTubeFactor) {
  EXPECT_NEAR(FlowVelocity(5.92659f, 2), 3.6763, 1e-4);
  EXPECT_NEAR(FlowVelocity(7.27718f, 2), 4.5140, 1e-4);
  EXPECT_NEAR(FlowVelocity(1.0f, 17), 3.408, 1e-6);
  EXPECT_NEAR(FlowVelocity(1.0f, 21), 0.38309, 1e-6);
  EXPECT_EQ(FlowVelocity(1.0f, 22), 0.0f);
}

TEST(MeanWaterTemperatureTest, InletLessTheLoadOverTheHeatCapacityRate) {
  const models::FluidProperties water = LoopFluidProperties(0, 180);
  EXPECT_NEAR(MeanWaterTemperature(180, 5000, 5.92659, water), 179.134, 1e-3);
  EXPECT_TRUE(std::isnan(MeanWaterTemperature(180, 5000, 0, water)));
  EXPECT_TRUE(std::isnan(MeanWaterTemperature(180, 5000, 5, models::FluidProperties{})));
}

// A zone calculated end to end: the defaults, changed as the row says.
struct ZoneCase {
  const char* name;
  float supply;  // °F
  std::int16_t fluid;
  int rooms;
  bool factor;
  std::int16_t tube;
  std::int16_t tubeLength;           // ft
  std::array<std::int16_t, 4> airs;  // room air temperatures, °F
  double flow;                       // gpm
  double velocity;                   // ft/s
  SizingOutcome outcome;
  // The 1-based room at which sizing stopped, or 0 when every room was sized or the capacity
  // pre-check failed.
  int stoppedAt;
  std::array<float, 4> lengths;   // ft
  std::array<double, 4> outlets;  // °F
  bool overload, lowReturn, highVelocity, highFlow;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

class CalculateZoneTest : public ::testing::TestWithParam<ZoneCase> {};

// Only the first four rooms' air temperatures are set, so no row has more than four rooms.
// nodeTemperatures[0] is the supply in every row, and nodeTemperatures[i + 1] is the outlet of
// baseboard i, which is the next baseboard's inlet.
TEST_P(CalculateZoneTest, FlowLengthsTemperaturesAndWarnings) {
  const ZoneCase& c = GetParam();
  BaseboardSystem system;
  BaseboardZone& zone = system.zones[0];
  zone.baseboardCount = c.rooms;
  zone.tubeIndex = c.tube;
  zone.pipingCounts[0] = c.tubeLength;
  for (int i = 0; i < 4; ++i) zone.rooms[i].roomAirTemperature = c.airs[i];
  system.useHeatingEffectFactor = c.factor;

  // The braces give the supply temperature and the fluid index.
  const ZoneResults r = RecalculateDisplayedZone(system, {c.supply, c.fluid});

  EXPECT_NEAR(r.calculation.flow.flow, c.flow, 5e-4);
  EXPECT_TRUE(r.calculation.flow.converged);
  EXPECT_NEAR(r.velocity, c.velocity, 5e-4);
  EXPECT_EQ(r.calculation.sizing.outcome, c.outcome);
  EXPECT_EQ(r.calculation.sizing.stoppedAt, c.stoppedAt);
  EXPECT_EQ(zone.nodeTemperatures[0], c.supply);
  for (int i = 0; i < c.rooms; ++i) {
    EXPECT_EQ(zone.lengths[i], c.lengths[i]) << "baseboard " << i + 1;
    EXPECT_NEAR(zone.nodeTemperatures[i + 1], c.outlets[i], 0.005) << "baseboard " << i + 1;
  }
  EXPECT_EQ(zone.zoneLoad, 5000.0f * c.rooms);
  EXPECT_EQ(system.systemLoad, 5000.0f * c.rooms);
  EXPECT_EQ(system.warnings.overload, c.overload);
  EXPECT_EQ(system.warnings.lowReturnTemperature, c.lowReturn);
  EXPECT_EQ(system.warnings.highVelocity, c.highVelocity);
  EXPECT_EQ(system.warnings.highFlow, c.highFlow);
}

// Across the rows, the heating effect factor shortens the default baseboard from 9 to 8 ft. The
// low-return warning follows the last outlet: 126.73 °F from a 135 °F supply is below 130, while
// 131.89 °F from 140 is not. An overload leaves every length at 0 and every outlet at the supply.
// A stop part-way keeps the rooms sized before it and repeats the last outlet for the rest.
constexpr std::array<std::int16_t, 4> Air70{70, 70, 70, 70};
using enum SizingOutcome;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Zones, CalculateZoneTest,
    ::testing::Values(
        //       name                   supply fl rooms HEF  tube len  airs                flow      v        outcome        at  lengths           outlets                                  ov     lowret hivel  hiflow
        ZoneCase{"default",              180,  0, 1,    false, 2, 150, Air70,              5.92659,  3.6763,  Sized,         0, {9},              {177.989},                               false, false, false, false},
        ZoneCase{"heating effect",       180,  0, 1,    true,  2, 150, Air70,              5.92659,  3.6763,  Sized,         0, {8},              {177.9445},                              false, false, false, false},
        ZoneCase{"four rooms",           180,  0, 4,    false, 2, 150, Air70,              5.92659,  3.6763,  Sized,         0, {9, 9, 9, 9},     {177.989, 176.0297, 174.1205, 172.2597}, false, false, false, false},
        ZoneCase{"supply 140",           140,  0, 4,    false, 2, 150, Air70,              5.71454,  3.5447,  Sized,         0, {17, 18, 18, 19}, {137.9561, 135.8825, 133.8975, 131.8926}, false, false, false, false},
        ZoneCase{"supply 135",           135,  0, 4,    false, 2, 150, Air70,              5.68431,  3.5260,  Sized,         0, {19, 20, 21, 22}, {132.9382, 130.8663, 128.7930, 126.7264}, false, true,  false, false},
        ZoneCase{"supply 90: overload",  90,   0, 1,    false, 2, 150, Air70,              5.34300,  3.3143,  CapacityShort, 0, {0},              {90},                                    true,  false, false, false},
        ZoneCase{"tube 100 ft",          180,  0, 1,    false, 2, 100, Air70,              7.27718,  4.5140,  Sized,         0, {9},              {178.3474},                              false, false, true,  false},
        ZoneCase{"short 3 in tube",      180,  0, 1,    false, 8, 1,   Air70,              24.6412,  1.1313,  Sized,         0, {8},              {179.5515},                              false, false, false, true},
        ZoneCase{"no piping term",       180,  0, 1,    false, 2, 0,   Air70,              24.6394,  15.2838, Sized,         0, {8},              {179.5515},                              false, false, true,  true},
        ZoneCase{"50% propylene glycol", 120,  8, 4,    false, 2, 150, Air70,              4.65925,  2.8901,  Sized,         0, {29, 32, 35, 39}, {117.1774, 114.3174, 111.4624, 108.5784}, false, true,  false, false},
        // the first room passes the pre-check, a warmer later room cannot be heated
        ZoneCase{"stops at the fourth",  100,  0, 4,    false, 2, 150, {45, 45, 45, 90},   5.42782,  3.3669,  WaterTooCool,  4, {24, 26, 28, 0},  {97.8775, 95.7064, 93.5066, 93.5066},    true,  false, false, false},
        ZoneCase{"stops at the second",  96,   0, 4,    false, 2, 150, {45, 90, 70, 70},   5.39444,  3.3462,  WaterTooCool,  2, {27, 0, 0, 0},    {93.8488, 93.8488, 93.8488, 93.8488},    true,  false, false, false}),
    [](const ::testing::TestParamInfo<ZoneCase>& row) {
      // gtest parameter names may hold only letters, digits and underscores, so every other
      // character is dropped; "supply 90: overload" becomes "supply90overload".
      std::string name;
      for (const char* p = row.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });
// clang-format on

TEST(CalculateZoneTest, WarningsKeepTheirStateWhereSizingDoesNotDecideThem) {
  // The warnings live in the system rather than in the results, so each run on the same system
  // overwrites only the ones its outcome decides.
  BaseboardSystem system;
  system.zones[0].baseboardCount = 4;
  RecalculateDisplayedZone(system, {135, 0});
  EXPECT_TRUE(system.warnings.lowReturnTemperature);
  EXPECT_FALSE(system.warnings.overload);

  RecalculateDisplayedZone(system, {90, 0});  // overload: the return warning stays
  EXPECT_TRUE(system.warnings.overload);
  EXPECT_TRUE(system.warnings.lowReturnTemperature);

  RecalculateDisplayedZone(system, {180, 0});  // sized again: both decided afresh
  EXPECT_FALSE(system.warnings.overload);
  EXPECT_FALSE(system.warnings.lowReturnTemperature);

  system.zones[0].rooms[0].roomAirTemperature = 45;
  system.zones[0].rooms[1].roomAirTemperature = 90;
  RecalculateDisplayedZone(system, {96, 0});  // stopped part-way: overload, return unchanged
  EXPECT_TRUE(system.warnings.overload);
  EXPECT_FALSE(system.warnings.lowReturnTemperature);
}

TEST(CalculateZoneTest, OverloadResetsEveryLengthAndTemperatureOfTheZone) {
  // Sizing at 180 °F fills all four lengths and temperatures first, so the 90 °F overload must
  // clear values left by that run, not just unset ones.
  BaseboardSystem system;
  system.zones[0].baseboardCount = 4;
  RecalculateDisplayedZone(system, {180, 0});
  RecalculateDisplayedZone(system, {90, 0});
  const BaseboardZone& zone = system.zones[0];
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(zone.lengths[i], 0.0f);
    EXPECT_EQ(zone.nodeTemperatures[i + 1], 90.0f);
  }
}

// Zone 1's zoneLoad stays 0 because it is never calculated, yet the system load is 27345.5. That
// is zone 1's 5000 plus zone 2's 5000 + 5000 + 12345.5 = 22345.5, so the system load comes from
// the design loads of every counted zone, not from their zoneLoad fields.
TEST(CalculateZoneTest, OnlyTheDisplayedZoneIsCalculatedAndLoadsCoverAllZones) {
  BaseboardSystem system;
  system.zoneCount = 2;
  system.zones[1].baseboardCount = 3;
  system.zones[1].rooms[2].designLoad = 12345.5f;
  system.zones[1].circulatorIndex = 20;
  system.displayedZone = 2;

  const ZoneResults r = RecalculateDisplayedZone(system, {180, 0});
  EXPECT_EQ(system.zones[1].zoneLoad, 22345.5f);
  EXPECT_EQ(system.systemLoad, 27345.5f);
  EXPECT_EQ(system.zones[0].zoneLoad, 0.0f);           // never calculated
  EXPECT_EQ(system.zones[1].lengths[2], 23.0f);        // 22 ft at the default circulator's flow
  EXPECT_NEAR(r.calculation.flow.flow, 4.2111, 5e-4);  // zone 2's own circulator

  system.zoneCount = 1;
  system.displayedZone = 1;
  RecalculateDisplayedZone(system, {180, 0});
  EXPECT_EQ(system.systemLoad, 5000.0f);
}

struct HeatOutputCase {
  const char* name;
  double inlet, roomAir, flow, length, rated, hef;  // °F, °F, gpm, ft, Btu/hr per ft, -
  double output;                                    // Btu/hr, worked out by fixed-point iteration
};

void PrintTo(const HeatOutputCase& c, std::ostream* out) { *out << c.name; }

class BaseboardHeatOutputTest : public ::testing::TestWithParam<HeatOutputCase> {};

// The output O of a baseboard of known length satisfies O = L q(Tin - O / (16.043 Q rho cp)),
// water at 170 °F (supply 180 °F): rho 60.6943, cp 1.000568.
TEST_P(BaseboardHeatOutputTest, IsTheOutputItsLengthGivesAtTheMeanWaterItCauses) {
  const HeatOutputCase& c = GetParam();
  const models::FluidProperties water = LoopFluidProperties(0, 180);
  const double output =
      BaseboardHeatOutput(c.inlet, c.roomAir, c.flow, c.length, c.rated, c.hef, water);
  EXPECT_NEAR(output, c.output, 0.01);
  // Zero-output rows are skipped. For the others, BaseboardCovers must bracket the output to
  // within 0.05 Btu/hr: true for a load just below it and false just above.
  if (c.output > 0) {
    EXPECT_TRUE(BaseboardCovers(c.output - 0.05, c.inlet, c.roomAir, c.flow, c.length, c.rated,
                                c.hef, water));
    EXPECT_FALSE(BaseboardCovers(c.output + 0.05, c.inlet, c.roomAir, c.flow, c.length, c.rated,
                                 c.hef, water));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Baseboards, BaseboardHeatOutputTest,
    ::testing::Values(
        //             name                inlet roomAir flow  length rated hef   output
        HeatOutputCase{"DefaultRoomsNineFeet", 180, 70,  5.93, 9,     810,  1,    5478.5089},
        HeatOutputCase{"WithTheFactor",        180, 70,  5.93, 8,     810,  1.15, 5598.6672},
        HeatOutputCase{"CoolerWaterLowFlow",   120, 65,  2.0,  20,    600,  1,    2926.8227},
        HeatOutputCase{"LukewarmWater",        100, 70,  5.93, 10,    810,  1,    800.4135},
        HeatOutputCase{"WaterWithinFiveDegrees", 74.5, 70, 5.93, 10,  810,  1,    0},
        HeatOutputCase{"NoLength",             180, 70,  5.93, 0,     810,  1,    0},
        HeatOutputCase{"NoFlow",               180, 70,  0,    9,     810,  1,    0}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(BaseboardHeatOutputTest, ASizedBaseboardGivesAtLeastTheLoadItWasSizedFor) {
  // Two rooms are sized at 180 °F, the second at 3200 Btu/hr. Each baseboard is then rechecked at
  // its own inlet, nodeTemperatures[k], with the zone's solved flow.
  BaseboardSystem system;
  system.zones[0].baseboardCount = 2;
  system.zones[0].rooms[1].designLoad = 3200.0f;
  const ZoneResults r = RecalculateDisplayedZone(system, {180, 0});
  const models::FluidProperties water = LoopFluidProperties(0, 180);
  const BaseboardZone& zone = system.zones[0];
  for (int k = 0; k < 2; ++k) {
    const double output = BaseboardHeatOutput(zone.nodeTemperatures[k], 70, r.calculation.flow.flow,
                                              zone.lengths[k], 810, 1, water);
    EXPECT_GE(output, zone.rooms[k].designLoad);
    // One foot less would not do: the length is the whole feet the load needs.
    EXPECT_LT(BaseboardHeatOutput(zone.nodeTemperatures[k], 70, r.calculation.flow.flow,
                                  zone.lengths[k] - 1, 810, 1, water),
              zone.rooms[k].designLoad);
  }
}

}  // namespace
}  // namespace vireloft::baseboard
