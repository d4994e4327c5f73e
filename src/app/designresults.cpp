/*
 * Builds the five tools' states from a design and turns them into result lists. SolveDesign copies
 * each part of the design into a DesignStates and runs the tools' calculations on those copies.
 * ResultLists reads only the states, so it serves states from SolveDesign and from the windows
 * alike.
 */
#include "app/designresults.h"

#include "baseboard/baseboardresults.h"
#include "circuit/circuit.h"
#include "circuit/circuitresults.h"
#include "expansion/expansionresults.h"
#include "fluids/fluidsresults.h"
#include "roomload/roomloadresults.h"

namespace vireloft::app {

DesignStates SolveDesign(const Design& design) {
  DesignStates states;
  states.roomLoad = roomload::RoomLoadStateOf(design.roomLoad);
  states.addBasementLoad = design.roomLoad.AddBasementLoad;
  states.baseboard = design.baseboard.system;
  states.supply = design.baseboard.supply;
  states.zone = baseboard::RecalculateDisplayedZone(states.baseboard, states.supply);
  states.circuit = circuit::CircuitStateOf(design.circuit);
  states.circuitInputs = design.circuit.inputs;
  states.showResistance = design.circuit.showResistance;
  states.showTemperatures = design.circuit.showTemperatures;
  // This runs on states.circuit after circuitInputs is copied, so the solved circuit matches the
  // inputs ResultLists later passes beside it.
  circuit::RecalculateCircuit(states.circuit, states.circuitInputs);
  states.expansion = design.expansion;
  states.fluids = design.fluids;
  return states;
}

std::vector<report::ToolResults> ResultLists(const DesignStates& states) {
  return {roomload::RoomLoadResults(states.roomLoad, states.addBasementLoad),
          baseboard::BaseboardResults(states.baseboard, states.supply, states.zone),
          circuit::CircuitResults(states.circuit, states.circuitInputs, states.showResistance,
                                  states.showTemperatures),
          expansion::ExpansionResults(states.expansion), fluids::FluidsResults(states.fluids)};
}

}  // namespace vireloft::app
