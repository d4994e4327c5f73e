/*
 * Turns a building's rooms into the room tool's report section: a building list, tables of inputs,
 * losses and shares with one column per room, the results, design conditions, assumptions and
 * worked formulas, plus the texts of each room's bar graph. roomsOf collects every room that
 * RoomAt finds, paired with its display name, and each table builder appends one cell per room to
 * rows that start with a name cell and a unit cell. Losses are computed again from each room's
 * inputs through RoomPathLosses, while the building total and basement load are read from the
 * state as stored. NamedRoom points into the state, so the state must outlive the rooms list and
 * stay unchanged while it is used.
 */
#include "roomload/roomloadreport.h"

#include <algorithm>

#include "report/reportnumbers.h"
#include "roomload/roomloadtexts.h"

namespace vireloft::roomload {
namespace {

using report::Quantity;
using report::ResultText;
using report::Row;
using Cells = std::vector<std::string>;

// A loss path's share of its room's loss, to a tenth of a percent.
constexpr Quantity Share{"%", 1};

// The room's name as typed, without trailing blanks; its number when it has none.
std::string roomName(const RoomData& room, int r) {
  // Example: "Kitchen   " gives "Kitchen"; a name of blanks only gives "Room 2" for the second
  // room.
  std::string name = room.Name;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? report::Cat({"Room ", std::to_string(r)}) : name;
}

std::string floorTypeText(std::int16_t type) {
  switch (type) {
    case FloorFramed: return "Framed";
    case FloorSlab: return "Slab-on-grade";
    case FloorBasement: return "Basement";
    // Any other value, including a type outside the three floor constants, reads as no floor.
    default: return "None";
  }
}

struct NamedRoom {
  std::string name;
  // Borrowed from the state; valid only while that state lives.
  const RoomData* room;
};

std::vector<NamedRoom> roomsOf(const RoomLoadState& state) {
  std::vector<NamedRoom> rooms;
  // Numbers run 1..RoomCount; a number RoomAt does not find is skipped, so the columns follow the
  // rooms found, not RoomCount.
  for (int r = 1; r <= state.RoomCount; ++r)
    if (const RoomData* room = RoomAt(state, r)) rooms.push_back({roomName(*room, r), room});
  return rooms;
}

// A table row per quantity: its name, its unit, then a cell per room.
Cells quantityRow(std::string_view name, const Quantity& quantity) {
  // Only the two leading cells; the callers append the room cells, so every row of a table has 2 +
  // rooms cells.
  return {std::string(name), std::string(quantity.unit)};
}

// Drops the rows that hold nothing in any room (a floor's inputs where no room has such a floor).
void dropEmptyRows(std::vector<Cells>& rows) {
  std::erase_if(rows, [](const Cells& row) {
    // Cells from index 2 on are the room cells. With no rooms that range is empty, all_of returns
    // true, and every row is dropped.
    return std::all_of(row.begin() + 2, row.end(), [](const std::string& c) { return c.empty(); });
  });
}

std::vector<Cells> inputRows(const std::vector<NamedRoom>& rooms) {
  std::vector<Cells> rows = {
      quantityRow("Indoor air temperature", report::Temperature),
      quantityRow("Exposed wall: gross area", report::Area),
      quantityRow("Exposed wall: R-value", report::RValue),
      quantityRow("Windows: area", report::Area),
      quantityRow("Windows: R-value", report::RValue),
      quantityRow("Exposed doors: area", report::Area),
      quantityRow("Exposed doors: R-value", report::RValue),
      quantityRow("Exposed ceiling: area", report::Area),
      quantityRow("Exposed ceiling: R-value", report::RValue),
      quantityRow("Exposed floor", report::Count),
      quantityRow("Floor area", report::Area),
      quantityRow("Exposed slab edge", report::WholeFeet),
      quantityRow("Underfloor temperature", report::Temperature),
      quantityRow("Floor, edge or underfloor insulation R-value", report::RValue),
      quantityRow("Room volume", report::Volume),
      quantityRow("Air change rate", report::AirChanges)};
  for (const auto& [name, room] : rooms) {
    // Counts as a floor any type from FloorFramed through FloorBasement; any value outside that
    // range counts as none.
    const bool hasFloor = room->FloorType >= FloorFramed && room->FloorType <= FloorBasement;
    const bool slab = room->FloorType == FloorSlab;
    // The cells must follow the sixteen rows above one for one; the floor measure lands in "Floor
    // area" for framed and basement floors and in "Exposed slab edge" for a slab, blank elsewhere,
    // and the underfloor temperature only for a framed floor.
    const std::array<std::string, 16> cells = {
        report::InputText(room->IndoorTemp),
        report::InputText(room->WallArea),
        report::InputText(room->WallRValue),
        report::InputText(room->WindowArea),
        report::InputText(room->WindowRValue),
        report::InputText(room->DoorArea),
        report::InputText(room->DoorRValue),
        report::InputText(room->CeilingArea),
        report::InputText(room->CeilingRValue),
        floorTypeText(room->FloorType),
        hasFloor && !slab ? report::InputText(room->FloorMeasure) : "",
        slab ? report::InputText(room->FloorMeasure) : "",
        room->FloorType == FloorFramed ? report::InputText(room->UnderfloorTemp) : "",
        hasFloor ? report::InputText(room->FloorRValue) : "",
        report::InputText(room->Volume),
        report::InputText(room->AirChanges)};
    for (std::size_t i = 0; i < cells.size(); ++i) rows[i].push_back(cells[i]);
  }
  // Rows left blank in every room, such as the slab edge when no room has a slab, are removed
  // here.
  dropEmptyRows(rows);
  return rows;
}

std::vector<Cells> lossRows(const std::vector<NamedRoom>& rooms) {
  std::vector<Cells> rows;
  // One row per loss path in PathNames order, then the total at index PathCount; these rows are
  // never dropped.
  for (std::string_view name : PathNames) rows.push_back(quantityRow(name, report::HeatRate));
  rows.push_back(quantityRow("Total heat loss of room", report::HeatRate));
  for (const NamedRoom& r : rooms) {
    const auto losses = RoomPathLosses(*r.room);
    for (std::size_t i = 0; i < PathCount; ++i)
      rows[i].push_back(ResultText(losses[i], report::HeatRate));
    rows[PathCount].push_back(ResultText(RoomTotalLoss(losses), report::HeatRate));
  }
  return rows;
}

std::vector<Cells> shareRows(const std::vector<NamedRoom>& rooms) {
  std::vector<Cells> rows;
  for (std::string_view name : PathNames) rows.push_back(quantityRow(name, Share));
  for (const NamedRoom& r : rooms) {
    const auto losses = RoomPathLosses(*r.room);
    const auto shares = BreakDownLosses(losses, RoomTotalLoss(losses));
    for (std::size_t i = 0; i < PathCount; ++i)
      rows[i].push_back(ResultText(100.0 * shares[i].share, Share));
  }
  return rows;
}

// The conditions the rooms are designed to: the temperatures, the R-values and the air changes.
std::vector<Cells> conditionRows(const std::vector<NamedRoom>& rooms) {
  // Nine rows matching the nine cells built per room below, in the same order.
  std::vector<Cells> rows = {quantityRow("Indoor design temperature", report::Temperature),
                             quantityRow("Wall R-value", report::RValue),
                             quantityRow("Window R-value", report::RValue),
                             quantityRow("Door R-value", report::RValue),
                             quantityRow("Ceiling R-value", report::RValue),
                             quantityRow("Floor", report::Count),
                             quantityRow("Floor R-value", report::RValue),
                             quantityRow("Temperature below a framed floor", report::Temperature),
                             quantityRow("Air changes", report::AirChanges)};
  for (const auto& [name, room] : rooms) {
    const bool hasFloor = room->FloorType >= FloorFramed && room->FloorType <= FloorBasement;
    const std::array<std::string, 9> cells = {
        report::InputText(room->IndoorTemp),
        report::InputText(room->WallRValue),
        report::InputText(room->WindowRValue),
        report::InputText(room->DoorRValue),
        report::InputText(room->CeilingRValue),
        floorTypeText(room->FloorType),
        hasFloor ? report::InputText(room->FloorRValue) : "",
        room->FloorType == FloorFramed ? report::InputText(room->UnderfloorTemp) : "",
        report::InputText(room->AirChanges)};
    for (std::size_t i = 0; i < cells.size(); ++i) rows[i].push_back(cells[i]);
  }
  dropEmptyRows(rows);
  return rows;
}

std::string heat(double value) {
  // The heat rate as a result text followed by its unit, for the worked lines.
  return report::WithUnit(ResultText(value, report::HeatRate), report::HeatRate);
}

// The texts joined by " + ".
std::string sumOf(const std::vector<std::string>& terms) {
  std::string sum;
  for (const std::string& term : terms) {
    // Separators go only between terms: {"a","b","c"} gives "a + b + c", and an empty list gives
    // an empty text.
    if (!sum.empty()) sum += " + ";
    sum += term;
  }
  return sum;
}

// The formulas, worked for the first room (and the building's total over every room).
std::vector<report::Working> workings(const std::vector<NamedRoom>& rooms, float buildingLoad) {
  using report::Cat;
  using report::WithUnit;
  // With no rooms there is nothing to work, so the report has no formulas.
  if (rooms.empty()) return {};
  const NamedRoom& first = rooms.front();
  const RoomData& room = *first.room;
  const auto losses = RoomPathLosses(room);
  // Example: wall 500, windows 60, doors 20 give a net wall of 420 ft2; indoor 70 and outdoor -10
  // give a difference of 80.
  const float netWall = room.WallArea - room.WindowArea - room.DoorArea;
  const float difference = room.IndoorTemp - room.DesignOutdoorTemp;

  std::vector<report::Working> out;
  // The wall is the worked surface: its net area, R-value and the temperature difference, ending
  // in the wall path's computed loss, so the line shows the value the tables show.
  out.push_back(
      {"Heat loss through a surface",
       "The heat a surface loses in an hour is its area divided by its R-value, times the "
       "difference between the indoor and the outdoor design temperature. The wall counts its "
       "gross area less its windows and doors.",
       "q = A \u00f7 R \u00d7 \u0394T",
       {Cat({first.name, ", exposed wall: A = ", report::InputText(room.WallArea), " \u2212 ",
             report::InputText(room.WindowArea), " \u2212 ", report::InputText(room.DoorArea),
             " = ", WithUnit(report::InputText(netWall), report::Area),
             ", R = ", WithUnit(report::InputText(room.WallRValue), report::RValue)}),
        Cat({"\u0394T = ", report::InputText(room.IndoorTemp), " \u2212 ",
             report::Operand(room.DesignOutdoorTemp), " = ",
             WithUnit(report::InputText(difference), report::Temperature)}),
        Cat({"q = ", report::InputText(netWall), " \u00f7 ", report::InputText(room.WallRValue),
             " \u00d7 ", report::InputText(difference), " = ", heat(losses[WallPath])})}});
  // The leakage line uses the same difference and ends in the air-leakage path's loss from
  // RoomPathLosses.
  out.push_back(
      {"Heat carried away by air leakage",
       "Each air change replaces the room's air with outdoor air, which takes 0.018 Btu per "
       "cubic foot to warm by one degree.",
       "q = 0.018 \u00d7 n \u00d7 V \u00d7 \u0394T",
       {Cat({first.name, ": n = ", WithUnit(report::InputText(room.AirChanges), report::AirChanges),
             ", V = ", WithUnit(report::InputText(room.Volume), report::Volume)}),
        Cat({"q = 0.018 \u00d7 ", report::InputText(room.AirChanges), " \u00d7 ",
             report::InputText(room.Volume), " \u00d7 ", report::InputText(difference), " = ",
             heat(losses[AirLeakagePath])})}});

  std::vector<std::string> paths;
  // Each of the first room's path losses as shown text, joined below into its total.
  for (float loss : losses) paths.push_back(ResultText(loss, report::HeatRate));
  std::vector<std::string> totals = {
      Cat({first.name, ": Q = ", sumOf(paths), " = ", heat(RoomTotalLoss(losses))})};
  // The building line appears only for two or more rooms; it adds each room's recomputed total but
  // ends in buildingLoad from the state, not in that sum.
  if (rooms.size() > 1) {
    std::vector<std::string> roomTotals;
    for (const NamedRoom& r : rooms)
      roomTotals.push_back(ResultText(RoomTotalLoss(RoomPathLosses(*r.room)), report::HeatRate));
    totals.push_back(Cat({"Building: ", sumOf(roomTotals), " = ", heat(buildingLoad)}));
  }
  out.push_back({"Room and building totals",
                 "A room loses the sum of its six paths (wall, windows, doors, ceiling, floor and "
                 "air leakage); the building loses the sum of its rooms.",
                 "Q = q_wall + q_windows + q_doors + q_ceiling + q_floor + q_air", totals});
  return out;
}

}  // namespace

report::Section RoomLoadReport(const RoomLoadState& state, bool addBasementLoad) {
  report::Section section;
  section.title = std::string(RoomLoadReportTitle);
  // Room 1 supplies the outdoor design temperature for the whole building; without a room 1 it
  // shows 0.
  const RoomData* first = RoomAt(state, 1);
  const std::vector<NamedRoom> rooms = roomsOf(state);
  const float outdoor = first ? first->DesignOutdoorTemp : 0.0f;
  section.parts.push_back(report::ListPart(
      "Building", {report::InputRow("Outdoor design temperature", outdoor, report::Temperature),
                   report::TextRow("Rooms", std::to_string(state.RoomCount)),
                   report::TextRow("Load from the basement program",
                                   addBasementLoad ? "Added" : "Not added")}));

  // Header cells mirror the rows: a label and a unit column, then one column per found room in the
  // same order as the cells.
  Cells columns = {"Input", std::string(report::UnitColumn)};
  Cells pathColumns = {"Loss path", std::string(report::UnitColumn)};
  for (const NamedRoom& r : rooms) {
    columns.push_back(r.name);
    pathColumns.push_back(r.name);
  }
  section.parts.push_back(report::TablePart("Room inputs", columns, inputRows(rooms)));
  section.parts.push_back(report::TablePart("Heat loss by room", pathColumns, lossRows(rooms)));
  section.parts.push_back(
      report::TablePart("Share of each room's heat loss", pathColumns, shareRows(rooms)));

  std::vector<Row> results = {
      report::ResultRow("Total heat loss of building", state.BuildingLoad, report::HeatRate)};
  // The basement row appears only while the option is added, matching the building list above.
  if (addBasementLoad)
    results.push_back(report::ResultRow("Basement load", state.BasementLoad, report::HeatRate));
  section.parts.push_back(report::ListPart("Results", std::move(results)));

  section.conditions.push_back(report::ListPart(
      "Outdoor design",
      {report::InputRow("Outdoor design temperature", outdoor, report::Temperature)}));
  Cells roomColumns = {"Room", std::string(report::UnitColumn)};
  for (const NamedRoom& r : rooms) roomColumns.push_back(r.name);
  section.conditions.push_back(report::TablePart("Rooms", roomColumns, conditionRows(rooms)));
  // Fixed texts describing the model; they state the slab and basement floor formulas but nothing
  // here computes from them.
  section.assumptions = {
      "Steady heat loss at the design temperatures: no sun, no heat from people or appliances, "
      "no heat stored in the building.",
      "Conduction through a wall, window, door or ceiling is its area divided by its total "
      "R-value, times the indoor less the outdoor design temperature.",
      "A framed floor loses heat to the space below it at its own temperature; a slab-on-grade "
      "floor loses \u0394T \u00f7 (1.21 + 0.214 R + 0.0103 R\u00b2) Btu/hr per foot of exposed "
      "edge, R being its edge insulation; a basement floor loses \u0394T \u00f7 (R + 41.7) Btu/hr "
      "per square foot, R being its underfloor insulation.",
      "Outdoor air entering by leakage takes 0.018 Btu per cubic foot per \u00b0F to warm."};
  section.model =
      "steady heat loss: conduction through each surface (area \u00f7 R-value \u00d7 "
      "temperature difference), three floor models and air leakage by air changes";
  section.workings = workings(rooms, state.BuildingLoad);
  return section;
}

// One graph per found room, in room order; each room's losses are recomputed from its inputs and
// MakePathTexts supplies the bar lengths from them and the room total.
std::vector<RoomBarGraph> RoomBarGraphs(const RoomLoadState& state) {
  std::vector<RoomBarGraph> graphs;
  for (const auto& [name, room] : roomsOf(state)) {
    const auto losses = RoomPathLosses(*room);
    const PathTexts texts = MakePathTexts(losses, RoomTotalLoss(losses));
    RoomBarGraph graph;
    graph.roomName = name;
    // Each path's loss text carries its unit, unlike the table cells.
    for (std::size_t i = 0; i < PathCount; ++i) graph.loss[i] = heat(losses[i]);
    graph.barLength = texts.barLength;
    const auto area = [](std::string_view what, float value) {
      return report::Cat({what, " ", report::WithUnit(report::InputText(value), report::Area)});
    };
    graph.surfaces = {area("Exposed wall", room->WallArea), area("Windows", room->WindowArea),
                      area("Doors", room->DoorArea), area("Ceiling", room->CeilingArea)};
    // Framed and basement floors show their area; a slab shows its edge length in whole feet; any
    // other type shows no floor.
    switch (room->FloorType) {
      case FloorFramed:
      case FloorBasement:
        graph.surfaces.push_back(
            area(report::Cat({floorTypeText(room->FloorType), " floor"}), room->FloorMeasure));
        break;
      case FloorSlab:
        graph.surfaces.push_back(
            report::Cat({"Slab edge ", report::WithUnit(report::InputText(room->FloorMeasure),
                                                        report::WholeFeet)}));
        break;
      default: graph.surfaces.push_back("No exposed floor"); break;
    }
    graph.surfaces.push_back(report::Cat(
        {"Volume ", report::WithUnit(report::InputText(room->Volume), report::Volume)}));
    const auto temperature = [](std::string_view where, float value) {
      return report::Cat(
          {where, " ", report::WithUnit(report::InputText(value), report::Temperature)});
    };
    graph.temperatures = {temperature("Inside", room->IndoorTemp),
                          temperature("Outside", room->DesignOutdoorTemp)};
    // Only a framed floor adds a third temperature, the one below it.
    if (room->FloorType == FloorFramed)
      graph.temperatures.push_back(temperature("Below the floor", room->UnderfloorTemp));
    graphs.push_back(std::move(graph));
  }
  return graphs;
}

}  // namespace vireloft::roomload
