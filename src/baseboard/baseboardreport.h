#pragma once
// Series Baseboard Simulator: its section of a design report and of "Copy Results".
//
// The window shows one zone at a time, and so does the report: the system inputs (zones, the
// zone shown, supply temperature, fluid, heating effect factor), the shown zone's circulator and
// piping, a table of its baseboards' inputs and one of their results (length and the water
// leaving each), then the zone's flow, total length, temperature drop and load, the system load
// and the flow velocity. Every result text is MakeZoneDisplayTexts's for the last calculation
// (`results`), as the window shows it; a length reads "9 ft" where the schematic writes
// "Length= 9 ft".

#include "baseboard/seriesloop.h"
#include "report/reportcontent.h"

namespace vireloft::baseboard {

inline constexpr std::string_view BaseboardReportTitle = "Series Baseboard Simulator";

report::Section BaseboardReport(const BaseboardSystem& system, const LoopSupply& supply,
                                const ZoneResults& results);

}  // namespace vireloft::baseboard
