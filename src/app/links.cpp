/*
 * Decides which emitters exist from the simulators' counts, keeps only the saved room links that
 * still hold, looks links up by room or by emitter, and builds the values a linked emitter takes
 * from its room. CountsOf feeds both Exists and EmittersOf. HeldLinks checks each link with
 * Exists, then with LinkOfRoom and LinkOfEmitter against the list it is building, so the first
 * link of a room or emitter wins. LinkedPosition and LinkedBranchRoomAir pass the room's values
 * through the same field rules the dialogs use, so a linked emitter holds what a user could have
 * typed.
 */
#include "app/links.h"

#include <algorithm>

#include "baseboard/baseboardfields.h"
#include "circuit/circuitfields.h"
#include "text/fieldrule.h"
#include "text/numbertext.h"
#include "text/utf8.h"

namespace vireloft::app {
namespace {

// The value a field keeps of `value` typed into it: the rule's checks on its canonical text.
double asTyped(double value, const fields::FieldRule& rule) {
  // The round trip through canonical text and the rule's validation makes the result carry the
  // text's precision and any correction the rule applies, not the raw double.
  return text::readNumber(fields::validate(text::canonicalText(value), rule).text);
}

}  // namespace

EmitterCounts CountsOf(const baseboard::BaseboardSystem& baseboard, int numberOfBranches) {
  EmitterCounts counts;
  // Every count is forced to at least 1: a system reporting 0 zones counts as 1, and one reporting
  // 3 counts as 2.
  counts.zones = std::clamp(baseboard.zoneCount, 1, LinkedZones);
  // Both zones' position counts are clamped, even a zone beyond counts.zones; Exists and
  // EmittersOf never read that entry.
  for (int z = 0; z < LinkedZones; ++z)
    counts.positions[static_cast<std::size_t>(z)] =
        std::clamp(baseboard.zones[static_cast<std::size_t>(z)].baseboardCount, 1, LinkedPositions);
  counts.branches = std::clamp(numberOfBranches, 1, LinkedBranches);
  return counts;
}

bool Exists(const Emitter& emitter, const EmitterCounts& counts) {
  // The zone is range-checked before it indexes positions; the && short-circuit keeps the index at
  // 0 or 1.
  if (emitter.isBaseboard())
    return emitter.zone >= 1 && emitter.zone <= counts.zones && emitter.position >= 1 &&
           emitter.position <= counts.positions[static_cast<std::size_t>(emitter.zone - 1)];
  return emitter.branch >= 1 && emitter.branch <= counts.branches;
}

std::vector<Emitter> EmittersOf(const EmitterCounts& counts) {
  std::vector<Emitter> emitters;
  for (int z = 1; z <= counts.zones; ++z)
    for (int p = 1; p <= counts.positions[static_cast<std::size_t>(z - 1)]; ++p)
      emitters.push_back(Emitter::Baseboard(z, p));
  // Branches follow every baseboard position.
  for (int b = 1; b <= counts.branches; ++b) emitters.push_back(Emitter::Branch(b));
  return emitters;
}

std::vector<RoomLink> HeldLinks(const std::vector<RoomLink>& links,
                                const std::vector<std::string>& roomKeys,
                                const EmitterCounts& counts) {
  std::vector<RoomLink> held;
  for (const RoomLink& link : links) {
    // A link whose room key is no longer in the list is dropped.
    if (std::find(roomKeys.begin(), roomKeys.end(), link.room) == roomKeys.end()) continue;
    if (!Exists(link.emitter, counts)) continue;
    // The lookups search the kept list, not the input. For example, room 2 linked first to branch
    // 1 and then to branch 2 keeps only branch 1.
    if (LinkOfRoom(held, link.room) || LinkOfEmitter(held, link.emitter)) continue;
    held.push_back(link);
  }
  return held;
}

std::vector<std::string> RoomKeys(const roomload::RoomLoadState& rooms) {
  std::vector<std::string> keys;
  for (int r = 1; r <= rooms.RoomCount; ++r)
    if (const roomload::RoomData* room = roomload::RoomAt(rooms, r)) keys.push_back(room->Key);
  return keys;
}

const roomload::RoomData* RoomOfKey(const roomload::RoomLoadState& rooms, std::string_view key) {
  for (int r = 1; r <= rooms.RoomCount; ++r)
    if (const roomload::RoomData* room = roomload::RoomAt(rooms, r); room && room->Key == key)
      return room;
  return nullptr;
}

const RoomLink* LinkOfRoom(const std::vector<RoomLink>& links, std::string_view roomKey) {
  for (const RoomLink& link : links)
    if (link.room == roomKey) return &link;
  return nullptr;
}

const RoomLink* LinkOfEmitter(const std::vector<RoomLink>& links, const Emitter& emitter) {
  for (const RoomLink& link : links)
    if (link.emitter == emitter) return &link;
  return nullptr;
}

std::string ShownRoomName(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  // Only trailing blanks are cut. For "Room  1   ", the last non-blank is at index 6, so 7
  // characters remain; an empty or all-blank name gives "".
  return std::string(end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1));
}

baseboard::BaseboardRoom LinkedPosition(const baseboard::BaseboardRoom& position,
                                        const roomload::RoomData& room) {
  baseboard::BaseboardRoom linked = position;
  // The shown name is then cut to the baseboard's RoomNameChars characters.
  linked.roomName = text::firstCharacters(ShownRoomName(room.Name), baseboard::RoomNameChars);
  // Typed in the load field (its test), then checked by Accept, as the dialog stores it.
  const double load = asTyped(asTyped(room.TotalLoss, baseboard::DesignLoadField().rule),
                              baseboard::DesignLoadAcceptRule());
  linked.designLoad = static_cast<float>(load);
  const double air = asTyped(asTyped(room.IndoorTemp, baseboard::RoomAirField().rule),
                             baseboard::RoomAirAcceptRule());
  // StoredRoomAirTemperature turns the accepted value into the whole-number form the position
  // keeps.
  linked.roomAirTemperature = baseboard::StoredRoomAirTemperature(air);
  return linked;
}

float LinkedBranchRoomAir(const roomload::RoomData& room) {
  // Only the field rule is applied here, with no second accept rule as for a position.
  return static_cast<float>(asTyped(room.IndoorTemp, circuit::RoomAirField().rule));
}

}  // namespace vireloft::app
