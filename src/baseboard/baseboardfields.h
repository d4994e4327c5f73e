#pragma once
// Series Baseboard Simulator: the typed inputs of the window and of its two dialogs.
//
// Each profile names the field and gives its design text, character class, character limit,
// focus selection and rule. The window's own fields clamp silently and select their text again
// after the test; the number of zones is then rewritten as the whole number it stands for, the
// other three keep what was typed when it was in range. The piping dialog's fields clamp with a
// beep, the upper limit tested first; the baseboard data dialog's clamp silently. Accepting the
// baseboard data dialog runs two wider checks of its own (DesignLoadAcceptRule,
// RoomAirAcceptRule), which matter only when a field's test has not run.

#include <cstdint>
#include <functional>

#include "text/fieldrule.h"

namespace vireloft::baseboard {

// Window
constexpr int MinimumZones = 1, MaximumZones = 2;                    // zonestxt
constexpr int MinimumZoneBaseboards = 1, MaximumZoneBaseboards = 4;  // NUMBERBB
constexpr double MinimumSupplyTemperature = 90;                      // °F, Inlettemp
constexpr double MaximumSupplyTemperature = 250;                     // °F
constexpr int CountChars = 2;                                        // characters of a count
constexpr int SupplyTemperatureChars = 3;

// Zone piping dialog: Pipingtxt(0) the tube length, Pipingtxt(1..10) the fitting counts
constexpr double MinimumTubeLength = 1, MaximumTubeLength = 5000;  // ft
constexpr double MinimumFittings = 0, MaximumFittings = 100;
constexpr int PipingFieldCount = 11;

// Baseboard data dialog
constexpr int RoomNameChars = 16;
constexpr double MinimumDesignLoad = 100, MaximumDesignLoad = 200000;  // Btu/hr, loadtxt
constexpr double MinimumRoomAir = 45, MaximumRoomAir = 90;             // °F, Roomairtemptxt
// The Accept button's checks: outside these ranges the field takes the reset text.
constexpr double AcceptedLoadLow = 0, AcceptedLoadHigh = 200000;  // Btu/hr
constexpr const char* LoadResetText = "5000";
constexpr double AcceptedRoomAirLow = 40, AcceptedRoomAirHigh = 100;  // °F
constexpr const char* RoomAirResetText = "70";

// zonestxt (testzones): 1..2, rewritten as a whole number ("02" -> "2", "1.6" -> "2").
fields::FieldProfile ZonesField();
// Zonenumbertxt (testzonenumber): 1..the number of zones, read through `zoneCount` when the test
// runs.
fields::FieldProfile ZoneNumberField(std::function<int()> zoneCount);
// NUMBERBB (testnumberofbb): 1..4 baseboards in the displayed zone.
fields::FieldProfile BaseboardCountField();
// Inlettemp (testinlettemp): 90..250 °F, otherwise left as typed.
fields::FieldProfile SupplyTemperatureField();

// Pipingtxt(index), index 0..10 (Pipingtxttest): the tube length 1..5000 ft, a fitting count
// 0..100.
fields::FieldProfile PipingField(int index);

// roomnametxt: any text up to 16 characters, no test.
fields::FieldProfile RoomNameField();
// loadtxt (Loadtxttest): 100..200000 Btu/hr.
fields::FieldProfile DesignLoadField();
// Roomairtemptxt (Roomairtest): 45..90 °F.
fields::FieldProfile RoomAirField();

// The whole number Pipingtxt(index) is stored as when its dialog is accepted: its value rounded
// to the nearest integer, halves to the even neighbour ("2.5" -> 2, "3.5" -> 4), and kept within
// the field's limits for a value its test has not seen.
std::int16_t StoredPipingCount(int index, double value);

// The room air temperature (°F) Roomairtemptxt is stored as: its value rounded to the nearest
// integer, halves to the even neighbour (70.5 -> 70, 71.5 -> 72).
std::int16_t StoredRoomAirTemperature(double value);

// Accept's checks of loadtxt (0..200000, else "5000") and Roomairtemptxt (40..100, else "70"),
// without a beep.
fields::FieldRule DesignLoadAcceptRule();
fields::FieldRule RoomAirAcceptRule();

}  // namespace vireloft::baseboard
