#pragma once
// The results of a design without its windows: what the five tools hold once the design is
// opened in them, and their result lists (report/resultlist.h).
//
// SolveDesign computes each tool's state from its part of the design with the tools' own
// functions, as opening the design in the windows computes it: every room of the building
// calculated, the displayed baseboard zone calculated, the circuit's tube segments computed for
// the design's fluid and the circuit solved, the tank and the fluid calculated. ResultLists makes
// the tools' result lists of such states, whether they come from SolveDesign or from the windows
// themselves (ProgramDesign::shownStates), so that a design file and the windows read alike.
// Both are Qt-free:
//
//   const DesignReading file = ReadDesign(text);
//   for (const report::ToolResults& tool : ResultLists(SolveDesign(*file.design))) ...
//
// The lists hold no warnings: the windows show those (app/windowresults.h).

#include <vector>

#include "app/designfile.h"
#include "baseboard/seriesloop.h"
#include "circuit/circuitstate.h"
#include "expansion/expansiontank.h"
#include "fluids/fluids.h"
#include "report/resultlist.h"
#include "roomload/roomload.h"

namespace vireloft::app {

// What the five windows hold for a design, results included.
struct DesignStates {
  roomload::RoomLoadState roomLoad;  // every room calculated, the shown one last
  bool addBasementLoad = false;      // "Add load from Basement program"
  baseboard::BaseboardSystem baseboard;
  baseboard::LoopSupply supply;
  baseboard::ZoneResults zone;  // of the displayed zone
  circuit::CircuitState circuit;
  circuit::CircuitInputs circuitInputs;
  bool showResistance = false;    // "Show Resistance Of Each"
  bool showTemperatures = false;  // "Show Temperatures"
  expansion::TankInputs expansion;
  fluids::FluidsInputs fluids;
};

// The states opening `design` gives the windows.
DesignStates SolveDesign(const Design& design);

// The result lists of the five tools, in the tools' order.
std::vector<report::ToolResults> ResultLists(const DesignStates& states);

}  // namespace vireloft::app
