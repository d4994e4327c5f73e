#pragma once
// Room Heat Load Estimator: its section of a design report and of "Copy Results".
//
// Inputs: the shared outdoor design temperature and the basement option, then a table of every
// room's inputs, a row per input with its unit and a column per room (a floor's inputs where a
// room has such a floor). Results: a table of every room's six loss paths and its total, one of
// each path's share of its room's loss, then the building total (and the basement load while it
// is added). Each room's paths are computed from its inputs as selecting the room would compute
// them, so every room reads as the window would show it.
//
// For the report alone: the design conditions (outdoor and indoor temperatures, each room's
// R-values and air changes), the model's assumptions, and the formulas worked for the first
// room: a surface's conduction, the air leakage and the totals. RoomPictures gives, per room, what
// its picture writes: the surfaces with their sizes and the bar graph of its paths.

#include <array>
#include <string>
#include <vector>

#include "report/reportcontent.h"
#include "roomload/roomload.h"

namespace vireloft::roomload {

inline constexpr std::string_view RoomLoadReportTitle = "Room Heat Load Estimator";

report::Section RoomLoadReport(const RoomLoadState& state, bool addBasementLoad);

// The picture of one room: its name, its surfaces and temperatures as texts ("Exposed wall
// 500 ft²", "Inside 70 °F"), and per loss path the loss text and the bar length.
struct RoomBarGraph {
  std::string roomName;
  std::vector<std::string> surfaces;      // wall, windows, doors, ceiling, floor, volume
  std::vector<std::string> temperatures;  // inside, outside (and below a framed floor)
  std::array<std::string, PathCount> loss;
  std::array<double, PathCount> barLength{};  // twips
};
std::vector<RoomBarGraph> RoomBarGraphs(const RoomLoadState& state);

}  // namespace vireloft::roomload
