/*
 * Builds the room tool's "Copy Results" list: a building group with the shared inputs and building
 * results, then one group per room with its inputs under the window's captions and its results.
 * Building results come from ResultTexts of the current room in the state as passed. Each room's
 * results come from a copy of the state calculated again for that room, so the texts match what
 * selecting the room would show while the caller's state stays untouched.
 */
#include "roomload/roomloadresults.h"

#include "roomload/roomloadreport.h"
#include "roomload/roomloadtexts.h"

namespace vireloft::roomload {
namespace {

using report::Choice;
using report::ListedValue;
using report::Quantity;
namespace units = report::units;

ListedValue input(std::string item, float value, std::string_view unit) {
  return Quantity(std::move(item), InputText(value), unit);
}

// The room's name as typed, without trailing blanks; its number when it has none.
std::string groupName(const RoomData& room, int r) {
  std::string name = room.Name;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // Example: trailing blanks are dropped, and a blank name for room 3 gives "Room 3".
  return name.empty() ? "Room " + std::to_string(r) : name;
}

// The floor's inputs, under the captions the window gives them for the room's floor type.
void addFloorInputs(const RoomData& room, std::vector<ListedValue>& inputs) {
  // The floor measure is listed as area for framed and basement floors and as exposed perimeter in
  // feet for a slab; only a framed floor lists an underfloor temperature; any other type lists
  // just "None".
  switch (room.FloorType) {
    case FloorFramed:
      inputs.push_back(Choice("Exposed floor", "Framed"));
      inputs.push_back(input("Floor area", room.FloorMeasure, units::SquareFeet));
      inputs.push_back(input("Underfloor temperature", room.UnderfloorTemp, units::Degrees));
      inputs.push_back(input("Total floor R-value", room.FloorRValue, units::RValue));
      break;
    case FloorSlab:
      inputs.push_back(Choice("Exposed floor", "Slab-on-grade"));
      inputs.push_back(input("Exposed perimeter", room.FloorMeasure, units::Feet));
      inputs.push_back(input("R-value of edge insulation", room.FloorRValue, units::RValue));
      break;
    case FloorBasement:
      inputs.push_back(Choice("Exposed floor", "Basement"));
      inputs.push_back(input("Floor area", room.FloorMeasure, units::SquareFeet));
      inputs.push_back(input("R-value of underfloor insulation", room.FloorRValue, units::RValue));
      break;
    default: inputs.push_back(Choice("Exposed floor", "None")); break;
  }
}

report::ListedGroup roomGroup(const RoomLoadState& state, int r, bool addBasementLoad) {
  // Dereferenced unchecked: the caller only passes numbers RoomAt finds.
  const RoomData& room = *RoomAt(state, r);
  report::ListedGroup group;
  group.name = groupName(room, r);
  // The name is listed as typed, blanks included, while the group name is trimmed.
  group.inputs = {Choice("Room name", room.Name),
                  input("Indoor room air temperature", room.IndoorTemp, units::Degrees),
                  input("Exposed wall: gross area", room.WallArea, units::SquareFeet),
                  input("Exposed wall: R-value", room.WallRValue, units::RValue),
                  input("Windows: area", room.WindowArea, units::SquareFeet),
                  input("Windows: R-value", room.WindowRValue, units::RValue),
                  input("Exposed doors: area", room.DoorArea, units::SquareFeet),
                  input("Exposed doors: R-value", room.DoorRValue, units::RValue),
                  input("Exposed ceiling: area", room.CeilingArea, units::SquareFeet),
                  input("Exposed ceiling: R-value", room.CeilingRValue, units::RValue)};
  addFloorInputs(room, group.inputs);
  group.inputs.push_back(input("Room volume", room.Volume, units::CubicFeet));
  group.inputs.push_back(input("Air change rate", room.AirChanges, units::AirChanges));

  // The room as selecting it shows it: calculated, then its texts.
  RoomLoadState selected = state;
  // Calculating on the copy means listing a room never changes the state passed in.
  CalculateRoomLoad(selected, r, addBasementLoad);
  const RoomResultTexts texts = ResultTexts(selected, r);
  group.results.push_back(Quantity("Total heat loss of room", texts.roomTotal, units::Heat));
  // Each path gives two entries, its loss then its share, in PathNames order after the room total.
  for (std::size_t i = 0; i < PathCount; ++i) {
    const std::string path(PathNames[i]);
    group.results.push_back(Quantity(path + ": heat loss", texts.loss[i], units::Heat));
    group.results.push_back(Quantity(path + ": share", texts.percent[i], units::Percent));
  }
  return group;
}

}  // namespace

report::ToolResults RoomLoadResults(const RoomLoadState& state, bool addBasementLoad) {
  report::ToolResults list{std::string(RoomLoadReportTitle), {}, {}};
  const RoomData* current = RoomAt(state, state.CurrentRoom);
  // Building texts come from the current room's entry in the state as passed, without a
  // recalculation.
  const RoomResultTexts texts = ResultTexts(state, state.CurrentRoom);
  report::ListedGroup building;
  building.inputs = {input("Outdoor design temperature",
                           current ? current->DesignOutdoorTemp : 0.0f, units::Degrees),
                     Quantity("Rooms", std::to_string(state.RoomCount)),
                     Choice("Load from the basement program",
                            addBasementLoad ? "Add load from Basement program"
                                            : "DO NOT Add load from Basement program")};
  building.results = {Quantity("Total heat loss of building", texts.buildingTotal, units::Heat)};
  // The basement entry is listed only while the option is added.
  if (addBasementLoad)
    building.results.push_back(Quantity("Basement load", texts.basementLoad, units::Heat));
  list.groups.push_back(std::move(building));
  // Rooms RoomAt does not find get no group.
  for (int r = 1; r <= state.RoomCount; ++r)
    if (RoomAt(state, r)) list.groups.push_back(roomGroup(state, r, addBasementLoad));
  return list;
}

}  // namespace vireloft::roomload
