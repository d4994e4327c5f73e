/*
 * Checks how entries from the piping and emitter dialogs are stored into a CircuitState without
 * any widgets. Every test starts from LoadedCircuitState and mostly uses default CircuitInputs,
 * which is water at 180 °F. AcceptSegment either turns tubing length plus fitting counts into a
 * resistance or takes a typed resistance, copies it into the branch or header resistance arrays
 * and rewrites the matching label. SetSegmentMode switches a segment to typed input at once, and
 * RecomputeSegmentResistances later skips such segments. AcceptEmitter copies emitter fields in
 * single precision.
 */
#include "circuit/pipingentry.h"

#include <gtest/gtest.h>

#include "circuit/circuit.h"
#include "circuit/circuittexts.h"
#include "circuit/valves.h"

namespace vireloft::circuit {
namespace {

// Water at 180 °F: alpha 0.04513 at 170 °F, so 100 ft of 3/4" M copper is 0.27961.
const CircuitInputs Water180;

// values[0] is the tubing length and values[1..10] are the fitting counts. A shorter brace list
// fills the rest with zeros, so tubes({100}) is 100 ft with no fittings on tube 2.
PipingEntry tubes(std::array<double, 11> values, std::int16_t tube = 2) {
  PipingEntry entry;
  entry.tubeIndex = tube;
  entry.pipingValues = values;
  return entry;
}

struct CountCase {
  double typed;
  std::int16_t stored;
};

class StoredCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(StoredCountTest, RoundsHalvesToTheEvenNeighbour) {
  CircuitState state = LoadedCircuitState();
  AcceptSegment(state, Water180, SegmentKind::Branch, 0,
                tubes({100, GetParam().typed, 0, 0, 0, 0, 0, 0, 0, 0, GetParam().typed}));
  EXPECT_EQ(state.branchSegments[0].piping.pipingCounts[1], GetParam().stored);
  EXPECT_EQ(state.branchSegments[0].piping.pipingCounts[10], GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Counts, StoredCountTest,
                         ::testing::Values(CountCase{2.5, 2}, CountCase{3.5, 4}, CountCase{0.5, 0},
                                           CountCase{2.4999, 2}, CountCase{7.51, 8},
                                           CountCase{100, 100}));

// label indexes resistanceLabels. Branch labels sit at their own index and header labels at 12 +
// index, so header 1 uses 13 and the common piping uses 24.
struct SegmentCase {
  const char* name;
  SegmentKind kind;
  int index;
  std::array<double, 11> values;
  double resistance;  // ft/gpm^1.75
  int label;
  const char* labelText;
};

class AcceptTubesTest : public ::testing::TestWithParam<SegmentCase> {};

// With no balancing valves shown, the segment's resistance is copied unchanged into the array the
// circuit solves with. Labels below 1 drop the leading zero and trailing zeros, as in .699.
TEST_P(AcceptTubesTest, ComputesTheResistanceForTheCurrentFluid) {
  const SegmentCase& c = GetParam();
  CircuitState state = LoadedCircuitState();
  AcceptSegment(state, Water180, c.kind, c.index, tubes(c.values));
  const CircuitSegment& segment = Segment(state, c.kind, c.index);
  EXPECT_NEAR(segment.piping.resistance, c.resistance, 0.00001);
  const double used = c.kind == SegmentKind::Branch ? state.branchResistance[c.index]
                                                    : state.headerResistance[c.index];
  EXPECT_EQ(used, segment.piping.resistance);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[c.label]), c.labelText);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Segments, AcceptTubesTest,
    ::testing::Values(
        //          name            kind                 i   length, fitting counts 1..10              r        label text
        SegmentCase{"Branch",       SegmentKind::Branch, 0,  {100,  0, 0, 0, 0, 0, 0,   0,   0, 0, 0}, 0.27961, 0,  ".2796"},
        // Four 90° elbows, two gate valves and a flow check valve add 91.5 ft.
        SegmentCase{"WithFittings", SegmentKind::Branch, 2,  {100,  4, 0, 0, 0, 2, 0,   0,   0, 0, 1}, 0.53546, 2,  ".5355"},
        SegmentCase{"Header",       SegmentKind::Header, 1,  {250,  0, 0, 0, 0, 0, 0,   0,   0, 0, 0}, 0.69903, 13, ".699"},
        SegmentCase{"CommonPiping", SegmentKind::Header, 12, {1000, 0, 0, 0, 0, 0, 0,   100, 0, 0, 0}, 3.41126, 24, "3.4113"},
        SegmentCase{"LongRun",      SegmentKind::Header, 0,  {1000, 0, 0, 0, 0, 0, 100, 0,   0, 0, 0}, 8.38835, 12, "8.3884"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(AcceptTubesTest, LabelsOfTenOrMoreShowTwoDecimals) {
  CircuitState state = LoadedCircuitState();
  AcceptSegment(state, Water180, SegmentKind::Branch, 1,
                tubes({1000, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0}, 1));  // 1/2" copper
  // Tube 1 with the same run; a label of 10 or more is rounded to two decimals, 37.63.
  EXPECT_NEAR(state.branchResistance[1], 0.04513 * 0.33352 * 2500, 0.01);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[1]), "37.63");
}

// The shown valve's 2.5 is added to the branch's array value, giving 0.27961 + 2.5 = 2.77961. The
// segment's own resistance stays tube-only. After hiding, a new accept gives the tube value alone.
TEST(AcceptTubesTest, AShownBalancingValveAddsToATubesBranch) {
  CircuitState state = LoadedCircuitState();
  state.valveResistance[0] = 2.5f;
  ShowBalancingValves(state);
  AcceptSegment(state, Water180, SegmentKind::Branch, 0, tubes({100}));
  EXPECT_NEAR(state.branchSegments[0].piping.resistance, 0.27961, 0.000005);
  EXPECT_NEAR(state.branchResistance[0], 2.77961, 0.000005);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[0]), "2.7796");

  HideBalancingValves(state);
  AcceptSegment(state, Water180, SegmentKind::Branch, 0, tubes({100}));
  EXPECT_NEAR(state.branchResistance[0], 0.27961, 0.000005);
}

// In typed mode the 0.5 is taken as it is, with no shown valve added. The typed tube choice is
// stored, but the loaded counts of 100 ft and 0 fittings stay.
TEST(AcceptTypedTest, ATypedResistanceIsUsedAsItIsWithoutAValve) {
  CircuitState state = LoadedCircuitState();
  state.valveResistance[0] = 2.5f;
  ShowBalancingValves(state);
  SetSegmentMode(state, SegmentKind::Branch, 0, true);
  PipingEntry entry = tubes({40, 3}, 10);
  entry.typedResistance = 0.5;
  AcceptSegment(state, Water180, SegmentKind::Branch, 0, entry);

  const CircuitSegment& segment = state.branchSegments[0];
  EXPECT_EQ(segment.piping.resistance, 0.5);
  EXPECT_EQ(segment.inputResistance, 0.5f);
  EXPECT_EQ(state.branchResistance[0], 0.5);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[0]), ".5");
  EXPECT_EQ(segment.piping.tubeIndex, 10);         // the tube list's choice is stored
  EXPECT_EQ(segment.piping.pipingCounts[0], 100);  // the counts are not
  EXPECT_EQ(segment.piping.pipingCounts[1], 0);

  // A later temperature or fluid change leaves it.
  CircuitInputs glycol;
  glycol.fluidIndex = 6;
  glycol.supplyTemperature = 120.0f;
  RecomputeSegmentResistances(state, glycol);
  EXPECT_EQ(state.branchResistance[0], 0.5);
}

TEST(AcceptTypedTest, HeaderAndCommonPipingTakeTheTypedValue) {
  CircuitState state = LoadedCircuitState();
  for (int index : {3, CommonPiping}) {
    SetSegmentMode(state, SegmentKind::Header, index, true);
    PipingEntry entry;
    entry.typedResistance = 12.345;
    AcceptSegment(state, Water180, SegmentKind::Header, index, entry);
    EXPECT_EQ(state.headerResistance[index], 12.345);
    EXPECT_EQ(state.headerSegments[index].inputResistance, 12.345f);
    EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[BranchPositions + index]), "12.35");
  }
}

// The loaded branch 0 holds 0.2751 and a stored input of 0.2. Once the mode is set, the recompute
// leaves it, while branch 1 is recomputed from its 100 ft to 0.27961.
TEST(AcceptTypedTest, AModeClickedAndCancelledStillStopsTheRecompute) {
  CircuitState state = LoadedCircuitState();
  SetSegmentMode(state, SegmentKind::Branch, 0, true);  // then Cancel: nothing accepted
  EXPECT_EQ(state.branchSegments[0].piping.resistance, 0.2751);
  RecomputeSegmentResistances(state, Water180);
  EXPECT_EQ(state.branchResistance[0], 0.2751);
  EXPECT_NEAR(state.branchResistance[1], 0.27961, 0.000005);
  EXPECT_EQ(state.branchSegments[0].inputResistance, 0.2f);
}

// Only branch 1 changes, and its output keeps the old 1234 because AcceptEmitter does not
// recalculate.
TEST(AcceptEmitterTest, StoresTheFieldsInSinglePrecision) {
  CircuitState state = LoadedCircuitState();
  state.emitters[1].output = 1234.0f;
  EmitterEntry entry;
  entry.type = EmitterType::RadiantFloor;
  entry.roomAir = 65;
  entry.baseboardLength = 12;
  entry.baseboardRating = 550;
  entry.floorConstruction = 7;
  entry.finishFloorR = 0.7;
  entry.percentInFloor = 45.5;
  AcceptEmitter(state, 1, entry);
  const BranchEmitter& e = state.emitters[1];
  EXPECT_EQ(e.type, EmitterType::RadiantFloor);
  EXPECT_EQ(e.roomAir, 65.0f);
  EXPECT_EQ(e.baseboardLength, 12.0f);
  EXPECT_EQ(e.baseboardRating, 550.0f);
  EXPECT_EQ(e.floorConstruction, 7);
  EXPECT_EQ(e.finishFloorR, 0.7f);
  EXPECT_EQ(e.percentInFloor, 45.5f);
  EXPECT_EQ(e.output, 1234.0f);  // until the next recalculation
  EXPECT_EQ(state.emitters[0].type, EmitterType::None);
}

}  // namespace
}  // namespace vireloft::circuit
