#pragma once
// Room Heat Load Estimator: its result list (report/resultlist.h). The tool's own group: the
// shared outdoor design temperature, the number of rooms and the basement option in; the building
// total (and the basement load while it is added) out. Then a group per room, named by the room:
// its name and inputs (a floor's inputs as its floor type asks, under the window's captions) in;
// its total and, per loss path, the loss the bar graph writes and the share the results show, out.
// Each room's results are those the window shows when the room is selected: the room calculated
// as selecting it calculates it, its texts made by ResultTexts.

#include "report/resultlist.h"
#include "roomload/roomload.h"

namespace vireloft::roomload {

report::ToolResults RoomLoadResults(const RoomLoadState& state, bool addBasementLoad);

}  // namespace vireloft::roomload
