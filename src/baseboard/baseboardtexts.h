#pragma once
// Display texts of the displayed zone: every number the Series Baseboard Simulator window shows,
// already formatted, so that the window only copies texts into its labels and fields.

#include <string>
#include <vector>

#include "baseboard/seriesloop.h"

namespace vireloft::baseboard {

// The three texts of one baseboard position on the schematic.
struct BaseboardSlotTexts {
  std::string roomName;           // the room's name
  std::string length;             // "Length= 9 ft"
  std::string outletTemperature;  // water leaving it, whole degrees rounded down: "177°F"
};

struct ZoneDisplayTexts {
  std::string flow;                            // "##.0 gpm": "5.9 gpm"
  std::string tube;                            // tube list text of the zone's tube
  std::vector<BaseboardSlotTexts> baseboards;  // positions 1..baseboardCount, in loop order
  std::string totalLength;                     // sum of the lengths, "###" (empty for 0)
  std::string temperatureDrop;                 // supply less return, "###.0": "2.0", ".0"
  std::string circuitLoad;                     // the zone's load, "#,###,###": "5,000"
  std::string systemLoad;                      // all zones' load, "#,###,###"
  std::string velocity;  // "##.#", shown with the high-velocity warning: "4.5"
};

// Whole feet, rounded down: "9".
std::string WholeFeetText(float length);
// "Length= " + whole feet + " ft".
std::string LengthText(float length);
// Whole degrees rounded down, then "°F".
std::string OutletTemperatureText(float temperature);

// Texts of the displayed zone of `system` after RecalculateDisplayedZone gave `results`.
ZoneDisplayTexts MakeZoneDisplayTexts(const BaseboardSystem& system, const ZoneResults& results);

}  // namespace vireloft::baseboard
