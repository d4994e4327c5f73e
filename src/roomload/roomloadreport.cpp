#include "roomload/roomloadreport.h"

#include <algorithm>

#include "roomload/roomloadtexts.h"

namespace vireloft::roomload {
namespace {

using report::Row;

constexpr std::string_view Degrees = "\u00b0F";
constexpr std::string_view SquareFeet = "sq ft";
constexpr std::string_view RValueUnit = "\u00b0F hr sq ft/Btu";

std::string withUnit(const std::string& text, std::string_view unit) {
  return report::ValueText({{}, text, std::string(unit)});
}

std::string inputCell(float value, std::string_view unit) {
  return withUnit(InputText(value), unit);
}

// The room's name as typed, without trailing blanks; its number when it has none.
std::string roomName(const RoomData& room, int r) {
  std::string name = room.Name;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? "Room " + std::to_string(r) : name;
}

std::string floorTypeText(std::int16_t type) {
  switch (type) {
    case FloorFramed: return "Framed";
    case FloorSlab: return "Slab-on-grade";
    case FloorBasement: return "Basement";
    default: return "None";
  }
}

// One row of the inputs table: its caption, then a cell per room.
using Cells = std::vector<std::string>;

std::vector<Cells> inputRows(const RoomLoadState& state) {
  std::vector<Cells> rows = {{"Indoor air temperature"},
                             {"Exposed wall: gross area"},
                             {"Exposed wall: R-value"},
                             {"Windows: area"},
                             {"Windows: R-value"},
                             {"Exposed doors: area"},
                             {"Exposed doors: R-value"},
                             {"Exposed ceiling: area"},
                             {"Exposed ceiling: R-value"},
                             {"Exposed floor"},
                             {"Floor area or exposed perimeter"},
                             {"Underfloor temperature"},
                             {"Floor, edge or underfloor insulation R-value"},
                             {"Room volume"},
                             {"Air change rate"}};
  for (int r = 1; r <= state.RoomCount; ++r) {
    const RoomData* room = RoomAt(state, r);
    if (!room) continue;
    const bool hasFloor = room->FloorType >= FloorFramed && room->FloorType <= FloorBasement;
    const bool framed = room->FloorType == FloorFramed;
    const std::string measureUnit(room->FloorType == FloorSlab ? "ft" : SquareFeet);
    const std::array<std::string, 15> cells = {
        inputCell(room->IndoorTemp, Degrees),
        inputCell(room->WallArea, SquareFeet),
        inputCell(room->WallRValue, RValueUnit),
        inputCell(room->WindowArea, SquareFeet),
        inputCell(room->WindowRValue, RValueUnit),
        inputCell(room->DoorArea, SquareFeet),
        inputCell(room->DoorRValue, RValueUnit),
        inputCell(room->CeilingArea, SquareFeet),
        inputCell(room->CeilingRValue, RValueUnit),
        floorTypeText(room->FloorType),
        hasFloor ? inputCell(room->FloorMeasure, measureUnit) : "",
        framed ? inputCell(room->UnderfloorTemp, Degrees) : "",
        hasFloor ? inputCell(room->FloorRValue, RValueUnit) : "",
        inputCell(room->Volume, "cubic ft"),
        inputCell(room->AirChanges, "air changes per hour")};
    for (std::size_t i = 0; i < cells.size(); ++i) rows[i].push_back(cells[i]);
  }
  // The floor's inputs only where a room has such a floor.
  std::erase_if(rows, [](const Cells& row) {
    return std::all_of(row.begin() + 1, row.end(), [](const std::string& c) { return c.empty(); });
  });
  return rows;
}

std::vector<Cells> lossRows(const RoomLoadState& state) {
  std::vector<Cells> rows;
  for (std::string_view name : PathNames) rows.push_back({std::string(name)});
  rows.push_back({"Total heat loss of room"});
  for (int r = 1; r <= state.RoomCount; ++r) {
    const RoomData* room = RoomAt(state, r);
    if (!room) continue;
    const auto losses = RoomPathLosses(*room);
    const PathTexts texts = MakePathTexts(losses, RoomTotalLoss(losses));
    for (std::size_t i = 0; i < PathCount; ++i)
      rows[i].push_back(texts.loss[i] + " (" + texts.percent[i] + " %)");
    rows[PathCount].push_back(withUnit(RoomTotalText(room->TotalLoss), "Btu/hr"));
  }
  return rows;
}

}  // namespace

report::Section RoomLoadReport(const RoomLoadState& state, bool addBasementLoad) {
  report::Section section;
  section.title = std::string(RoomLoadReportTitle);
  const RoomData* first = RoomAt(state, 1);
  section.parts.push_back(report::ListPart(
      "Building",
      {Row{"Outdoor design temperature", first ? InputText(first->DesignOutdoorTemp) : "",
           std::string(Degrees)},
       Row{"Rooms", std::to_string(state.RoomCount), ""},
       Row{"Load from the basement program", addBasementLoad ? "Added" : "Not added", ""}}));

  std::vector<std::string> columns = {"Input"};
  std::vector<std::string> pathColumns = {"Loss path"};
  for (int r = 1; r <= state.RoomCount; ++r) {
    if (const RoomData* room = RoomAt(state, r)) {
      columns.push_back(roomName(*room, r));
      pathColumns.push_back(roomName(*room, r));
    }
  }
  section.parts.push_back(report::TablePart("Room inputs", columns, inputRows(state)));
  section.parts.push_back(report::TablePart("Heat loss by room", pathColumns, lossRows(state)));

  const RoomResultTexts texts = ResultTexts(state, state.CurrentRoom);
  std::vector<Row> results = {{"Total heat loss of building", texts.buildingTotal, "Btu/hr"}};
  if (addBasementLoad) results.push_back({"Basement load", texts.basementLoad, "Btu/hr"});
  section.parts.push_back(report::ListPart("Results", std::move(results)));
  return section;
}

std::vector<RoomBarGraph> RoomBarGraphs(const RoomLoadState& state) {
  std::vector<RoomBarGraph> graphs;
  for (int r = 1; r <= state.RoomCount; ++r) {
    const RoomData* room = RoomAt(state, r);
    if (!room) continue;
    const auto losses = RoomPathLosses(*room);
    const PathTexts texts = MakePathTexts(losses, RoomTotalLoss(losses));
    graphs.push_back({roomName(*room, r), texts.loss, texts.barLength});
  }
  return graphs;
}

}  // namespace vireloft::roomload
