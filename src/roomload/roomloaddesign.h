#pragma once
// Room Heat Load Estimator: its part of a design file, the building's rooms.
//
// Kept: each room's key, name, inputs and floor type; the design outdoor temperature, shared by
// every room; the room shown; the basement option. Not kept: the results (path losses, totals,
// list entries), which RoomLoadStateOf computes again for every room.
//
// Reading runs the room window's field rules (roomloadfields.h) on every value, in the order of
// the window's rows, so a limit taken from another field reads that field's value as corrected:
// the wall area is tested against the window and door areas, the window area against the wall
// less the doors, the door area against the wall less the windows, the underfloor temperature
// against the indoor temperature. A name longer than 16 characters is cut. The room list holds at
// most three rooms; a list without a room opens with one room of start values. The key names in
// the file are the record's field names (docs/design-file.md).

#include <cstdint>
#include <vector>

#include "design/designreader.h"
#include "roomload/roomload.h"

namespace vireloft::roomload {

struct RoomLoadDesign {
  // 1..MaximumRooms rooms; of each its Key, Name, inputs and FloorType (the results and the list
  // entry are not part of a design), its DesignOutdoorTemp equal to the shared one below.
  std::vector<RoomData> Rooms;
  float DesignOutdoorTemp = 0;   // F, -60..45: the outdoor design temperature of every room
  std::int16_t CurrentRoom = 1;  // the room shown, 1..number of rooms
  bool AddBasementLoad = false;  // "Add load from Basement program" selected
};

// The window's start: one room "Room  1   " with the default inputs, 0 F outside, room 1 shown,
// the basement load not added.
RoomLoadDesign DefaultRoomLoadDesign();

// The design of a building; `addBasementLoad` is the state of the basement option.
RoomLoadDesign RoomLoadDesignOf(const RoomLoadState& state, bool addBasementLoad);

// The building of a design, as the window would hold it after the user had typed every input:
// each room calculated (the room shown last, so the path losses are its) with its list entry.
RoomLoadState RoomLoadStateOf(const RoomLoadDesign& design);

void to_json(design::OrderedJson& json, const RoomLoadDesign& design);
// The design in `value` ("roomLoad" of a design file), every value through its field's rule.
RoomLoadDesign ReadRoomLoadDesign(const design::Value& value, design::Reader& reader);

}  // namespace vireloft::roomload
