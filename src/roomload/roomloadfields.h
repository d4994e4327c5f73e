#pragma once
// Room Heat Load Estimator: the tests of the room window's input fields.
//
// Each rule lists its checks in the order they run; a failing check writes its replacement text
// with a beep and, for the area and underfloor checks, a message. Every rule then rewrites the
// text to the canonical form of its value ("070" -> "70", ".2" -> "0.2"), which the window stores
// in the current room. Limits that depend on other fields read those fields' current texts
// through the functions passed in.

#include <functional>
#include <string>

#include "text/fieldrule.h"

namespace vireloft::roomload {

// Message A, B and C of the area and underfloor tests, and the text of the duplicate-name warning.
extern const fields::Message WallAreaTooSmall;
extern const fields::Message AreaTooLarge;
extern const fields::Message UnderfloorTooWarm;
extern const char* const DuplicateRoomNameText;

constexpr int RoomNameChars = 16;                                    // characters of a room name
constexpr double MaximumArea = 50000;                                // ft2, wall, ceiling and floor
constexpr double MaximumVolume = 500000;                             // ft3
constexpr double MaximumAirChanges = 10;                             // 1/hr
constexpr double MinimumRValue = 0.1;                                // F ft2 hr/Btu
constexpr double MinimumIndoorTemp = 45, MaximumIndoorTemp = 90;     // F
constexpr double MinimumOutdoorTemp = -60, MaximumOutdoorTemp = 45;  // F
// Upper R-value limits of the wall, windows, doors and ceiling rows.
constexpr double MaximumRValue[4] = {100, 10, 20, 100};

using FieldValue = std::function<double()>;      // the value of another field's current text
using FieldText = std::function<std::string()>;  // another field's current text

fields::FieldRule IndoorTempRule();
fields::FieldRule OutdoorTempRule();
// Area rows: 0 wall, 1 windows, 2 doors, 3 ceiling. `area(i)` reads Area(i).
fields::FieldRule AreaRule(int row, std::function<double(int)> area);
fields::FieldRule RValueRule(int row);
// Floor inputs: 0 area or exposed perimeter, 1 underfloor temperature, 2 floor R-value.
fields::FieldRule FloorsRule(int index, FieldText indoorTempText);
fields::FieldRule RoomVolumeRule();
fields::FieldRule AirChangeRule();

}  // namespace vireloft::roomload
