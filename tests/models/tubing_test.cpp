#include "models/tubing.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace vireloft::models {
namespace {

struct ListTextCase {
  int tube;
  std::string_view text;
};

class TubeListTextTest : public ::testing::TestWithParam<ListTextCase> {};

TEST_P(TubeListTextTest, SizeInchMarkBlanksAndType) {
  EXPECT_EQ(TubeListText(GetParam().tube), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    TubeList, TubeListTextTest,
    ::testing::Values(
        ListTextCase{0,  "3/8\"    M Copper Tube"},
        ListTextCase{2,  "3/4\"    M Copper Tube"},
        ListTextCase{3,  "1\"       M Copper Tube"},
        ListTextCase{4,  "1.25\"   M Copper Tube"},
        ListTextCase{8,  "3\"       M Copper Tube"},
        ListTextCase{13, "1\"        PEX Tube"},
        ListTextCase{14, "1.25\"   PEX Tube"},
        ListTextCase{15, "1.5\"     PEX Tube"},
        ListTextCase{16, "2\"        PEX Tube"},
        ListTextCase{17, "3/8\"    PEX-AL-PEX Tube"},
        ListTextCase{21, "1\"        PEX-AL-PEX Tube"}));
// clang-format on

TEST(TubeListTextTest, EveryTextIsDistinct) {
  std::set<std::string> texts;
  for (int i = 0; i < TubeCount; ++i) texts.insert(TubeListText(i));
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(TubeCount));
}

TEST(TubeListTextTest, NamedPositionsAreTheirTubes) {
  EXPECT_EQ(TubeListText(ThreeQuarterInchMCopper), "3/4\"    M Copper Tube");
  EXPECT_EQ(TubeListText(OneInchMCopper), "1\"       M Copper Tube");
  EXPECT_EQ(PipingSegment{}.tubeIndex, ThreeQuarterInchMCopper);
}

TEST(TubeNameTest, AReportNamesATubeWithOneBlank) {
  EXPECT_EQ(TubeName(ThreeQuarterInchMCopper), "3/4\" M Copper Tube");
  EXPECT_EQ(TubeName(16), "2\" PEX Tube");
  EXPECT_EQ(TubeName(21), "1\" PEX-AL-PEX Tube");
  EXPECT_EQ(TubeName(-1), "");
  EXPECT_EQ(TubeName(TubeCount), "");
}

struct FittingCase {
  int tube;
  int kind;
  double length;  // ft
};

class FittingEquivalentLengthTest : public ::testing::TestWithParam<FittingCase> {};

TEST_P(FittingEquivalentLengthTest, TableValue) {
  const FittingCase& c = GetParam();
  EXPECT_EQ(FittingEquivalentLength(c.tube, c.kind), c.length);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FittingEquivalentLengthTest,
    ::testing::Values(
        //          tube kind length
        FittingCase{0,   1,   0.5},    // 3/8 copper 90° elbow
        FittingCase{0,   8,   1.5},    // 3/8 copper angle valve (2 for PEX)
        FittingCase{0,   10,  5.1},
        FittingCase{1,   10,  15.4},
        FittingCase{2,   1,   2},
        FittingCase{2,   5,   0.25},
        FittingCase{2,   10,  83},
        FittingCase{5,   7,   6.6},    // 1.5 copper ball valve, below 1.25's 7
        FittingCase{6,   7,   14},
        FittingCase{6,   10,  177},
        FittingCase{7,   3,   0.5},    // 2.5 copper straight tee
        FittingCase{7,   7,   0.5},    // 2.5 copper ball valve
        FittingCase{7,   10,  85},
        FittingCase{8,   6,   130},
        FittingCase{8,   7,   1},
        FittingCase{8,   10,  198},
        FittingCase{9,   8,   2},
        FittingCase{9,   10,  1.8},
        FittingCase{10,  10,  7.2},
        FittingCase{11,  2,   0.625},
        FittingCase{11,  5,   0.225},
        FittingCase{11,  10,  17.5},
        FittingCase{17,  10,  1.5},
        FittingCase{18,  10,  8.3},
        FittingCase{19,  10,  26.4},
        FittingCase{21,  6,   25},
        FittingCase{-1,  1,   0},      // outside the table
        FittingCase{22,  1,   0},
        FittingCase{2,   0,   0},
        FittingCase{2,   11,  0}));
// clang-format on

TEST(FittingEquivalentLengthTest, PlasticThreeQuarterInchAndUpRepeatTheCopperRows) {
  const int pairs[][2] = {{12, 2}, {13, 3}, {14, 4}, {15, 5}, {16, 6}, {20, 2}, {21, 3}};
  for (const auto& pair : pairs)
    for (int kind = 1; kind <= FittingKinds; ++kind)
      EXPECT_EQ(FittingEquivalentLength(pair[0], kind), FittingEquivalentLength(pair[1], kind))
          << "tube " << pair[0] << " kind " << kind;
}

PipingSegment segment(std::int16_t tube, std::array<std::int16_t, 11> counts) {
  PipingSegment s;
  s.tubeIndex = tube;
  s.pipingCounts = counts;
  return s;
}

struct ResistanceCase {
  PipingSegment segment;
  float alpha;
  double resistance;  // ft/gpm^1.75
  double tolerance;   // ft/gpm^1.75
};

class SegmentResistanceTest : public ::testing::TestWithParam<ResistanceCase> {};

TEST_P(SegmentResistanceTest, AlphaTimesCoefficientTimesEquivalentLength) {
  const ResistanceCase& c = GetParam();
  EXPECT_NEAR(SegmentResistance(c.segment, c.alpha), c.resistance, c.tolerance);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Runs, SegmentResistanceTest,
    ::testing::Values(
        //             tube  length and fitting counts                alpha     r        tol
        // 100 ft of 3/4 in M copper, water at 170 °F
        ResistanceCase{segment(2,  {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),   0.04513f, 0.27961, 5e-6},
        // the same with four elbows, two gate valves and a flow check valve: Le = 191.5
        ResistanceCase{segment(2,  {100, 4, 0, 0, 0, 2, 0, 0, 0, 0, 1}),   0.04513f, 0.53546, 5e-6},
        // same fitting row, other coefficient
        ResistanceCase{segment(20, {100, 4, 0, 0, 0, 2, 0, 0, 0, 0, 1}),   0.04513f, 0.55130, 1e-5},
        // negative counts add nothing
        ResistanceCase{segment(2,  {100, -4, 0, 0, 0, -2, 0, 0, 0, 0, 0}), 0.04513f, 0.27961, 5e-6},
        // fittings alone
        ResistanceCase{segment(2,  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),     0.04513f, 0.23208, 5e-6},
        // nothing at all, or a negative equivalent length
        ResistanceCase{segment(2,  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),     0.04513f, 0.0,     5e-6},
        ResistanceCase{segment(2,  {-10, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}),   0.04513f, 0.0,     5e-6},
        // 3/8 in PEX-AL-PEX with a glycol's larger alpha
        ResistanceCase{segment(17, {50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}),    0.0598f,  11.2254, 5e-5}));
// clang-format on

TEST(HeadLossTest, HeadAndPressureDropOfARun) {
  EXPECT_NEAR(HeadLoss(0.27961, 3.0), 1.912, 5e-4);
  EXPECT_NEAR(PressureDrop(0.27961, 3.0, 60.69), 0.8059, 5e-4);
  EXPECT_NEAR(PressureHead(0.8059, 60.69), 1.912, 5e-4);
  EXPECT_NEAR(PressureHead(1.0, 62.4), 2.3077, 5e-5);  // 144 / 62.4 ft of water per psi
  EXPECT_EQ(HeadLoss(0.27961, 0.0), 0.0);
  EXPECT_EQ(HeadLoss(0.0, 10.0), 0.0);
}

struct VelocityCase {
  int tube;
  double flow;      // gpm
  double velocity;  // ft/s, f · 231 / 60 / (π/4 · d²) / 12 worked out from the tube's bore
};

class TubeVelocityTest : public ::testing::TestWithParam<VelocityCase> {};

TEST_P(TubeVelocityTest, FlowOverTheBoresArea) {
  EXPECT_NEAR(TubeVelocity(GetParam().flow, GetParam().tube), GetParam().velocity, 5e-6);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Bores, TubeVelocityTest,
    ::testing::Values(
        VelocityCase{2,  5.0,  3.105402},   // 3/4" M copper, bore 0.811"
        VelocityCase{10, 2.0,  3.473251},   // 1/2" PEX, 0.485"
        VelocityCase{9,  1.5,  4.727982},   // 3/8" PEX, 0.360"
        VelocityCase{3,  6.5,  2.385602},   // 1" M copper, 1.055"
        VelocityCase{5,  6.5,  1.138741},   // 1.5" M copper, 1.527"
        VelocityCase{16, 20.0, 2.990019},   // 2" PEX, 1.653"
        VelocityCase{13, 1.5,  0.800322},   // 1" PEX, 0.875"
        VelocityCase{2,  0.0,  0.0}));
// clang-format on

TEST(TubeVelocityTest, AgreesWithTheBaseboardSimulatorsVelocityFactors) {
  // The Series Baseboard Simulator's velocity per gpm of each tube (ft/s per gpm), a table of its
  // own: both simulators see about the same velocity in the same tube.
  constexpr std::array<double, TubeCount> Factors = {
      2.015,  1.26,    0.6203, 0.3666,  0.2448,  0.175,   0.101, 0.06554, 0.04591, 3.148, 1.7345,
      1.1963, 0.87976, 0.5329, 0.35703, 0.25577, 0.14932, 3.408, 1.632,   1.0055,  0.628, 0.38309};
  for (int i = 0; i < TubeCount; ++i)
    EXPECT_NEAR(TubeVelocity(1.0, i) / Factors[i], 1.0, 0.003) << TubeListText(i);
}

TEST(TubeVelocityTest, NominalSizesAndUnknownTubes) {
  EXPECT_EQ(TubeNominalSize(0), 0.375);
  EXPECT_EQ(TubeNominalSize(3), 1.0);
  EXPECT_EQ(TubeNominalSize(11), 0.625);
  EXPECT_EQ(TubeNominalSize(21), 1.0);
  EXPECT_EQ(TubeInsideDiameter(-1), 0.0);
  EXPECT_EQ(TubeInsideDiameter(TubeCount), 0.0);
  EXPECT_EQ(TubeVelocity(5.0, TubeCount), 0.0);
}

}  // namespace
}  // namespace vireloft::models
