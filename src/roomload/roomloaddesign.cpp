/*
 * Converts between the live RoomLoadState and RoomLoadDesign, the form a saved design keeps, and
 * writes and reads that form as JSON. A design keeps each room's inputs, one shared outdoor
 * temperature, the room shown and the basement option, but no list entries or totals.
 * RoomLoadStateOf rebuilds those by calculating every room. Reading starts from the default design
 * and passes each value's current default and rule to the Reader. The AreaRows and FloorInputs
 * tables pair JSON keys, message wording and RoomData members, so writing and reading walk the
 * same rows.
 */
#include "roomload/roomloaddesign.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "roomload/roomloadfields.h"
#include "roomload/roomloadtexts.h"
#include "text/numbertext.h"

namespace vireloft::roomload {
namespace {

using design::OrderedJson;
using design::Storage;

// A room with the default inputs, named after its place in the list.
RoomData defaultRoom(int r) {
  // LoadDefaultRoomdata copies room 1's outdoor temperature into any later room, so the room is
  // filled as room 1 of a one-room scratch state to get plain defaults whatever r is.
  RoomLoadState scratch;
  scratch.Rooms.resize(1);
  LoadDefaultRoomdata(scratch, DefaultRoomName(r), 1);
  RoomData room = scratch.Rooms.front();
  room.Key = DefaultRoomName(r);
  return room;
}

// The inputs a design keeps of a room, with the shared outdoor temperature; no results.
RoomData inputsOf(const RoomData& room, float outdoorTemp) {
  // The list entry and total are results, rebuilt when a state is made; the outdoor temperature is
  // replaced so every kept room carries the one shared value.
  RoomData kept = room;
  kept.ListEntry.clear();
  kept.TotalLoss = 0;
  kept.DesignOutdoorTemp = outdoorTemp;
  return kept;
}

// One area row: the JSON key, message wording and member for the area, then the same for its
// R-value. The member pointers let reading and writing loop over the rows.
struct AreaRow {
  const char* key;
  const char* item;
  float RoomData::*area;
  const char* rKey;
  const char* rItem;
  float RoomData::*rValue;
};

// Area(0..3) and RValue(0..3), in the window's row order.
const std::array<AreaRow, 4> AreaRows = {{
    {"WallArea", "wall area", &RoomData::WallArea, "WallRValue", "wall R-value",
     &RoomData::WallRValue},
    {"WindowArea", "window area", &RoomData::WindowArea, "WindowRValue", "window R-value",
     &RoomData::WindowRValue},
    {"DoorArea", "door area", &RoomData::DoorArea, "DoorRValue", "door R-value",
     &RoomData::DoorRValue},
    {"CeilingArea", "ceiling area", &RoomData::CeilingArea, "CeilingRValue", "ceiling R-value",
     &RoomData::CeilingRValue},
}};

// floors(0..2): the floor area or exposed perimeter, the underfloor temperature, the floor R-value.
struct FloorInput {
  const char* key;
  const char* item;
  float RoomData::*member;
};
const std::array<FloorInput, 3> FloorInputs = {{
    {"FloorMeasure", "floor area or exposed perimeter", &RoomData::FloorMeasure},
    {"UnderfloorTemp", "underfloor temperature", &RoomData::UnderfloorTemp},
    {"FloorRValue", "floor R-value", &RoomData::FloorRValue},
}};

// Strips spaces only, from both ends: "  Den  " gives "Den", and a string of only spaces gives an
// empty string.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

RoomData readRoom(const design::Value& value, int r, design::Reader& reader) {
  RoomData room = defaultRoom(r);
  // Message labels read "room 2" until the name is known, then "room 2 "Den"" when the trimmed
  // name is not empty.
  std::string label = "room " + std::to_string(r);
  room.Key = reader.name(value["Key"], room.Key, RoomNameChars, label + ", key");
  room.Name = reader.name(value["Name"], room.Name, RoomNameChars, label + ", name");
  if (const std::string shown = trimmed(room.Name); !shown.empty()) label += " \"" + shown + "\"";
  const std::string of = label + ", ";

  // The indoor temperature is read first, through field, which also returns the accepted text; the
  // underfloor rule below is bounded by that text.
  const auto indoor = reader.field(value["IndoorTemp"], room.IndoorTemp, IndoorTempRule(),
                                   Storage::Single, of + "indoor temperature");
  room.IndoorTemp = static_cast<float>(indoor.value);
  room.Volume = reader.single(value["Volume"], room.Volume, RoomVolumeRule(), of + "volume");
  room.AirChanges =
      reader.single(value["AirChanges"], room.AirChanges, AirChangeRule(), of + "air changes");

  // An area's limits read the other areas as they stand: as in the file until corrected.
  std::array<std::string, 4> areaText;
  // First pass: the area texts as the document has them, so the first area's rule already sees the
  // other three.
  for (std::size_t i = 0; i < AreaRows.size(); ++i)
    areaText[i] =
        text::canonicalText(reader.number(value[AreaRows[i].key], room.*AreaRows[i].area));
  auto area = [&areaText](int i) {
    return text::readNumber(areaText[static_cast<std::size_t>(i)]);
  };
  for (std::size_t i = 0; i < AreaRows.size(); ++i) {
    const AreaRow& row = AreaRows[i];
    const auto entry =
        reader.field(value[row.key], room.*row.area, AreaRule(static_cast<int>(i), area),
                     Storage::Single, of + row.item);
    // After each check the accepted text replaces the document's text. If the window area is
    // corrected, the door area's rule then reads the corrected value.
    areaText[i] = entry.text;
    room.*row.area = static_cast<float>(entry.value);
    room.*row.rValue = reader.single(value[row.rKey], room.*row.rValue,
                                     RValueRule(static_cast<int>(i)), of + row.rItem);
  }

  // The floor type is a choice from FloorNone to FloorBasement, with FloorNone as the default.
  room.FloorType = static_cast<std::int16_t>(
      reader.choice(value["FloorType"], FloorNone, FloorNone, FloorBasement, of + "floor type"));
  // Returns the indoor text captured when the lambda is built, which is after the check above.
  auto indoorText = [shown = indoor.text] { return shown; };
  for (std::size_t j = 0; j < FloorInputs.size(); ++j) {
    const FloorInput& input = FloorInputs[j];
    room.*input.member =
        reader.single(value[input.key], room.*input.member,
                      FloorsRule(static_cast<int>(j), indoorText), of + input.item);
  }
  return room;
}

}  // namespace

RoomLoadDesign DefaultRoomLoadDesign() {
  RoomLoadDesign design;
  design.Rooms = {defaultRoom(1)};
  return design;
}

RoomLoadDesign RoomLoadDesignOf(const RoomLoadState& state, bool addBasementLoad) {
  RoomLoadDesign design;
  // count guards against a RoomCount that disagrees with Rooms: RoomCount 3 with two records gives
  // 2, and no rooms at all gives the default design.
  const int count = std::min<int>(state.RoomCount, static_cast<int>(state.Rooms.size()));
  if (count < 1) return DefaultRoomLoadDesign();
  // CurrentRoom is clamped into 1..count, so 5 with two rooms becomes 2; the outdoor temperature
  // kept is that room's.
  const int current = std::clamp<int>(state.CurrentRoom, 1, count);
  design.DesignOutdoorTemp = RoomAt(state, current)->DesignOutdoorTemp;
  for (int r = 1; r <= std::min(count, MaximumRooms); ++r)
    design.Rooms.push_back(inputsOf(*RoomAt(state, r), design.DesignOutdoorTemp));
  design.CurrentRoom = static_cast<std::int16_t>(std::min(current, MaximumRooms));
  design.AddBasementLoad = addBasementLoad;
  return design;
}

RoomLoadState RoomLoadStateOf(const RoomLoadDesign& design) {
  RoomLoadState state;
  // At most MaximumRooms rooms are taken; an empty design still yields one default room at 0 F
  // outdoors.
  const std::size_t count = std::min<std::size_t>(design.Rooms.size(), MaximumRooms);
  for (std::size_t i = 0; i < count; ++i)
    state.Rooms.push_back(inputsOf(design.Rooms[i], design.DesignOutdoorTemp));
  if (state.Rooms.empty()) state.Rooms.push_back(inputsOf(defaultRoom(1), 0));
  for (RoomData& room : state.Rooms) room.ListEntry = ListForm(room.Name);
  state.RoomCount = static_cast<std::int16_t>(state.Rooms.size());
  state.CurrentRoom = std::clamp<std::int16_t>(design.CurrentRoom, 1, state.RoomCount);
  // LastOutdoorTemp starts at the rooms' shared value, so SetOutdoorTemp reports only a real
  // change.
  state.LastOutdoorTemp = state.Rooms.front().DesignOutdoorTemp;
  // The current room is calculated last because CalculateRoomLoad leaves PathLoss and RoomTotal of
  // the room it computed, and those must belong to the room shown.
  for (int r = 1; r <= state.RoomCount; ++r) {
    if (r == state.CurrentRoom) continue;
    CalculateRoomLoad(state, r, design.AddBasementLoad);
    UpdateRoomListEntry(state, r);
  }
  CalculateRoomLoad(state, state.CurrentRoom, design.AddBasementLoad);
  UpdateRoomListEntry(state, state.CurrentRoom);
  return state;
}

// Writes inputs only, in a fixed key order: the design fields, then one object per room with each
// area beside its R-value and the floor inputs last.
void to_json(OrderedJson& json, const RoomLoadDesign& design) {
  using design::number;
  json = OrderedJson::object();
  json["DesignOutdoorTemp"] = number(design.DesignOutdoorTemp);
  json["CurrentRoom"] = number(design.CurrentRoom);
  json["AddBasementLoad"] = design.AddBasementLoad;
  OrderedJson rooms = OrderedJson::array();
  for (const RoomData& room : design.Rooms) {
    OrderedJson r = OrderedJson::object();
    r["Key"] = room.Key;
    r["Name"] = room.Name;
    r["IndoorTemp"] = number(room.IndoorTemp);
    r["Volume"] = number(room.Volume);
    r["AirChanges"] = number(room.AirChanges);
    for (const AreaRow& row : AreaRows) {
      r[row.key] = number(room.*row.area);
      r[row.rKey] = number(room.*row.rValue);
    }
    r["FloorType"] = number(room.FloorType);
    for (const FloorInput& input : FloorInputs) r[input.key] = number(room.*input.member);
    rooms.push_back(std::move(r));
  }
  json["Rooms"] = std::move(rooms);
}

RoomLoadDesign ReadRoomLoadDesign(const design::Value& value, design::Reader& reader) {
  RoomLoadDesign design = DefaultRoomLoadDesign();
  design.DesignOutdoorTemp = reader.single(value["DesignOutdoorTemp"], design.DesignOutdoorTemp,
                                           OutdoorTempRule(), "design outdoor temperature");
  // Rooms are replaced only when the document has a list, read with MaximumRooms as its limit;
  // otherwise the single default room stays.
  if (const design::Value rooms = value["Rooms"]; rooms.present()) {
    const auto entries = reader.list(rooms, MaximumRooms, "rooms");
    design.Rooms.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
      design.Rooms.push_back(readRoom(entries[i], static_cast<int>(i) + 1, reader));
    // An empty list is reported and replaced by one room with the start values.
    if (design.Rooms.empty()) {
      reader.report("rooms", "none", "1 room with the start values");
      design.Rooms = {defaultRoom(1)};
    }
  }
  // Every room takes the design's outdoor temperature, which was read before the rooms.
  for (RoomData& room : design.Rooms) room.DesignOutdoorTemp = design.DesignOutdoorTemp;
  // Read after the rooms, so its upper bound is the number of rooms actually read; the default is
  // 1.
  design.CurrentRoom = static_cast<std::int16_t>(reader.choice(
      value["CurrentRoom"], 1, 1, static_cast<int>(design.Rooms.size()), "room shown"));
  design.AddBasementLoad = reader.option(value["AddBasementLoad"], design.AddBasementLoad);
  return design;
}

}  // namespace vireloft::roomload
