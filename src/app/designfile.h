#pragma once
// Design files: every input of the five tools in one JSON file, so that a design can be saved,
// opened again and worked on across days. The results are not stored; opening a design computes
// them again.
//
//   {
//     "format": "vireloft-design",
//     "version": 1,
//     "roomLoad": {...}, "baseboard": {...}, "circuit": {...}, "expansion": {...}, "fluids": {...},
//     "links": {...}, "season": {...}
//   }
//
// docs/design-file.md describes every key; docs/example.vireloft is a complete example.
//
// Writing puts every input of every tool into the file. Reading checks the file is a design
// (JSON, the format name, a version this program reads, every value of the kind its key needs)
// and refuses it with a message naming the reason otherwise. A design is then opened as if the
// user had typed it: each value runs through the rule of its field, and whatever the rules change
// (a value beyond its limits, a name too long, a list entry that does not exist, more rooms than
// the room list holds) is listed as a correction. A tool missing from the file, or a key missing
// from a tool, keeps its start value. The reader never trusts the file's size or shape: a file
// larger than MaximumDesignFileSize, or nested deeper than MaximumDesignNesting, is refused
// before it is parsed, and every number read is finite.
//
// A window applies its tool's part with the tool's own functions (RoomLoadStateOf,
// CircuitStateOf, or the record itself where the window reads its controls) and recalculates.
// The links from rooms to emitters ("links", app/linksdesign.h) are read after the tools and
// checked against them: a link to a room or an emitter the design does not have is dropped with a
// correction. A file without them (written before they existed) opens without links.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/heatingseason.h"
#include "app/links.h"
#include "baseboard/baseboarddesign.h"
#include "circuit/circuitdesign.h"
#include "design/designreader.h"
#include "expansion/expansiondesign.h"
#include "fluids/fluidsdesign.h"
#include "roomload/roomloaddesign.h"

namespace vireloft::app {

inline constexpr std::string_view DesignFormatName = "vireloft-design";
inline constexpr int DesignFormatVersion = 1;
inline constexpr std::size_t MaximumDesignFileSize = 1024 * 1024;  // bytes; a design takes ~10 kB
inline constexpr int MaximumDesignNesting = 32;  // objects and lists within each other; a design: 7
inline constexpr std::string_view DesignFileSuffix = ".vireloft";

// Every input of the five tools. A default Design is the program's start.
struct Design {
  roomload::RoomLoadDesign roomLoad = roomload::DefaultRoomLoadDesign();
  baseboard::BaseboardDesign baseboard;
  circuit::CircuitDesign circuit;
  expansion::ExpansionDesign expansion;
  fluids::FluidsDesign fluids;
  DesignLinks links;      // rooms linked to the emitters serving them
  SeasonSettings season;  // the Heating Season window's balance point and minimum supply
};

struct DesignReading {
  std::optional<Design> design;                 // empty when the file was refused
  std::string error;                            // why it was refused; empty when read
  std::vector<design::Correction> corrections;  // what opening the design changed, in reading order
};

// Reads a design file's text. Never throws; a refused file gives no design and no corrections.
DesignReading ReadDesign(std::string_view text);

// The design file's text: UTF-8 JSON, indented, ending with a line break.
std::string WriteDesign(const Design& design);

}  // namespace vireloft::app
