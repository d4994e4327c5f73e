#pragma once
// Hydronic Circuit Simulator: the typed inputs of the window and of its piping dialog.
//
// Each profile names the field and gives its design text, character class, character limit,
// focus selection and rule.
// - Window: the supply temperature clamps with a beep, takes the canonical form and selects its
//   text again; the number of branches clamps silently and keeps what was typed in range; the
//   bypass threshold is pulled into the selected valve's range (compared in single precision)
//   with a beep, then takes the canonical form and is selected again.
// - Piping dialog: every correction beeps and nothing is selected again. The counts, lengths,
//   resistance and temperatures take the canonical form, the finish floor R-value the "#.00"
//   form (0.1 -> ".10"), the share in the floor stays as typed. The two radiant floor fields
//   select four characters on focus, the others ten.

#include <cstdint>
#include <functional>

#include "circuit/circuitstate.h"
#include "text/fieldrule.h"

namespace vireloft::circuit {

// Window
constexpr double MinimumSupplyTemperature = 50, MaximumSupplyTemperature = 250;  // °F
constexpr int MinimumBranches = 1;  // up to MaximumBranches

// Piping dialog: Pipingtxt(0) the tube length, Pipingtxt(1..10) the fitting counts
constexpr double MinimumTubeLength = 1, MaximumTubeLength = 1000;  // ft
constexpr double MinimumFittings = 0, MaximumFittings = 100;
constexpr int PipingFieldCount = 11;
constexpr double MinimumResistance = 0.002, MaximumResistance = 100;         // ft/gpm^1.75
constexpr double MinimumRoomAir = 50, MaximumRoomAir = 90;                   // °F
constexpr double MinimumBaseboardLength = 0, MaximumBaseboardLength = 1000;  // ft
constexpr double MinimumBaseboardRating = 0, MaximumBaseboardRating = 2000;  // Btu/hr per ft
constexpr double MinimumFinishFloorR = 0, MaximumFinishFloorR = 2.5;         // °F·hr·ft²/Btu
constexpr const char* FinishFloorRPattern = "#.00";
constexpr double MinimumPercentInFloor = 30, MaximumPercentInFloor = 100;  // %
constexpr int RadiantFocusSelect = 4;  // characters the radiant floor fields select on focus

// Inlettemp (testinlettemp): 50..250 °F, a whole number.
fields::FieldProfile SupplyTemperatureField();
// NumberofBranchestxt (CheckBranchCount): 1..3, no beep, otherwise left as typed.
fields::FieldProfile BranchCountField();
// Threshold (testThreshold): the range of the valve `selectedValve` gives (a BypassValves index,
// read when the test runs; outside 0..9 the nearest valve).
fields::FieldProfile ThresholdField(std::function<std::int16_t()> selectedValve);
fields::FieldRule ThresholdRule(std::function<std::int16_t()> selectedValve);

// Pipingtxt(index), index 0..10: the tube length 1..1000 ft, a fitting count 0..100.
fields::FieldProfile PipingField(int index);
fields::FieldProfile EqResistanceField();     // EqResistance: 0.002..100
fields::FieldProfile RoomAirField();          // RoomairTxt: 50..90 °F
fields::FieldProfile BaseboardLengthField();  // BBlengthtxt: 0..1000 ft
fields::FieldProfile BaseboardRatingField();  // BetaTxt: 0..2000, upper limit first
fields::FieldProfile FinishFloorRField();     // FinishedFloorRValue: 0..2.5, "#.00"
fields::FieldProfile PercentInFloorField();   // PercentLengthInfloor: 30..100, as typed

// MixedSupplyTemp: a radiant floor's mixing valve setting, a whole number of °F from 70 up to the
// system supply `supply` gives (read when the rule runs), with a beep, in canonical form.
fields::FieldProfile MixedSupplyTemperatureField(std::function<double()> supply);
fields::FieldRule MixedSupplyTemperatureRule(std::function<double()> supply);

// A balancing valve resistance kept between the slider's steps: within half a step (0.05, and a
// hair more for a single-precision value) of the slider's resistance `step`, and within 0..50.
fields::FieldRule ValveResistanceRule(double step);

// TargetFlow(i) of "Balance to Flows": 0.1..40 gpm with a beep, in canonical form.
fields::FieldProfile TargetFlowField(int branch);

}  // namespace vireloft::circuit
