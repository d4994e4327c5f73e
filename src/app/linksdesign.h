#pragma once
// The links of a design in its file: the key "links" (docs/design-file.md).
//
//   "links": {
//     "rooms": [{"room": "Room  2   ", "baseboardZone": 1, "baseboardPosition": 1},
//               {"room": "Room  4   ", "circuitBranch": 2}],
//     "tankVolumeAdded": 0.52
//   }
//
// A room is named by its key in the room list; zones, positions and branches are counted from 1,
// as the windows show them. A file without the key has no links. Reading keeps each entry as the
// file gives it (an entry naming neither a zone and position nor a branch, or numbers that are not
// whole, name no emitter); CheckLinks then drops, each with a correction, the links to a room the
// design does not have, to an emitter it does not have, and a second link of one room or one
// emitter.

#include <string>
#include <vector>

#include "app/links.h"
#include "design/designreader.h"
#include "roomload/roomload.h"

namespace vireloft::app {

void to_json(design::OrderedJson& json, const DesignLinks& links);
DesignLinks ReadDesignLinks(const design::Value& value, design::Reader& reader);

// The links of `links` that hold for the rooms and emitter counts of the design read; each link
// dropped is reported through `reader`.
std::vector<RoomLink> CheckLinks(const std::vector<RoomLink>& links,
                                 const std::vector<roomload::RoomData>& rooms,
                                 const EmitterCounts& counts, design::Reader& reader);

// "baseboard zone 1, position 2", "circuit branch 3".
std::string EmitterPlace(const Emitter& emitter);

}  // namespace vireloft::app
