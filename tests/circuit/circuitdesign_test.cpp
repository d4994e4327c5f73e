/*
 * Checks that circuit designs survive the trip from circuit state to design, to file JSON and
 * back, and that reading a file's circuit section pulls out-of-range values into range while
 * reporting each change. The round trips run LoadedCircuitState or the sample through
 * CircuitDesignOf, to_json, read and CircuitStateOf, comparing designs with differences and states
 * field by field. The rule cases are a table of JSON snippets, each with the correction lines
 * expected in order and a check on the design that was read.
 */
#include "circuit/circuitdesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "circuit/circuit.h"
#include "circuit/circuittexts.h"
#include "circuit/pipingentry.h"
#include "circuit/valves.h"
#include "support/designcheck.h"

namespace vireloft::circuit {
namespace {

// Parses the text as the circuit section through ReadCircuitDesign; each value the reader changes
// is appended to corrections, which the tests compare as text lines.
CircuitDesign read(const std::string& json, std::vector<design::Correction>& corrections) {
  return app::ReadSection(json, &ReadCircuitDesign, corrections);
}

// Both designs sit in otherwise default app::Design objects with only the circuit set, so any line
// returned comes from the circuit part; an empty list means they match.
std::vector<std::string> differences(const CircuitDesign& a, const CircuitDesign& b) {
  app::Design x;
  app::Design y;
  x.circuit = a;
  y.circuit = b;
  return app::DesignDifferences(x, y);
}

// 100 ft of 3/4 in M copper with water at 170 °F, computed by hand from the tube's coefficient.
constexpr double DefaultSegmentResistance = 0.27961;

// The design taken from the start state, with default inputs and the resistance view off, must
// equal a default-constructed CircuitDesign in every field.
TEST(CircuitDesignTest, TheWindowsStartIsTheDefaultDesign) {
  EXPECT_EQ(
      differences(CircuitDesignOf(LoadedCircuitState(), CircuitInputs{}, false), CircuitDesign{}),
      std::vector<std::string>{});
}

// Opening recomputes each segment from its tubes for the fluid instead of keeping a stored value.
// Branch slots exist only below BranchPositions, header slots cover all SegmentSlots, and header
// labels sit after the branch labels at offset BranchPositions.
TEST(CircuitDesignTest, OpeningTheStartComputesEverySegmentForItsFluid) {
  const CircuitState state = CircuitStateOf(CircuitDesign{});
  EXPECT_EQ(state.numberOfBranches, 1);
  EXPECT_FALSE(state.valvesShown);
  for (int i = 0; i < SegmentSlots; ++i) {
    if (i < BranchPositions) {
      EXPECT_NEAR(state.branchResistance[i], DefaultSegmentResistance, 5e-5) << i;
      EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[i]), ".2796") << i;
    }
    EXPECT_NEAR(state.headerResistance[i], DefaultSegmentResistance, 5e-5) << i;
    EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[BranchPositions + i]), ".2796") << i;
  }
}

// The sample has three branches with the second switched off, header piping, the bypass and the
// balancing valves shown, so a single state exercises every part of the conversion.
TEST(CircuitDesignTest, OpeningTheSampleSetsUpTheCircuitAsTheUserWould) {
  const CircuitDesign sample = app::SampleDesign().circuit;
  const CircuitState state = CircuitStateOf(sample);
  EXPECT_EQ(state.numberOfBranches, 3);
  EXPECT_TRUE(state.headerDefined);
  EXPECT_TRUE(state.valvesShown);
  EXPECT_TRUE(state.bypassOn);
  EXPECT_EQ(state.branchOn[1], false);
  EXPECT_EQ(state.valveResistance[0], 12.0f);
  EXPECT_EQ(state.valveResistance[1], 0.0f);
  EXPECT_EQ(state.valveResistance[2], 4.53f);  // kept between the slider's steps

  // Tubes and fittings computed for 20 % propylene glycol at 150 °F, not the stored 0.2751.
  const float alpha = CircuitAlpha(sample.inputs);
  const double first = models::SegmentResistance(sample.branchSegments[0].piping, alpha);
  EXPECT_NE(state.branchSegments[0].piping.resistance, StoredSegmentResistance);
  EXPECT_EQ(state.branchSegments[0].piping.resistance, first);
  // A branch's resistance is its shown valve's resistance plus its piping: 12.0 + first for branch
  // 1.
  EXPECT_DOUBLE_EQ(state.branchResistance[0], 12.0 + first);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[0]), BalancedBranchLabelText(12.0 + first));
  // Typed resistances are used as typed, the shown valve added to the branch.
  EXPECT_EQ(state.branchResistance[1], 0.5);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[1]), "0.5000");
  EXPECT_DOUBLE_EQ(state.branchResistance[2],
                   static_cast<double>(4.53f) +
                       models::SegmentResistance(sample.branchSegments[2].piping, alpha));
  EXPECT_EQ(state.headerResistance[2], 0.02);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[BranchPositions + 2]), ".02");
  EXPECT_EQ(state.headerResistance[CommonPiping], 0.05);
  EXPECT_DOUBLE_EQ(state.headerResistance[0],
                   models::SegmentResistance(sample.headerSegments[0].piping, alpha));

  // Recalculating fills in the flows; the design taken afterwards must still equal the sample, so
  // neither opening nor recalculating may change any stored field.
  CircuitState calculated = state;
  RecalculateCircuit(calculated, sample.inputs);
  EXPECT_GT(calculated.systemFlow, 1.0);
  EXPECT_EQ(calculated.branchFlow[1], 0.0);

  CircuitDesign taken = CircuitDesignOf(calculated, sample.inputs, sample.showResistance);
  taken.showTemperatures = sample.showTemperatures;  // the window's view setting
  EXPECT_EQ(differences(taken, sample), std::vector<std::string>{});
}

TEST(CircuitDesignTest, ASegmentSwitchedToResistanceModeKeepsTheResistanceItHolds) {
  // The mode was chosen in the dialog and the dialog cancelled: the segment keeps the resistance
  // computed from its tubes, and the last typed resistance stays 0.2.
  const CircuitInputs inputs;
  CircuitState state = LoadedCircuitState();
  // Without this the segment would still hold the stored resistance rather than the 0.27961
  // computed from its tubes, and the assertion below would fail.
  RecomputeSegmentResistances(state, inputs);
  SetSegmentMode(state, SegmentKind::Branch, 0, true);
  const double held = state.branchSegments[0].piping.resistance;
  ASSERT_NEAR(held, DefaultSegmentResistance, 5e-5);

  // After saving and reopening with no corrections, resistance mode keeps the held resistance
  // apart from the typed inputResistance.
  design::OrderedJson file;
  to_json(file, CircuitDesignOf(state, inputs, false));
  std::vector<design::Correction> corrections;
  const CircuitDesign opened = read(file.dump(), corrections);
  EXPECT_TRUE(corrections.empty());
  const CircuitState reopened = CircuitStateOf(opened);
  EXPECT_TRUE(reopened.branchSegments[0].useResistanceInput);
  EXPECT_EQ(reopened.branchResistance[0], held);
  EXPECT_EQ(reopened.branchSegments[0].inputResistance, 0.2f);
}

TEST(CircuitDesignTest, ATemperatureViewAMixingValveAndBalancedValvesRoundTrip) {
  const CircuitInputs inputs;
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 2;
  ShowBalancingValves(state);
  // The exact 1.758217 lies between slider steps, so it is kept as its own value, while branch 2
  // is set by slider position 25 alone.
  SetExactValveResistance(state, 0, 1.758217);
  SetValveResistance(state, 1, 25);
  state.emitters[1].type = EmitterType::RadiantFloor;
  state.emitters[1].mixedSupply = true;
  state.emitters[1].mixedSupplyTemperature = 105.0f;
  CircuitDesign design = CircuitDesignOf(state, inputs, false);
  design.showTemperatures = true;
  EXPECT_EQ(design.balanceSliders[0], 18);  // the nearest step
  EXPECT_EQ(design.valveResistances[0], 1.758217f);
  // A valve sitting on its slider's own value stores no override, so the optional stays empty.
  EXPECT_FALSE(design.valveResistances[1].has_value());

  design::OrderedJson file;
  to_json(file, design);
  // The file carries a valveResistance for both branches: the exact value for the first and the
  // slider's value, 2.5 for position 25, for the second.
  EXPECT_EQ(file["branches"][0]["valveResistance"], 1.758217);
  EXPECT_EQ(file["branches"][1]["valveResistance"], 2.5);
  std::vector<design::Correction> corrections;
  const CircuitDesign opened = read(file.dump(), corrections);
  EXPECT_TRUE(corrections.empty()) << testing::PrintToString(app::CorrectionLines(corrections));
  EXPECT_EQ(differences(opened, design), std::vector<std::string>{});

  const CircuitState reopened = CircuitStateOf(opened);
  EXPECT_EQ(reopened.valveResistance[0], 1.758217f);
  EXPECT_EQ(reopened.valveResistance[1], 2.5f);
  // The reopened branch resistance is again the exact valve value plus the piping resistance
  // computed on opening.
  EXPECT_DOUBLE_EQ(reopened.branchResistance[0],
                   1.758217f + reopened.branchSegments[0].piping.resistance);
  EXPECT_TRUE(reopened.emitters[1].mixedSupply);
  EXPECT_EQ(reopened.emitters[1].mixedSupplyTemperature, 105.0f);
}

// name labels the case, corrections lists the expected correction lines in order, and check
// inspects the design that was read.
struct RuleCase {
  const char* name;
  const char* json;  // the "circuit" part of a file
  std::vector<std::string> corrections;
  std::function<void(const CircuitDesign&)> check;
};

// Lets gtest print the case name in failure messages instead of the raw struct bytes.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

const RuleCase RuleCases[] = {
    {"SupplyAndListsOutOfRange",
     R"({"supplyTemperature": 300, "fluidIndex": 9, "circulatorIndex": 105, "bypassIndex": 10,
         "numberOfBranches": 5})",
     {"supply temperature: 300 -> 250", "fluid: 9 (no such entry) -> 0",
      "circulator: 105 (no such entry) -> 87", "number of branches: 5 -> 3",
      "bypass valve: 10 (no such entry) -> 0"},
     [](const CircuitDesign& d) {
       EXPECT_EQ(d.inputs.supplyTemperature, 250.0f);
       // Five branches exceed the three the window holds, so the count drops to 3.
       EXPECT_EQ(d.numberOfBranches, 3);
     }},
    {"SupplyBelowAndNoBranches",
     R"({"supplyTemperature": 40, "numberOfBranches": 0})",
     {"supply temperature: 40 -> 50", "number of branches: 0 -> 1"},
     [](const CircuitDesign& d) { EXPECT_EQ(d.numberOfBranches, 1); }},
    {"ThresholdPulledIntoTheValvesRange",
     R"({"bypassIndex": 2, "threshold": 8})",
     {"bypass threshold: 8 -> 7.3"},
     [](const CircuitDesign& d) { EXPECT_EQ(d.inputs.threshold, 7.3); }},
    {"ThresholdRaisedToTheValvesLowest",
     R"({"bypassIndex": 6, "threshold": 1})",
     {"bypass threshold: 1 -> 3"},
     [](const CircuitDesign& d) { EXPECT_EQ(d.inputs.threshold, 3.0); }},
    {"PipingLimits",
     R"({"branches": [{"branchSegment": {"piping": {"tubeIndex": -3,
                                                    "pipingCounts": [1500, 2.5, 3.5, 101]},
                                         "inputResistance": 0.001}}]})",
     {"branch 1 piping, tube: -3 (no such entry) -> 2",
      "branch 1 piping, tube length: 1500 -> 1000",
      "branch 1 piping, number of 90 Deg. Elbows: 2.5 -> 2",
      "branch 1 piping, number of 45 Deg. Elbows: 3.5 -> 4",
      "branch 1 piping, number of Straight Tees: 101 -> 100",
      "branch 1 piping, typed resistance: 0.001 -> 0.002"},
     [](const CircuitDesign& d) {
       // A tube length of 1500 is lowered to the 1000 maximum; counts of fittings are rounded to
       // whole numbers and capped at 100.
       EXPECT_EQ(d.branchSegments[0].piping.pipingCounts[0], 1000);
       // A typed resistance of 0.001 is raised to the 0.002 minimum, and that float is what the
       // design keeps.
       EXPECT_EQ(d.branchSegments[0].inputResistance, 0.002f);
     }},
    {"ResistanceModeWithoutItsResistanceTakesTheTypedOne",
     R"({"commonPiping": {"useResistanceInput": true, "inputResistance": 0.75}})",
     {},
     [](const CircuitDesign& d) { EXPECT_EQ(d.commonPiping.piping.resistance, 0.75); }},
    {"AResistanceInTubeModeIsNotKept",
     R"({"commonPiping": {"piping": {"resistance": 7}}})",
     {},
     [](const CircuitDesign& d) {
       // In tube mode a resistance in the file is dropped and StoredSegmentResistance is held in
       // its place, with no correction reported.
       EXPECT_EQ(d.commonPiping.piping.resistance, StoredSegmentResistance);
     }},
    {"ResistanceModeOverTheLimit",
     R"({"branches": [{}, {"headerSegment": {"useResistanceInput": true,
                                            "piping": {"resistance": 250}}}]})",
     {"branch 2 header piping, resistance: 250 -> 100"},
     [](const CircuitDesign& d) { EXPECT_EQ(d.headerSegments[1].piping.resistance, 100.0); }},
    {"SliderPositions",
     R"({"branches": [{"balanceSlider": -5}, {"balanceSlider": 12.5}, {"balanceSlider": 900}]})",
     {"branch 1, balancing valve setting: -5 -> 0", "branch 2, balancing valve setting: 12.5 -> 12",
      "branch 3, balancing valve setting: 900 -> 500"},
     [](const CircuitDesign& d) {
       // Slider positions are clamped to 0..500 and rounded down, as 12.5 becomes 12.
       EXPECT_EQ(d.balanceSliders, (std::array<std::int16_t, 3>{0, 12, 500}));
     }},
    {"EmitterLimits",
     R"({"branches": [{"emitter": {"type": 3, "roomAir": 95, "baseboardLength": -1,
                                   "baseboardRating": 2500, "floorConstruction": 12,
                                   "finishFloorR": 2.7, "percentInFloor": 20}}]})",
     {"branch 1, heat emitter, type: 3 (no such entry) -> 0",
      "branch 1, heat emitter, room air: 95 -> 90",
      "branch 1, heat emitter, baseboard length: -1 -> 0",
      "branch 1, heat emitter, baseboard output: 2500 -> 2000",
      "branch 1, heat emitter, floor construction: 12 (no such entry) -> 0",
      "branch 1, heat emitter, finish floor R-value: 2.7 -> 2.5",
      "branch 1, heat emitter, tubing in the floor: 20 -> 30"},
     [](const CircuitDesign& d) {
       // Emitter type 3 is no such entry, so it falls back to 0, which is EmitterType::None.
       EXPECT_EQ(d.emitters[0].type, EmitterType::None);
       EXPECT_EQ(d.emitters[0].percentInFloor, 30.0f);
     }},
    {"ValveResistanceBetweenTheSlidersSteps",
     R"({"showTemperatures": true,
         "branches": [{"balanceSlider": 18, "valveResistance": 1.7582},
                      {"balanceSlider": 25, "valveResistance": 2.5},
                      {"balanceSlider": 18, "valveResistance": 3}]})",
     {"branch 3, balancing valve resistance: 3 -> 1.8501"},
     [](const CircuitDesign& d) {
       EXPECT_TRUE(d.showTemperatures);
       EXPECT_EQ(d.valveResistances[0], 1.7582f);
       EXPECT_FALSE(d.valveResistances[1].has_value());  // the slider's own
       EXPECT_EQ(d.valveResistances[2], 1.8501f);
       // With no override, DesignValveResistance returns the slider's own value: 2.5 at position
       // 25.
       EXPECT_EQ(DesignValveResistance(d, 1), 2.5f);
     }},
    {"MixingValveWithinItsRange",
     R"({"supplyTemperature": 150,
         "branches": [{"emitter": {"type": 2, "mixedSupply": true, "mixedSupplyTemperature": 160}},
                      {"emitter": {"mixedSupplyTemperature": 60}},
                      {"emitter": {"type": 2, "mixedSupply": true, "mixedSupplyTemperature": 95}}]})",
     {"branch 1, heat emitter, mixing valve setting: 160 -> 150",
      "branch 2, heat emitter, mixing valve setting: 60 -> 70"},
     [](const CircuitDesign& d) {
       EXPECT_TRUE(d.emitters[0].mixedSupply);
       // With mixing on, a setting of 160 is capped at the 150 supply temperature.
       EXPECT_EQ(d.emitters[0].mixedSupplyTemperature, 150.0f);
       // Branch 2's setting of 60 is still raised to 70 even though its mixing valve is off, and
       // mixedSupply stays false.
       EXPECT_FALSE(d.emitters[1].mixedSupply);
       // 95 lies within range, so the setting is kept without a correction.
       EXPECT_EQ(d.emitters[2].mixedSupplyTemperature, 95.0f);
     }},
    {"WithoutTheNewKeysAsBefore",
     R"({"branches": [{"balanceSlider": 45, "emitter": {"type": 2}}]})",
     {},
     [](const CircuitDesign& d) {
       EXPECT_FALSE(d.showTemperatures);
       EXPECT_FALSE(d.valveResistances[0].has_value());
       // A file without the newer keys reads as before: slider 45 gives 4.5, and the mixing
       // temperature defaults to 110.
       EXPECT_EQ(DesignValveResistance(d, 0), 4.5f);
       EXPECT_FALSE(d.emitters[0].mixedSupply);
       EXPECT_EQ(d.emitters[0].mixedSupplyTemperature, 110.0f);
     }},
    {"MoreBranchesThanTheWindowHolds",
     R"({"branches": [{}, {}, {}, {"branchOn": false}]})",
     {"branches: 4 entries -> 3 entries"},
     [](const CircuitDesign& d) {
       // The fourth entry is dropped, so its branchOn false is never applied and the three kept
       // branches stay on.
       EXPECT_EQ(d.branchOn, (std::array<bool, 3>{true, true, true}));
     }},
};

class CircuitRuleTest : public testing::TestWithParam<RuleCase> {};

// The correction lines must match exactly and in order; then the case's own check runs on the
// design that was read.
TEST_P(CircuitRuleTest, ReadsAsTheFieldsWouldTakeIt) {
  const RuleCase& c = GetParam();
  std::vector<design::Correction> corrections;
  const CircuitDesign design = read(c.json, corrections);
  EXPECT_EQ(app::CorrectionLines(corrections), c.corrections);
  c.check(design);
}

// Each case name becomes the test's suffix, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Rules, CircuitRuleTest, testing::ValuesIn(RuleCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vireloft::circuit
