#pragma once
// Room Heat Load Estimator: its section of a design report and of "Copy Results".
//
// Inputs: the shared outdoor design temperature and the basement option, then a table of every
// room's inputs, a column per room (a floor's inputs where a room has such a floor). Results: a
// table of every room's six loss paths (the loss as the bar graph writes it and the share as the
// results show it) and its total, then the building total (and the basement load while it is
// added). Each room's paths are computed from its inputs as selecting the room would compute them,
// so every room reads as the window would show it. RoomBarGraphs gives the same paths for the
// report's bar graphs.

#include <array>
#include <string>
#include <vector>

#include "report/reportcontent.h"
#include "roomload/roomload.h"

namespace vireloft::roomload {

inline constexpr std::string_view RoomLoadReportTitle = "Room Heat Load Estimator";

report::Section RoomLoadReport(const RoomLoadState& state, bool addBasementLoad);

// The bar graph of one room: its name and, per loss path, the loss text and the bar length.
struct RoomBarGraph {
  std::string roomName;
  std::array<std::string, PathCount> loss;
  std::array<double, PathCount> barLength{};  // twips
};
std::vector<RoomBarGraph> RoomBarGraphs(const RoomLoadState& state);

}  // namespace vireloft::roomload
