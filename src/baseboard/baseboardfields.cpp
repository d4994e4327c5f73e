/*
 * Builds the FieldProfile and FieldRule values of the baseboard inputs from a few local helpers.
 * checking wraps a list of checks, and aboveLimit makes an upper check whose limit is read only
 * when the check runs. writing gives a check a fixed replacement text, windowRule marks a rule
 * quiet and reselecting, and profile assembles a profile. Each public function builds a new
 * profile on each call, so callers can change what they get.
 */
#include "baseboard/baseboardfields.h"

#include <algorithm>
#include <string>
#include <utility>

#include "text/numbertext.h"

namespace vireloft::baseboard {
namespace {

using fields::CharClass;
using fields::Check;
using fields::FieldProfile;
using fields::FieldRule;

FieldRule checking(std::initializer_list<Check> checks) {
  FieldRule rule;
  rule.checks = checks;
  return rule;
}

// Fails outside the limit as it stands when the check runs.
Check aboveLimit(std::function<double()> limit) {
  Check check;
  check.test = Check::Test::Above;
  check.limit = std::move(limit);
  return check;
}

Check writing(Check check, std::string text) {
  // The lambda owns its own copy of the text, so it stays valid after the caller's string is gone.
  check.replacement = [text = std::move(text)] { return text; };
  return check;
}

// The window's tests: clamp without a beep, then select the whole text again.
FieldRule windowRule(FieldRule rule) {
  rule.quiet();
  rule.reselecting();
  return rule;
}

FieldProfile profile(std::string name, int index, std::string text, CharClass charClass,
                     int maxChars, FieldRule rule) {
  FieldProfile p;
  p.name = std::move(name);
  p.index = index;
  p.text = std::move(text);
  p.charClass = charClass;
  p.maxChars = maxChars;
  p.rule = std::move(rule);
  return p;
}

}  // namespace

FieldProfile ZonesField() {
  FieldRule rule = windowRule(fields::clampRule(MinimumZones, MaximumZones));
  // The number of zones is a whole number, and the field shows it.
  rule.normalise = [](const std::string& t) {
    return text::canonicalText(text::roundHalfEven(text::readNumber(t)));
  };
  // Index -1 marks an input that is not one of an indexed set; only Pipingtxt passes a real index.
  return profile("zonestxt", -1, "10", CharClass::WholeNumber, CountChars, std::move(rule));
}

FieldProfile ZoneNumberField(std::function<int()> zoneCount) {
  // The lower bound is fixed at MinimumZones; the upper bound is whatever zoneCount() returns when
  // the test runs.
  FieldRule rule = windowRule(
      checking({fields::below(MinimumZones), aboveLimit([zoneCount = std::move(zoneCount)] {
                  return static_cast<double>(zoneCount());
                })}));
  return profile("Zonenumbertxt", -1, "1", CharClass::WholeNumber, CountChars, std::move(rule));
}

FieldProfile BaseboardCountField() {
  return profile("NUMBERBB", -1, "1", CharClass::WholeNumber, CountChars,
                 windowRule(fields::clampRule(MinimumZoneBaseboards, MaximumZoneBaseboards)));
}

FieldProfile SupplyTemperatureField() {
  return profile("Inlettemp", -1, "180", CharClass::Decimal, SupplyTemperatureChars,
                 windowRule(fields::clampRule(MinimumSupplyTemperature, MaximumSupplyTemperature)));
}

FieldProfile PipingField(int index) {
  const bool length = index == 0;
  const double lower = length ? MinimumTubeLength : MinimumFittings;
  const double upper = length ? MaximumTubeLength : MaximumFittings;
  // The upper limit is tested first, then the lower one; both corrections beep.
  return profile("Pipingtxt", index, length ? "100" : "0", CharClass::Decimal, 0,
                 checking({fields::above(upper), fields::below(lower)}));
}

// The value is rounded before it is clamped. For index 0, 0.4 rounds to 0 and is raised to 1 ft.
// For a fitting, 150.2 rounds to 150 and is cut to 100.
std::int16_t StoredPipingCount(int index, double value) {
  const bool length = index == 0;
  const double lower = length ? MinimumTubeLength : MinimumFittings;
  const double upper = length ? MaximumTubeLength : MaximumFittings;
  return text::toInt16(std::clamp(text::roundHalfEven(value), lower, upper));
}

std::int16_t StoredRoomAirTemperature(double value) { return text::toInt16(value); }

FieldProfile RoomNameField() {
  // An empty rule means the name text passes with no check.
  return profile("roomnametxt", -1, "Room 1", CharClass::FreeText, RoomNameChars, {});
}

FieldProfile DesignLoadField() {
  // Quiet, but unlike windowRule it does not reselect the text after the test.
  return profile("loadtxt", -1, "5000", CharClass::Decimal, 0,
                 fields::clampRule(MinimumDesignLoad, MaximumDesignLoad).quiet());
}

FieldProfile RoomAirField() {
  return profile("Roomairtemptxt", -1, "68", CharClass::Decimal, 0,
                 fields::clampRule(MinimumRoomAir, MaximumRoomAir).quiet());
}

FieldRule DesignLoadAcceptRule() {
  // Only values below 0 or above 200000 are reset, to "5000". For example, 50 passes here even
  // though the input's own rule starts at 100.
  return checking({writing(fields::below(AcceptedLoadLow), LoadResetText),
                   writing(fields::above(AcceptedLoadHigh), LoadResetText)})
      .quiet();
}

FieldRule RoomAirAcceptRule() {
  return checking({writing(fields::below(AcceptedRoomAirLow), RoomAirResetText),
                   writing(fields::above(AcceptedRoomAirHigh), RoomAirResetText)})
      .quiet();
}

}  // namespace vireloft::baseboard
