#pragma once
// Links from the rooms of the Room Heat Load Estimator to the emitters that serve them: a
// baseboard position of the Series Baseboard Simulator or a branch of the Hydronic Circuit
// Simulator. A link is data of the design (saved with it); the program's composition (src/app)
// keeps it live.
//
// A room is named by its key in the room list ("Room  2   "), which it keeps for life while its
// number and name may change. A room has at most one emitter and an emitter serves at most one
// room. A link holds while its room and its emitter exist: erasing the room, or fewer zones,
// positions or branches than it needs, ends it (HeldLinks).
//
// What a link gives its emitter:
// - a baseboard position takes the room's name (its trailing blanks dropped), its design heat
//   loss as the design load and its indoor temperature as the room air temperature, each as if
//   typed in the baseboard data dialog and accepted there (the fields' rules: a load of
//   100..200000 Btu/hr, a room air temperature of 45..90 °F stored as a whole number);
// - a circuit branch takes the room's indoor temperature as its emitter's room air temperature,
//   within the 50..90 °F the piping dialog accepts.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "baseboard/seriesloop.h"
#include "roomload/roomload.h"

namespace vireloft::app {

constexpr int LinkedZones = 2;      // baseboard zones a link can name: the window's 1..2
constexpr int LinkedPositions = 4;  // positions per zone: the window's 1..4
constexpr int LinkedBranches = 3;   // circuit branches: the window's 1..3

struct Emitter {
  enum class Kind { BaseboardPosition, CircuitBranch };
  Kind kind = Kind::BaseboardPosition;
  int zone = 0;      // baseboard zone 1..2; 0 for a branch
  int position = 0;  // loop position 1..4 in the zone; 0 for a branch
  int branch = 0;    // circuit branch 1..3; 0 for a baseboard position

  static Emitter Baseboard(int zone, int position) {
    return {Kind::BaseboardPosition, zone, position, 0};
  }
  static Emitter Branch(int branch) { return {Kind::CircuitBranch, 0, 0, branch}; }
  bool isBaseboard() const { return kind == Kind::BaseboardPosition; }
  bool operator==(const Emitter&) const = default;
};

struct RoomLink {
  std::string room;  // the room's key in the room list ("Room  2   ")
  Emitter emitter;
  bool operator==(const RoomLink&) const = default;
};

struct DesignLinks {
  std::vector<RoomLink> rooms;  // at most one link per room and one per emitter
  // gal, >= 0: the water volume the last "Send Piping to Expansion Tank Sizer" added to the tank
  // sizer's boiler and miscellaneous volume, taken out again by the next one
  double tankVolumeAdded = 0.0;
  bool operator==(const DesignLinks&) const = default;
};

// How many emitters the simulators have: zones 1..zones with positions[z - 1] positions each, and
// branches 1..branches.
struct EmitterCounts {
  int zones = 1;                                    // 1..2
  std::array<int, LinkedZones> positions = {1, 1};  // 1..4 per zone
  int branches = 1;                                 // 1..3
};

EmitterCounts CountsOf(const baseboard::BaseboardSystem& baseboard, int numberOfBranches);
bool Exists(const Emitter& emitter, const EmitterCounts& counts);

// Every emitter that exists: the positions of zone 1, then of zone 2, then the branches.
std::vector<Emitter> EmittersOf(const EmitterCounts& counts);

// The links of `links` that still hold: to a room whose key is in `roomKeys` and an emitter that
// exists. Of two links of one room, or of one emitter, the first holds.
std::vector<RoomLink> HeldLinks(const std::vector<RoomLink>& links,
                                const std::vector<std::string>& roomKeys,
                                const EmitterCounts& counts);

// The keys of the building's rooms, in list order.
std::vector<std::string> RoomKeys(const roomload::RoomLoadState& rooms);
// The room with key `key`; null when the building has none.
const roomload::RoomData* RoomOfKey(const roomload::RoomLoadState& rooms, std::string_view key);

// The link of a room, of an emitter; null when there is none.
const RoomLink* LinkOfRoom(const std::vector<RoomLink>& links, std::string_view roomKey);
const RoomLink* LinkOfEmitter(const std::vector<RoomLink>& links, const Emitter& emitter);

// A room's name as it reads: without the blanks that pad the list form ("Room  1   " -> "Room  1").
std::string ShownRoomName(std::string_view name);

// A baseboard position linked to `room`: `position` with the room's name, load and air
// temperature as the baseboard data dialog would store them, its baseboard type kept.
baseboard::BaseboardRoom LinkedPosition(const baseboard::BaseboardRoom& position,
                                        const roomload::RoomData& room);
// The room air temperature (°F) a branch linked to `room` takes.
float LinkedBranchRoomAir(const roomload::RoomData& room);

}  // namespace vireloft::app
