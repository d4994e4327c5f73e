/*
 * Pins the exact display strings of the circuit text formatters. A parameterised BandCase suite
 * runs each number formatter over values on both sides of the magnitudes where its pattern
 * switches. Further suites check ResistanceLabelText for each LabelStyle and BypassRangeText for
 * each valve index. Whole-circuit cases load the start state, apply a set-up function, call
 * RecalculateCircuit once and compare every field of CircuitDisplayTexts. The remaining tests
 * cover emitter output, valve Cv and valve setting texts, temperature texts built from a hand-made
 * CircuitTemperatures, and ShownParts, which turns the branch count and the header, valve, bypass
 * and label settings into the flags for the parts of the drawing that are shown.
 */
#include "circuit/circuittexts.h"

#include <gtest/gtest.h>

#include "circuit/circuit.h"
#include "circuit/valves.h"

namespace vireloft::circuit {
namespace {

struct BandCase {
  // Any free function from double to string; cv adapts the float-taking ValveCvText to this shape
  // so it can share the suite.
  std::string (*format)(double);
  double value;
  const char* text;
};

class FormatBandTest : public ::testing::TestWithParam<BandCase> {};

// The value is streamed on failure because many rows share one formatter. The rows show the
// patterns' own rounding: 0.004 rounds away every digit and leaves a bare ".", while anything
// below the smallest band, and zero, is written "0.0" or "0.00".
TEST_P(FormatBandTest, UsesThePatternOfTheValuesBand) {
  EXPECT_EQ(GetParam().format(GetParam().value), GetParam().text) << GetParam().value;
}

// Narrows to float first, so the Cv rows exercise the formatter with the single-precision values
// it is given in use.
std::string cv(double value) { return ValveCvText(static_cast<float>(value)); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Flows, FormatBandTest,
    ::testing::Values(
        BandCase{SystemFlowText,  16.0836,  "16.08"},  // "##.##"
        BandCase{SystemFlowText,  7.3355,   "7.34"},
        BandCase{SystemFlowText,  0.5,      ".5"},
        BandCase{SystemFlowText,  0.004,    "."},      // the pattern's own rounding
        BandCase{SystemFlowText,  0.0009,   "0.0"},
        BandCase{SystemFlowText,  0,        "0.0"},
        BandCase{BranchFlowText,  16.0836,  "16.1"},   // ≥ 10 "##.0"
        BandCase{BranchFlowText,  10,       "10.0"},
        BandCase{BranchFlowText,  9.996,    "10.00"},  // below 10 "##.#0"
        BandCase{BranchFlowText,  5.3612,   "5.36"},
        BandCase{BranchFlowText,  0.5,      ".50"},
        BandCase{BranchFlowText,  0.01,     ".01"},
        BandCase{BranchFlowText,  0.0099,   ".010"},   // below 0.01 "##.##0"
        BandCase{BranchFlowText,  0.0001,   ".000"},
        BandCase{BranchFlowText,  0.00009,  "0.00"},
        BandCase{BranchFlowText,  0,        "0.00"},
        BandCase{BypassFlowText,  11.8655,  "11.87"},  // ≥ 1 "##.#0"
        BandCase{BypassFlowText,  5.3953,   "5.40"},
        BandCase{BypassFlowText,  1,        "1.00"},
        BandCase{BypassFlowText,  0.6183,   ".618"},   // below 1 "##.##0"
        BandCase{BypassFlowText,  0.001,    ".001"},
        BandCase{BypassFlowText,  0.0009,   "0.0"},
        BandCase{BypassFlowText,  0,        "0.0"}));

// ResistanceText has three bands. Above 9.9999 it uses two decimals. Up to 9.9999 it uses "#.###",
// so 9.9999 rounds to "10." and 1 prints as "1.", with empty decimals dropped but the point kept.
// Below 1 it uses five decimals without a leading zero.
INSTANTIATE_TEST_SUITE_P(
    Resistances, FormatBandTest,
    ::testing::Values(
        BandCase{ResistanceText,  150.271,  "150.27"},  // above 9.9999 "##.##"
        BandCase{ResistanceText,  10.5,     "10.5"},
        BandCase{ResistanceText,  9.99995,  "10."},
        BandCase{ResistanceText,  9.9999,   "10."},     // "#.###" up to 9.9999
        BandCase{ResistanceText,  2.7751,   "2.775"},
        BandCase{ResistanceText,  1,        "1."},
        BandCase{ResistanceText,  0.2751,   ".2751"},   // below 1 ".#####"
        BandCase{ResistanceText,  0.040228, ".04023"},
        BandCase{cv,              12.3456,  "12.346"},  // "##.###"
        BandCase{cv,              1.05675,  "1.057"},
        BandCase{cv,              0.19263,  ".193"},
        BandCase{cv,              0,        "0.0"}));

// Segment and plain-branch labels drop the leading zero, while balanced-branch labels keep it and
// pad with zeros: three decimals at 1 and above, four below, so 0.5 becomes "0.5000". Plain-branch
// labels use "#.####" at any size, so 25.2751 keeps all four decimals.
INSTANTIATE_TEST_SUITE_P(
    ResistanceLabels, FormatBandTest,
    ::testing::Values(
        BandCase{SegmentLabelText,         50.2751, "50.28"},   // ≥ 10 "###.##"
        BandCase{SegmentLabelText,         10,      "10."},
        BandCase{SegmentLabelText,         2.7751,  "2.7751"},  // below 10 "#.####"
        BandCase{SegmentLabelText,         0.2751,  ".2751"},
        BandCase{BalancedBranchLabelText,  12.2751, "12.275"},  // ≥ 1 "0.##0"
        BandCase{BalancedBranchLabelText,  1,       "1.000"},
        BandCase{BalancedBranchLabelText,  0.5,     "0.5000"},  // below 1 "0.#000"
        BandCase{BalancedBranchLabelText,  0.2751,  "0.2751"},
        BandCase{PlainBranchLabelText,     25.2751, "25.2751"}, // "#.####" at any size
        BandCase{PlainBranchLabelText,     0.2751,  ".2751"}));
// clang-format on

struct LabelCase {
  // A resistance paired with the style of the event that last wrote it; the style, not the value,
  // picks the pattern.
  ResistanceLabel label;
  const char* text;
};

class ResistanceLabelTextTest : public ::testing::TestWithParam<LabelCase> {};

// The same 0.2751 reads "0.2751" when stored or balanced and ".2751" as a segment or plain branch,
// which is why the window shows both forms at once.
TEST_P(ResistanceLabelTextTest, WritesTheResistanceAsTheEventThatLastWroteIt) {
  EXPECT_EQ(ResistanceLabelText(GetParam().label), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Styles, ResistanceLabelTextTest,
    ::testing::Values(
        LabelCase{{0.2751,  LabelStyle::Stored},         "0.2751"},   // as loaded
        LabelCase{{0.2751,  LabelStyle::Segment},        ".2751"},
        LabelCase{{12.2751, LabelStyle::Segment},        "12.28"},
        LabelCase{{0.2751,  LabelStyle::BalancedBranch}, "0.2751"},
        LabelCase{{12.2751, LabelStyle::BalancedBranch}, "12.275"},
        LabelCase{{0.2751,  LabelStyle::PlainBranch},    ".2751"},
        LabelCase{{12.2751, LabelStyle::PlainBranch},    "12.2751"}));
// clang-format on

struct RangeCase {
  // Index into the bypass valve list, which the window test expects to hold ten valves.
  std::int16_t index;
  const char* range;
};

class BypassRangeTextTest : public ::testing::TestWithParam<RangeCase> {};

// Neighbouring indices share a range (0–1, 2–4 and 7–9), so the text depends only on the selected
// valve's lowest and highest threshold.
TEST_P(BypassRangeTextTest, ShowsTheValvesLowestAndHighestThreshold) {
  EXPECT_EQ(BypassRangeText(GetParam().index), GetParam().range);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Catalogue, BypassRangeTextTest,
    ::testing::Values(
        RangeCase{0, "Range 1.42 To 8.52"},
        RangeCase{1, "Range 1.42 To 8.52"},
        RangeCase{2, "Range 0.8 To 7.3"},
        RangeCase{3, "Range 0.8 To 7.3"},
        RangeCase{4, "Range 0.8 To 7.3"},
        RangeCase{5, "Range 1.5 To 15"},
        RangeCase{6, "Range 3 To 17"},
        RangeCase{7, "Range 0.73 To 7.3"},
        RangeCase{8, "Range 0.73 To 7.3"},
        RangeCase{9, "Range 0.73 To 7.3"}));
// clang-format on

// ---------------------------------------------------------------------------------------------
// Whole circuits ("Taco 007", water, supply 180 °F)

struct ScreenCase {
  // Used as the test name through the name generator below, so it must contain only characters
  // valid in a test name.
  const char* name;
  // Edits the freshly loaded state before the single recalculation; a captureless lambda or a
  // plain function both fit.
  void (*setUp)(CircuitState&);
  const char* systemFlow;
  const char* head;
  const char* pressure;
  // One text per branch in use, so its size also fixes how many emitter output texts are expected.
  std::vector<std::string> branchFlows;
  const char* resistanceDE;
  const char* systemResistance;
};

class CircuitDisplayTextsTest : public ::testing::TestWithParam<ScreenCase> {};

// No case turns on the bypass or shows the balancing valves, so every case expects a bypass flow
// of "0.0" and no Cv texts.
TEST_P(CircuitDisplayTextsTest, ShowsTheResults) {
  const ScreenCase& c = GetParam();
  CircuitState state = LoadedCircuitState();
  c.setUp(state);
  // Default CircuitInputs give the start conditions named in the heading, water at a 180 °F
  // supply.
  RecalculateCircuit(state, CircuitInputs{});
  const CircuitTexts texts = CircuitDisplayTexts(state);
  EXPECT_EQ(texts.systemFlow, c.systemFlow);
  EXPECT_EQ(texts.headAdded, c.head);
  EXPECT_EQ(texts.differentialPressure, c.pressure);
  EXPECT_EQ(texts.branchFlows, c.branchFlows);
  EXPECT_EQ(texts.resistanceDE, c.resistanceDE);
  EXPECT_EQ(texts.systemResistance, c.systemResistance);
  // The bypass stays off in every row, so this text never changes.
  EXPECT_EQ(texts.bypassFlow, "0.0");
  EXPECT_EQ(texts.emitterOutputs.size(), c.branchFlows.size());
  EXPECT_TRUE(texts.valveCv.empty());
}

void threeBranches(CircuitState& s) { s.numberOfBranches = 3; }
void headersWithTheMiddleOff(CircuitState& s) {
  s.numberOfBranches = 3;
  s.headerDefined = true;
  s.branchOn[1] = false;
}
// The branch that is off is the last one, so it is written through the branch flow format as
// "0.00" rather than "0.0"; again system minus D to E is 0.2751.
void headersWithTheLastOff(CircuitState& s) {
  s.numberOfBranches = 3;
  s.headerDefined = true;
  s.branchOn[2] = false;
}
// Every branch off: no flow, so the circulator stands at its shut-off head of 11.00 ft and both
// resistances read N/A; the second, last branch again shows "0.00".
void headersAllOff(CircuitState& s) {
  s.numberOfBranches = 2;
  s.headerDefined = true;
  s.branchOn = {};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Circuits, CircuitDisplayTextsTest,
    ::testing::Values(
        //         name                       set-up                    flow     head     psi     branch flows              D to E    system
        ScreenCase{"Default",                 [](CircuitState&) {},     "7.34",  "8.99",  "3.79", {"7.34"},                 ".2751",  ".2751"},
        ScreenCase{"ThreeEqual",              threeBranches,            "16.08", "5.20",  "2.19", {"5.36", "5.36", "5.36"}, ".04023", ".04023"},
        ScreenCase{"AllOff",                  [](CircuitState& s) { s.branchOn[0] = false; },
                                                                        "0.0",   "11.00", "4.64", {"0.0"},                  "N/A",    "N/A"},
        // With header piping the march shows the last branch through the flow format.
        ScreenCase{"HeadersMiddleOff",        headersWithTheMiddleOff,  "4.61",  "9.87",  "4.16", {"3.01", "0.0", "1.60"},   ".40524", ".68034"},
        ScreenCase{"HeadersLastOff",          headersWithTheLastOff,    "4.68",  "9.85",  "4.15", {"2.80", "1.88", "0.00"}, ".38689", ".66199"},
        ScreenCase{"HeadersAllOff",           headersAllOff,            "0.0",   "11.00", "4.64", {"0.0", "0.00"},          "N/A",    "N/A"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct OutputCase {
  const char* name;
  EmitterType type;
  float supply;
  float roomAir;
  bool on;
  const char* text;
};

class EmitterOutputTextTest : public ::testing::TestWithParam<OutputCase> {};

// Only branch 0 of the loaded single-branch state is set up. The supply comes through
// CircuitInputs, room air through the emitter. A fin-tube at or below room air writes "0.0", while
// a floor below room air writes a negative output.
TEST_P(EmitterOutputTextTest, ShowsWholeBtuPerHourOrZero) {
  const OutputCase& c = GetParam();
  CircuitInputs inputs;
  inputs.supplyTemperature = c.supply;
  CircuitState state = LoadedCircuitState();
  // The type must be set before RecalculateCircuit, which computes the emitter output from it.
  state.emitters[0].type = c.type;
  state.emitters[0].roomAir = c.roomAir;
  state.branchOn[0] = c.on;
  RecalculateCircuit(state, inputs);
  // at(0) throws instead of reading out of range when no output text comes back for branch 0.
  EXPECT_EQ(CircuitDisplayTexts(state).emitterOutputs.at(0), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Emitters, EmitterOutputTextTest,
    ::testing::Values(
        //         name                 type                       Ts   Ta  on     text
        OutputCase{"FinTube",           EmitterType::FinTube,      180, 70, true,  "2291"},
        OutputCase{"Radiant",           EmitterType::RadiantFloor, 180, 70, true,  "5141"},
        OutputCase{"None",              EmitterType::None,         180, 70, true,  "0.0"},
        OutputCase{"SwitchedOff",       EmitterType::FinTube,      180, 70, false, "0.0"},
        OutputCase{"FinTubeAtRoom",     EmitterType::FinTube,      70,  70, true,  "0.0"},
        OutputCase{"FinTubeBelowRoom",  EmitterType::FinTube,      60,  90, true,  "0.0"},
        // A floor fed below the room air takes heat from the room; at the room's own temperature
        // it exchanges nothing.
        OutputCase{"RadiantBelowRoom",  EmitterType::RadiantFloor, 60,  70, true,  "-467"},
        OutputCase{"RadiantAtRoom",     EmitterType::RadiantFloor, 70,  70, true,  "0.0"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(ValveCvTextTest, OneTextPerBranchInUseWhileTheValvesAreShown) {
  // The valve argument is in slider steps of 0.1, so 25 adds 2.5 to the branch. Branch 1 is off
  // and branch 2 has no valve resistance, and both read "N/A"; the result is one text per branch
  // in use.
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 3;
  ShowBalancingValves(state);
  SetValveResistance(state, 0, 25);
  SetValveResistance(state, 1, 25);
  state.branchOn[1] = false;
  // Branch 0's Cv of 1.03996 is written by the three-decimal Cv pattern, whose trailing zero
  // drops: "1.04".
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_EQ(CircuitDisplayTexts(state).valveCv,
            (std::vector<std::string>{"1.04", "N/A", "N/A"}));  // Cv 1.03996
}

TEST(ValveSettingTextTest, TheResistanceEachValveSetsWhileTheValvesAreShown) {
  // Settings on the 0.1 steps print one decimal, and a setting between the steps prints three, as
  // balancing to target flows can leave.
  EXPECT_EQ(ValveSettingText(0.0f), "0.0");
  EXPECT_EQ(ValveSettingText(2.5f), "2.5");
  EXPECT_EQ(ValveSettingText(50.0f), "50.0");
  EXPECT_EQ(ValveSettingText(1.758217f), "1.758");  // set between the steps

  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 2;
  RecalculateCircuit(state, CircuitInputs{});
  // While the valves are hidden no setting texts are made at all; once they are shown there is one
  // per branch in use.
  EXPECT_TRUE(CircuitDisplayTexts(state).valveSettings.empty());
  ShowBalancingValves(state);
  SetValveResistance(state, 1, 125);
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_EQ(CircuitDisplayTexts(state).valveSettings, (std::vector<std::string>{"0.0", "12.5"}));
}

TEST(TemperatureTextTest, WholeDegreesAndDropsToATenth) {
  // Temperatures round to whole degrees, so 179.5 goes up to 180; drops keep a tenth and their
  // sign.
  EXPECT_EQ(TemperatureText(172.4), "172\u00b0F");
  EXPECT_EQ(TemperatureText(179.5), "180\u00b0F");
  EXPECT_EQ(DropText(8.04), "8.0\u00b0F");
  EXPECT_EQ(DropText(0.87), "0.9\u00b0F");
  EXPECT_EQ(DropText(-2.25), "-2.3\u00b0F");

  // The result is built by hand rather than calculated. Branch 0 flows, branch 1 is on without
  // flow, and branch 2 keeps its default and so is not shown.
  CircuitTemperatures t;
  t.branches[0] = {true, true, 172.4, 7.6};
  t.branches[1] = {true, false, 0.0, 0.0};  // on, without flow
  t.mixed = true;
  t.mixedReturn = 172.4;
  t.totalOutput = 18314.58;
  const TemperatureTexts texts = TemperatureTextsOf(t);
  // The shown flag of each branch carries over. A shown branch without flow gets "N/A" for both
  // its return and its drop, and the drop keeps its ΔT prefix.
  EXPECT_EQ(texts.shown, (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(texts.returns[0], "172\u00b0F");
  EXPECT_EQ(texts.drops[0], "\u0394T 7.6\u00b0F");
  EXPECT_EQ(texts.drops[1], "\u0394T N/A");
  EXPECT_EQ(texts.returns[1], "N/A");
  EXPECT_EQ(texts.mixedReturn, "172\u00b0F");
  EXPECT_EQ(texts.totalOutput, "18315");
  // A default result has no mixed return and zero output, written "N/A" and "0.0" like other empty
  // results.
  EXPECT_EQ(TemperatureTextsOf(CircuitTemperatures{}).mixedReturn, "N/A");
  EXPECT_EQ(TemperatureTextsOf(CircuitTemperatures{}).totalOutput, "0.0");
}

// ---------------------------------------------------------------------------------------------
// Parts of the drawing shown

struct PartsCase {
  const char* name;
  std::int16_t branches;
  bool headers;
  bool valves;
  bool bypass;
  bool showResistance;
  // The valve positions are expected to equal these when valves are shown and to be empty
  // otherwise.
  std::vector<int> branchPositions;  // branch, and with the valves shown valve, positions
  // The test appends CommonPiping (12) when the common piping flag is set, matching the window's
  // DefineHeaderpipe(12).
  std::vector<int> headerButtons;    // DefineHeaderpipe(i), 12 the common piping
  // Indices 0–11 are branch labels, 12 and up are header labels and 24 is the common piping, as
  // the rows with headers show.
  std::vector<int> labels;           // Label15(i)
};

class ShownPartsTest : public ::testing::TestWithParam<PartsCase> {};

template <std::size_t N>
std::vector<int> indicesOf(const std::array<bool, N>& flags) {
  std::vector<int> indices;
  for (std::size_t i = 0; i < N; ++i)
    if (flags[i]) indices.push_back(static_cast<int>(i));
  return indices;
}

TEST_P(ShownPartsTest, FollowsTheBranchCountHeadersAndSettings) {
  const PartsCase& c = GetParam();
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = c.branches;
  state.headerDefined = c.headers;
  state.valvesShown = c.valves;
  state.bypassOn = c.bypass;
  // Whether resistances are shown is passed in as an argument, not read from the state.
  const PartsShown shown = ShownParts(state, c.showResistance);
  EXPECT_EQ(indicesOf(shown.branch), c.branchPositions);
  // Valves take exactly the branch positions when shown and none otherwise.
  EXPECT_EQ(indicesOf(shown.valve), c.valves ? c.branchPositions : std::vector<int>{});
  std::vector<int> buttons = indicesOf(shown.header);
  // The common piping has its own flag, separate from the header array, so it is folded into the
  // list here.
  if (shown.commonPiping) buttons.push_back(CommonPiping);
  EXPECT_EQ(buttons, c.headerButtons);
  EXPECT_EQ(indicesOf(shown.resistanceLabel), c.labels);
  EXPECT_EQ(shown.resistanceNotes, c.showResistance);
  EXPECT_EQ(shown.bypass, c.bypass);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Settings, ShownPartsTest,
    ::testing::Values(
        //        name                    n  headers valves bypass labels  positions    header buttons   labels
        PartsCase{"AtLoad",               1, false,  false, false, false,  {0},         {},              {}},
        PartsCase{"ThreeWithLabels",      3, false,  false, false, true,   {0, 1, 2},   {},              {0, 1, 2}},
        PartsCase{"TwoWithHeaders",       2, true,   false, false, false,  {0, 1},      {0, 1, 12},      {}},
        PartsCase{"TwoHeadersAndLabels",  2, true,   false, false, true,   {0, 1},      {0, 1, 12},      {0, 1, 12, 13, 24}},
        PartsCase{"ThreeWithValves",      3, false,  true,  true,  false,  {0, 1, 2},   {},              {}},
        PartsCase{"OneWithEverything",    1, true,   true,  true,  true,   {0},         {0, 12},         {0, 12, 24}}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

}  // namespace
}  // namespace vireloft::circuit
