#pragma once
// "Send Piping to Expansion Tank Sizer": the water in the simulators' tubes, written into the tank
// sizer's four tube lines.
//
// The runs (SimulatorPiping): the tube of every zone of the Series Baseboard Simulator (zones
// 1..zoneCount, its whole length whatever the piping method); in the Hydronic Circuit Simulator
// the piping of every branch in use, on or off, and, with header piping defined, of every header
// segment in use and the common piping. A segment given as a typed resistance describes no tube
// and sends nothing.
//
// The runs are grouped by tube, each group's volume its length times the tank sizer's gallons
// per foot; the groups of the largest volume go into the four tube lines (equal volumes by tube
// list order), the rest into the boiler and miscellaneous volume. A line takes at most the
// 10000 ft its field accepts; the water of the feet beyond goes to the volume too. Lines left over
// get a length of 0 and keep their tube. The volume the previous sending added is taken out of
// the boiler and miscellaneous volume first (not below 0), so that sending again adds nothing
// twice; the water added is counted to the hundredth of a gallon, as the tank sizer shows its
// tube volumes, and the result is kept within the field's 0..1000 gal.

#include <cstdint>
#include <vector>

#include "baseboard/seriesloop.h"
#include "circuit/circuitstate.h"
#include "expansion/expansiontank.h"

namespace vireloft::app {

struct PipingRun {
  std::int16_t tube = 0;  // tube list index, 0..21
  double length = 0.0;    // ft, >= 0
};

std::vector<PipingRun> SimulatorPiping(const baseboard::BaseboardSystem& baseboard,
                                       const circuit::CircuitState& circuit);

struct TubeGroup {
  std::int16_t tube = 0;  // tube list index, 0..21
  double length = 0.0;    // ft
  double volume = 0.0;    // gal: length × the tank sizer's gallons per foot of the tube
};

// The runs grouped by tube, the largest volume first, equal volumes in tube list order.
std::vector<TubeGroup> GroupByTube(const std::vector<PipingRun>& runs);

struct PipingToTank {
  expansion::TankInputs tank;    // the tank sizer's inputs with the lines and volume written
  std::vector<TubeGroup> lines;  // what went into the tube lines, in line order (up to four)
  std::vector<TubeGroup> extra;  // what went into the boiler and miscellaneous volume
  double volumeAdded = 0.0;      // gal: the water of `extra` to the hundredth, added to that volume
};

PipingToTank SendPipingToTank(const std::vector<PipingRun>& runs, const expansion::TankInputs& tank,
                              double previouslyAdded);

}  // namespace vireloft::app
