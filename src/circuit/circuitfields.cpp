/*
 * Builds the input-field profiles for the circuit's dialogs: each pairs a field's name, index,
 * starting text and character class with the rule its text must pass. Most rules clamp to fixed
 * bounds and then normalise. The threshold and mixed-supply rules instead read their limits
 * through callables, so the bounds follow the selected valve and the supply temperature as they
 * are when the field is checked.
 */
#include "circuit/circuitfields.h"

#include <algorithm>
#include <string>
#include <utility>

#include "circuit/balancing.h"
#include "circuit/emitters.h"
#include "circuit/valves.h"
#include "text/numbertext.h"

namespace vireloft::circuit {
namespace {

using fields::CharClass;
using fields::Check;
using fields::FieldProfile;
using fields::FieldRule;

// Every field gets focusSelect 10 unless it passes its own value; the two radiant fields pass
// RadiantFocusSelect.
FieldProfile profile(std::string name, int index, std::string text, CharClass charClass,
                     FieldRule rule, int focusSelect = 10) {
  FieldProfile p;
  p.name = std::move(name);
  p.index = index;
  p.text = std::move(text);
  p.charClass = charClass;
  p.focusSelect = focusSelect;
  p.rule = std::move(rule);
  return p;
}

// The piping dialog's common form: clamp with a beep, then the canonical form.
FieldRule canonicalClamp(double lower, double upper) {
  return fields::clampRule(lower, upper).normalising();
}

// One end of the selected valve's range, written as the shortest text of the single value.
Check thresholdEnd(Check::Test test, std::function<float()> end) {
  Check check;
  check.test = test;
  check.singlePrecision = true;
  // Both lambdas call end() again on every check, so a change of valve after the rule is built
  // moves the bound and its replacement text with it.
  check.limit = [end] { return static_cast<double>(end()); };
  check.replacement = [end] { return text::shortestText(end()); };
  return check;
}

}  // namespace

FieldProfile SupplyTemperatureField() {
  return profile("Inlettemp", -1, "180", CharClass::WholeNumber,
                 canonicalClamp(MinimumSupplyTemperature, MaximumSupplyTemperature).reselecting());
}

FieldProfile BranchCountField() {
  return profile("NumberofBranchestxt", -1, "1", CharClass::WholeNumber,
                 fields::clampRule(MinimumBranches, MaximumBranches).quiet());
}

FieldRule ThresholdRule(std::function<std::int16_t()> selectedValve) {
  // The index is clamped before use. A selection of -1 reads valve 0, and one past the end reads
  // the last valve.
  auto valve = [selectedValve = std::move(selectedValve)]() -> const BypassValve& {
    return BypassValves[std::clamp<int>(selectedValve(), 0, BypassValveCount - 1)];
  };
  FieldRule rule;
  // The text is tested against the valve's lowest value below and its highest value above.
  rule.checks = {thresholdEnd(Check::Test::Below, [valve] { return valve().lowest; }),
                 thresholdEnd(Check::Test::Above, [valve] { return valve().highest; })};
  rule.normalising();
  rule.reselecting();
  return rule;
}

FieldProfile ThresholdField(std::function<std::int16_t()> selectedValve) {
  return profile("Threshold", -1, "1.42", CharClass::Decimal,
                 ThresholdRule(std::move(selectedValve)));
}

FieldProfile PipingField(int index) {
  // Index 0 is the tube length, starting at "100". Every other index is a fittings field, starting
  // at "0".
  const bool length = index == 0;
  return profile("Pipingtxt", index, length ? "100" : "0", CharClass::Decimal,
                 length ? canonicalClamp(MinimumTubeLength, MaximumTubeLength)
                        : canonicalClamp(MinimumFittings, MaximumFittings));
}

FieldProfile EqResistanceField() {
  return profile("EqResistance", -1, ".008", CharClass::Decimal,
                 canonicalClamp(MinimumResistance, MaximumResistance));
}

FieldProfile RoomAirField() {
  return profile("RoomairTxt", -1, "70", CharClass::WholeNumber,
                 canonicalClamp(MinimumRoomAir, MaximumRoomAir));
}

FieldProfile BaseboardLengthField() {
  return profile("BBlengthtxt", -1, "70", CharClass::WholeNumber,
                 canonicalClamp(MinimumBaseboardLength, MaximumBaseboardLength));
}

FieldProfile BaseboardRatingField() {
  FieldRule rule;
  // Two separate checks with no clampRule, so the above check comes before the below check.
  rule.checks = {fields::above(MaximumBaseboardRating), fields::below(MinimumBaseboardRating)};
  rule.normalising();
  return profile("BetaTxt", -1, "70", CharClass::WholeNumber, std::move(rule));
}

FieldProfile FinishFloorRField() {
  FieldRule rule = fields::clampRule(MinimumFinishFloorR, MaximumFinishFloorR);
  // This replaces the rule's normalise: the text is read as a number and written back in
  // FinishFloorRPattern.
  rule.normalise = [](const std::string& t) {
    return text::formatNumber(text::readNumber(t), FinishFloorRPattern);
  };
  return profile("FinishedFloorRValue", -1, ".1", CharClass::Decimal, std::move(rule),
                 RadiantFocusSelect);
}

FieldProfile PercentInFloorField() {
  return profile("PercentLengthInfloor", -1, "100", CharClass::Decimal,
                 fields::clampRule(MinimumPercentInFloor, MaximumPercentInFloor),
                 RadiantFocusSelect);
}

FieldRule MixedSupplyTemperatureRule(std::function<double()> supply) {
  FieldRule rule;
  rule.checks = {fields::below(MinimumMixedSupplyTemperature), fields::above(0.0)};
  // The 0.0 given to above() never applies; the upper limit becomes the supply callable, read at
  // each check.
  rule.checks[1].limit = std::move(supply);
  rule.normalising();
  return rule;
}

FieldProfile MixedSupplyTemperatureField(std::function<double()> supply) {
  return profile("MixedSupplyTemp", -1, "110", CharClass::WholeNumber,
                 MixedSupplyTemperatureRule(std::move(supply)));
}

FieldRule ValveResistanceRule(double step) {
  // Half a step, and a little more for the single-precision value a file keeps.
  constexpr double HalfStep = 0.0501;
  // For a step of 0.5 the accepted range is 0.4499 to 0.5501. For a step of 0.03 the lower end
  // stops at 0, and the upper end never exceeds MaximumValveResistance.
  return fields::clampRule(std::max(0.0, step - HalfStep),
                           std::min(MaximumValveResistance, step + HalfStep));
}

FieldProfile TargetFlowField(int branch) {
  // The empty starting text means no target flow is filled in until one is entered.
  return profile("TargetFlow", branch, "", CharClass::Decimal,
                 canonicalClamp(MinimumTargetFlow, MaximumTargetFlow));
}

}  // namespace vireloft::circuit
