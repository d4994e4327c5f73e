/*
 * Converts the baseboard system's set-up to and from the JSON of a design file. BaseboardDesignOf
 * copies the set-up fields of each zone and room from a live system into a fresh BaseboardDesign,
 * so any field it does not copy keeps its start value. to_json writes every zone and room slot
 * under fixed keys. ReadBaseboardDesign reads them back through a design::Reader, passing each
 * value with its current default and the rule of its input field, plus a label for messages.
 * zoneCount must be read before displayedZone, because the zone-number rule tests against the
 * count just read.
 */
#include "baseboard/baseboarddesign.h"

#include <nlohmann/json.hpp>
#include <string>

#include "baseboard/baseboardfields.h"
#include "text/numbertext.h"

namespace vireloft::baseboard {
namespace {

using design::OrderedJson;

// Strips spaces only, not tabs, from both ends. For example, "  Den " gives "Den", and an empty or
// all-space name gives an empty string.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Message label of piping entry k. Entry 0 is the tube length; for example, of "zone 1, " and k 0
// gives "zone 1, tube length". The others are named by FittingName(k).
std::string pipingItem(const std::string& of, int k) {
  if (k == 0) return of + "tube length";
  return of + "number of " + std::string(models::FittingName(k));
}

BaseboardRoom readRoom(const design::Value& value, int position, const std::string& zone,
                       design::Reader& reader) {
  BaseboardRoom room;
  // The default name for this 1-based position is set first, so it serves as the fallback if the
  // file's name is refused.
  room.roomName = DefaultRoomName(position);
  std::string label = zone + ", position " + std::to_string(position);
  room.roomName = reader.name(value["roomName"], room.roomName, RoomNameChars, label + ", name");
  // The label names the room only when its name is not blank. For example, "zone 1, position 2"
  // becomes "zone 1, position 2 \"Den\"", and every later message for this room uses that form.
  if (const std::string shown = trimmed(room.roomName); !shown.empty())
    label += " \"" + shown + "\"";
  const std::string of = label + ", ";
  // The type is bounded to the model list, with DefaultBaseboardType as the fallback.
  room.baseboardType =
      static_cast<std::uint16_t>(reader.choice(value["baseboardType"], DefaultBaseboardType, 0,
                                               BaseboardModelCount - 1, of + "baseboard type"));
  room.designLoad =
      reader.single(value["designLoad"], room.designLoad, DesignLoadField().rule, of + "load");
  // Read through the room-air input's rule, then narrowed to the record's 16-bit type.
  room.roomAirTemperature = text::toInt16(reader.whole(
      value["roomAirTemperature"], room.roomAirTemperature, RoomAirField().rule, of + "room air"));
  return room;
}

BaseboardZone readZone(const design::Value& value, int z, design::Reader& reader) {
  BaseboardZone zone;
  const std::string label = "zone " + std::to_string(z);
  const std::string of = label + ", ";
  zone.baseboardCount = reader.whole(value["baseboardCount"], zone.baseboardCount,
                                     BaseboardCountField().rule, of + "rooms in the zone");
  zone.circulatorIndex =
      static_cast<std::int16_t>(reader.choice(value["circulatorIndex"], models::DefaultCirculator,
                                              0, models::CirculatorCount - 1, of + "circulator"));
  zone.detailMethod = reader.option(value["detailMethod"], zone.detailMethod);
  zone.tubeIndex = static_cast<std::int16_t>(reader.choice(
      value["tubeIndex"], models::ThreeQuarterInchMCopper, 0, models::TubeCount - 1, of + "tube"));
  // A short list still runs all PipingFieldCount entries through reader.whole. Each missing entry
  // is replaced by a null Value carrying the list's path, so its messages point at the list.
  const design::Value counts = value["pipingCounts"];
  const auto entries = reader.list(counts, PipingFieldCount, of + "piping counts");
  for (int k = 0; k < PipingFieldCount; ++k) {
    const auto n = static_cast<std::size_t>(k);
    const design::Value count =
        n < entries.size() ? entries[n] : design::Value(nullptr, counts.path());
    zone.pipingCounts[n] = text::toInt16(
        reader.whole(count, zone.pipingCounts[n], PipingField(k).rule, pipingItem(of, k)));
  }
  // At most MaximumZoneBaseboards rooms are read; any room slot past the list's length keeps its
  // default room.
  const auto rooms = reader.list(value["rooms"], MaximumZoneBaseboards, of + "rooms");
  for (std::size_t p = 0; p < rooms.size(); ++p)
    zone.rooms[p] = readRoom(rooms[p], static_cast<int>(p) + 1, label, reader);
  return zone;
}

}  // namespace

// Copies every zone slot up to MaximumZones, whatever zoneCount says. Only the set-up fields of a
// zone are copied; each room is copied whole.
BaseboardDesign BaseboardDesignOf(const BaseboardSystem& system, const LoopSupply& supply) {
  BaseboardDesign design;
  design.supply = supply;
  BaseboardSystem& kept = design.system;
  kept.zoneCount = system.zoneCount;
  kept.displayedZone = system.displayedZone;
  kept.useHeatingEffectFactor = system.useHeatingEffectFactor;
  for (int z = 0; z < MaximumZones; ++z) {
    const BaseboardZone& from = system.zones[z];
    BaseboardZone& zone = kept.zones[z];
    zone.baseboardCount = from.baseboardCount;
    zone.circulatorIndex = from.circulatorIndex;
    zone.detailMethod = from.detailMethod;
    zone.tubeIndex = from.tubeIndex;
    zone.pipingCounts = from.pipingCounts;
    for (int p = 0; p < MaximumZoneBaseboards; ++p) zone.rooms[p] = from.rooms[p];
  }
  return design;
}

void to_json(OrderedJson& json, const BaseboardDesign& design) {
  using design::number;
  const BaseboardSystem& system = design.system;
  // Resets json to an empty object, so keys already in it do not survive.
  json = OrderedJson::object();
  json["zoneCount"] = number(system.zoneCount);
  json["displayedZone"] = number(system.displayedZone);
  json["useHeatingEffectFactor"] = system.useHeatingEffectFactor;
  json["supply"] = {{"temperature", number(design.supply.temperature)},
                    {"fluidIndex", number(design.supply.fluidIndex)}};
  OrderedJson zones = OrderedJson::array();
  // With MaximumZones 2 and MaximumZoneBaseboards 4, this always writes two zone objects of four
  // rooms each, unused slots included.
  for (int z = 0; z < MaximumZones; ++z) {
    const BaseboardZone& zone = system.zones[z];
    OrderedJson j = OrderedJson::object();
    j["baseboardCount"] = number(zone.baseboardCount);
    j["circulatorIndex"] = number(zone.circulatorIndex);
    j["detailMethod"] = zone.detailMethod;
    j["tubeIndex"] = number(zone.tubeIndex);
    j["pipingCounts"] = OrderedJson::array();
    // Written in array order: entry 0 is the tube length, entries 1..10 are the fitting counts,
    // matching readZone.
    for (std::int16_t count : zone.pipingCounts) j["pipingCounts"].push_back(number(count));
    j["rooms"] = OrderedJson::array();
    for (int p = 0; p < MaximumZoneBaseboards; ++p) {
      const BaseboardRoom& room = zone.rooms[p];
      j["rooms"].push_back({{"roomName", room.roomName},
                            {"baseboardType", number(room.baseboardType)},
                            {"designLoad", number(room.designLoad)},
                            {"roomAirTemperature", number(room.roomAirTemperature)}});
    }
    zones.push_back(std::move(j));
  }
  json["zones"] = std::move(zones);
}

BaseboardDesign ReadBaseboardDesign(const design::Value& value, design::Reader& reader) {
  BaseboardDesign design;
  BaseboardSystem& system = design.system;
  system.zoneCount =
      reader.whole(value["zoneCount"], system.zoneCount, ZonesField().rule, "number of zones");
  const int zoneCount = system.zoneCount;
  // The lambda captures zoneCount by value, after it has been read. So with 1 zone in the file, a
  // displayedZone of 2 fails the rule's upper check.
  system.displayedZone = text::toInt16(
      reader.whole(value["displayedZone"], system.displayedZone,
                   ZoneNumberField([zoneCount] { return zoneCount; }).rule, "zone shown"));
  system.useHeatingEffectFactor =
      reader.option(value["useHeatingEffectFactor"], system.useHeatingEffectFactor);
  const design::Value supply = value["supply"];
  design.supply.temperature = reader.single(supply["temperature"], design.supply.temperature,
                                            SupplyTemperatureField().rule, "supply temperature");
  // An unreadable fluid falls back to index 0.
  design.supply.fluidIndex = static_cast<std::int16_t>(
      reader.choice(supply["fluidIndex"], 0, 0, models::FluidCount - 1, "fluid"));
  // At most MaximumZones zones are read; zone numbers in messages are 1-based.
  const auto zones = reader.list(value["zones"], MaximumZones, "zones");
  for (std::size_t z = 0; z < zones.size(); ++z)
    system.zones[z] = readZone(zones[z], static_cast<int>(z) + 1, reader);
  return design;
}

}  // namespace vireloft::baseboard
