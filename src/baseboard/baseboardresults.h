#pragma once
// Series Baseboard Simulator: its result list (report/resultlist.h). The tool's own group: the
// zones, the zone displayed, the supply temperature, the fluid and the heating effect factor in;
// the system load out. Then, for every zone of the system, a group with its circulator, piping
// and number of rooms in and its flow, total length, temperature drop and load out (the velocity
// while its warning stands), and a group per baseboard: its room's name, load, baseboard type and
// air temperature in, its length and the water leaving it out.
//
// The displayed zone's texts are those of the window's last calculation (`results`); every other
// zone's are those the window shows once that zone is displayed: the same recalculation, run on a
// copy of the system.

#include "baseboard/seriesloop.h"
#include "report/resultlist.h"

namespace vireloft::baseboard {

report::ToolResults BaseboardResults(const BaseboardSystem& system, const LoopSupply& supply,
                                     const ZoneResults& results);

}  // namespace vireloft::baseboard
