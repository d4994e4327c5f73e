/*
 * Builds each room-window field rule as an ordered list of checks, made from the fields library's
 * below and above tests with small helpers that each set one property on a copy of a check. Every
 * rule passes through normalised, which also has it rewrite the text in canonical form. Limits
 * taken from other fields are stored as functions, so they read those fields each time the check
 * runs, not when the rule is built.
 */
#include "roomload/roomloadfields.h"

#include <utility>

#include "text/numbertext.h"

namespace vireloft::roomload {

const fields::Message WallAreaTooSmall{
    "Wall Area too small",
    "Wall Area is less than Window and Door Areas, defaulted to the sum of Door and Window areas "};
const fields::Message AreaTooLarge{"Area too large", "Area too large, defaulted to 0 "};
const fields::Message UnderfloorTooWarm{
    "Underfloor Temperature higher than inside temperature",
    "The UnderFloor Temperature has to be less than or equal to the inside room air temperature. "
    "Temperature is changed to inside room air temperature."};
const char* const DuplicateRoomNameText = "Duplicate room name";

namespace {

using fields::Check;
using fields::FieldRule;

// An empty text then fails this check as well as a value past its limit.
Check emptyOr(Check check) {
  check.emptyFails = true;
  return check;
}

Check writing(Check check, std::string text) {
  check.replacement = [text = std::move(text)] { return text; };
  return check;
}

Check withMessage(Check check, const fields::Message& message) {
  check.message = message;
  return check;
}

Check singlePrecision(Check check) {
  check.singlePrecision = true;
  return check;
}

FieldRule normalised(std::initializer_list<Check> checks) {
  FieldRule rule;
  rule.checks = checks;
  rule.normalising();
  return rule;
}

// Fails above the limit read from other fields when the check runs.
Check aboveField(std::function<double()> limit) {
  Check check;
  check.test = Check::Test::Above;
  check.limit = std::move(limit);
  return check;
}

}  // namespace

FieldRule IndoorTempRule() {
  return normalised({emptyOr(fields::below(MinimumIndoorTemp)), fields::above(MaximumIndoorTemp)});
}

FieldRule OutdoorTempRule() {
  return normalised(
      {emptyOr(fields::above(MaximumOutdoorTemp)), fields::below(MinimumOutdoorTemp)});
}

FieldRule AreaRule(int row, std::function<double(int)> area) {
  const Check tooLarge = withMessage(writing(fields::above(MaximumArea), "0"), AreaTooLarge);
  switch (row) {
    case 0: {
      // The wall holds at least the windows and doors; the sum is read when the check runs.
      auto openings = [area] { return area(1) + area(2); };
      // Example: windows 60 and doors 20 give a limit of 80; a wall of 50 fails and is rewritten
      // as "80", the canonical text of that sum.
      Check tooSmall;
      tooSmall.test = Check::Test::Below;
      tooSmall.limit = openings;
      tooSmall.replacement = [openings] { return text::canonicalText(openings()); };
      // A wall too large is reset to 0, which then holds no windows and doors: the sum follows.
      const Check holdsOpenings = withMessage(singlePrecision(emptyOr(tooSmall)), WallAreaTooSmall);
      // A wall of 60000 passes the first check, is reset to "0" by the second, then fails the
      // repeat against 80 and ends as "80".
      return normalised({holdsOpenings, tooLarge, holdsOpenings});
    }
    case 1:
    case 2: {
      // Example: wall 500 and doors 40 allow windows up to 460; windows of 470 are rewritten as
      // "0".
      const int other = row == 1 ? 2 : 1;
      auto room = aboveField([area, other] { return area(0) - area(other); });
      return normalised({emptyOr(fields::below(0)), withMessage(writing(room, "0"), AreaTooLarge)});
    }
    default: return normalised({emptyOr(fields::below(0)), tooLarge});
  }
}

FieldRule RValueRule(int row) {
  // A row outside 0..3 takes the wall's upper limit of 100.
  const double limit = MaximumRValue[row >= 0 && row < 4 ? row : 0];
  return normalised({fields::below(MinimumRValue), singlePrecision(fields::above(limit))});
}

FieldRule FloorsRule(int index, FieldText indoorTempText) {
  switch (index) {
    case 0: return normalised({emptyOr(fields::below(0)), fields::above(MaximumArea)});
    case 1: {
      auto warmer = aboveField([indoorTempText] { return text::readNumber(indoorTempText()); });
      // The replacement is the indoor field's text itself: indoor 68 and underfloor 72 give "68".
      warmer.replacement = indoorTempText;
      return normalised(
          {emptyOr(fields::below(MinimumOutdoorTemp)), withMessage(warmer, UnderfloorTooWarm)});
    }
    default: return normalised({emptyOr(fields::below(MinimumRValue)), fields::above(100)});
  }
}

FieldRule RoomVolumeRule() {
  return normalised({fields::above(MaximumVolume), emptyOr(fields::below(0))});
}

FieldRule AirChangeRule() {
  return normalised({fields::above(MaximumAirChanges), emptyOr(fields::below(0))});
}

}  // namespace vireloft::roomload
