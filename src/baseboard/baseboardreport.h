#pragma once
// Series Baseboard Simulator: its section of a design report and of "Copy Results".
//
// Every zone of the system, not only the one the window displays: the system inputs (zones, the
// zone displayed, supply temperature, fluid, heating effect factor, the system load), then per
// zone its circulator and piping, a table of its baseboards (a column per loop position: room,
// baseboard type and rating, design load, room air, the water entering, the length and the
// water leaving) and its results (flow, the circulator's head there, total length, temperature
// drop, return temperature, load, velocity and whether every baseboard was sized).
//
// The displayed zone's figures are the window's last calculation (`results`); a zone the window
// does not display has no results of its own (the window calculates only the zone it shows), so
// it is calculated here on a copy of the system, as displaying it would. The warnings such a
// calculation raises are listed as "Zone 2 (not displayed): ..." beside those the window shows.
//
// For the report alone: the design conditions (supply, fluid, circulators, piping methods, the
// heating effect factor), the models' assumptions, and the formulas worked for the first zone:
// its operating point, the mean water temperature and the output and length of its first
// baseboard. BaseboardPictures gives, per zone, the texts its schematic carries and its pump and
// system curves.

#include <string>
#include <vector>

#include "baseboard/seriesloop.h"
#include "models/pumpcurves.h"
#include "report/reportcontent.h"

namespace vireloft::baseboard {

inline constexpr std::string_view BaseboardReportTitle = "Series Baseboard Simulator";

report::Section BaseboardReport(const BaseboardSystem& system, const LoopSupply& supply,
                                const ZoneResults& results);

// What the schematic of a zone writes on paper, and the zone's curves.
struct ZonePicture {
  std::string title;                // "Zone 1 of 2"
  std::string fluid;                // "Water"
  std::string supply;               // "Supply 180 °F"
  std::string systemLoad;           // "10,000 Btu/hr": the load of every zone
  std::string flow;                 // "5.93 gpm"
  std::string circulator;           // its list text
  std::string piping;               // "150 ft of 3/4" M Copper Tube"
  std::vector<std::string> totals;  // total baseboard, temperature drop, zone load

  struct Baseboard {
    std::string room;     // its name
    std::string length;   // "9 ft"
    std::string leaving;  // "178.0 °F"
  };
  std::vector<Baseboard> baseboards;  // loop positions 1..baseboardCount
  models::PumpSystemCurves curves;    // the zone's circulator against its piping
};

std::vector<ZonePicture> BaseboardPictures(const BaseboardSystem& system, const LoopSupply& supply,
                                           const ZoneResults& results);

}  // namespace vireloft::baseboard
