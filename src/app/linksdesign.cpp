/*
 * Writes a design's links into its file and reads them back, then checks them against the design's
 * rooms and emitters. ReadDesignLinks keeps each entry as the file gives it; any number that is
 * not a whole number below 1000 in size becomes 0, which names no emitter. CheckLinks afterwards
 * runs HeldLinks and reports, through the reader, every link not kept. EmitterPlace supplies the
 * emitter's description used in those reports.
 */
#include "app/linksdesign.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "expansion/expansionfields.h"
#include "text/numbertext.h"

namespace vireloft::app {
namespace {

using design::OrderedJson;

// The cap is passed to reader.list and bounds how many entries are read.
constexpr std::size_t MostLinks = 16;  // entries read; a design holds at most three

// A whole number of the file, or 0 (no such zone, position or branch) for any other number.
int wholeOrNone(design::Reader& reader, const design::Value& value) {
  const double number = reader.number(value, 0.0);
  // The negated comparison also catches NaN. For example, 2.5 and 1e6 both give 0, while -3 stays
  // -3, which Exists then rejects.
  if (!(std::abs(number) < 1000.0) || number != std::trunc(number)) return 0;
  return static_cast<int>(number);
}

RoomLink readLink(const design::Value& value, design::Reader& reader) {
  RoomLink link;
  link.room = reader.name(value["room"], std::string(), 64, "link, room");
  // The presence of "circuitBranch" alone decides the kind, so an entry with both kinds of keys
  // reads as a branch.
  if (value["circuitBranch"].present()) {
    link.emitter = Emitter::Branch(wholeOrNone(reader, value["circuitBranch"]));
  } else {
    link.emitter = Emitter::Baseboard(wholeOrNone(reader, value["baseboardZone"]),
                                      wholeOrNone(reader, value["baseboardPosition"]));
  }
  return link;
}

}  // namespace

// Texts are appended piece by piece: GCC 12 at -O3 warns falsely (-Wstringop-overflow) on
// "literal" + string here.
std::string EmitterPlace(const Emitter& emitter) {
  std::string place;
  if (emitter.isBaseboard()) {
    place.append("baseboard zone ").append(text::canonicalText(emitter.zone));
    place.append(", position ").append(text::canonicalText(emitter.position));
  } else {
    place.append("circuit branch ").append(text::canonicalText(emitter.branch));
  }
  return place;
}

void to_json(OrderedJson& json, const DesignLinks& links) {
  using design::number;
  json = OrderedJson::object();
  OrderedJson rooms = OrderedJson::array();
  for (const RoomLink& link : links.rooms) {
    OrderedJson entry = OrderedJson::object();
    entry["room"] = link.room;
    // Branch entries write only "circuitBranch", the key readLink tests for.
    if (link.emitter.isBaseboard()) {
      entry["baseboardZone"] = number(link.emitter.zone);
      entry["baseboardPosition"] = number(link.emitter.position);
    } else {
      entry["circuitBranch"] = number(link.emitter.branch);
    }
    rooms.push_back(std::move(entry));
  }
  json["rooms"] = std::move(rooms);
  json["tankVolumeAdded"] = number(links.tankVolumeAdded);
}

DesignLinks ReadDesignLinks(const design::Value& value, design::Reader& reader) {
  DesignLinks links;
  for (const design::Value& entry : reader.list(value["rooms"], MostLinks, "links"))
    links.rooms.push_back(readLink(entry, reader));
  const expansion::Limits limits = expansion::BoilerVolumeLimits;
  // The volume is clamped without a message to the tank sizer's boiler-volume limits, defaulting
  // to 0.
  links.tankVolumeAdded = reader.real(value["tankVolumeAdded"], 0.0,
                                      fields::clampRule(limits.lower, limits.upper).quiet(),
                                      "volume added by sending the piping to the tank sizer");
  return links;
}

std::vector<RoomLink> CheckLinks(const std::vector<RoomLink>& links,
                                 const std::vector<roomload::RoomData>& rooms,
                                 const EmitterCounts& counts, design::Reader& reader) {
  std::vector<std::string> keys;
  for (const roomload::RoomData& room : rooms) keys.push_back(room.Key);
  std::vector<RoomLink> held = HeldLinks(links, keys, counts);
  for (const RoomLink& link : links) {
    // A link is silent only when the link kept for its room is this very link; every other link is
    // reported.
    if (LinkOfRoom(held, link.room) && *LinkOfRoom(held, link.room) == link) continue;
    std::string name = link.room;
    for (const roomload::RoomData& r : rooms)
      if (r.Key == link.room) name = ShownRoomName(r.Name);
    std::string item("link of room \"");
    item.append(name).append(1, '"');
    reader.report(item, EmitterPlace(link.emitter), "not assigned");
  }
  return held;
}

}  // namespace vireloft::app
