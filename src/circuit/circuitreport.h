#pragma once
// Hydronic Circuit Simulator: its section of a design report and of "Copy Results".
//
// Inputs: the circulator, fluid, supply temperature, branch count and the header, valve and
// bypass options (with the bypass valve, threshold and range while it is on), a table of the
// branches (a column per branch: zone valve, heat emitter with its inputs, those of the kinds of
// emitter in use, and the balancing valve setting), and a table of every piping segment: each
// branch, each header segment and the common piping while headers are defined, with its piping
// and the resistance the network uses. Results: system flow, head added, differential pressure,
// the two resistances, the bypass flow while the valve is on, and a table of every branch's flow,
// emitter output, water leaving the emitter, valve Cv and resistance. Every figure is the state's
// own, as the last RecalculateCircuit left it.
//
// For the report alone: the design conditions (circulator, fluid and temperatures, headers,
// bypass), the models' assumptions, and the formulas worked with the circuit's numbers: the
// branches in parallel, the operating point, a branch's flow and an emitter's output.
// CircuitPicture gives what the drawing writes on paper, and the circuit's curves.

#include <array>
#include <string>

#include "circuit/circuitstate.h"
#include "models/pumpcurves.h"
#include "report/reportcontent.h"

namespace vireloft::circuit {

inline constexpr std::string_view CircuitReportTitle = "Hydronic Circuit Simulator";

report::Section CircuitReport(const CircuitState& state, const CircuitInputs& inputs);

// What the drawing of the circuit shows on paper.
struct CircuitPaper {
  int branches = 1;                                        // 1..MaximumBranches
  std::array<bool, MaximumBranches> on{true, true, true};  // zone valves open
  std::array<EmitterType, MaximumBranches> emitters{};
  bool headers = false;
  bool bypass = false;
  bool valves = false;

  std::string circulator;  // its list text
  std::string supply;      // "Water at 180 °F"
  std::string operating;   // "7.34 gpm at 8.99 ft, 3.79 psi"
  struct Branch {
    std::string zone;        // "On", "Off"
    std::string resistance;  // "r = 0.2751"
    std::string flow;        // "7.34 gpm"
    std::string output;      // "2,291 Btu/hr"; empty without an emitter
    std::string cv;          // "Cv 1.234"; empty without a valve
    std::string header;      // "r = 0.2751" of its header segment; empty without headers
  };
  std::array<Branch, MaximumBranches> branch;
  std::string common;      // "r = 0.2751" of the common piping; empty without headers
  std::string bypassFlow;  // "0.52 gpm"; empty with the bypass off
};

CircuitPaper CircuitPicture(const CircuitState& state, const CircuitInputs& inputs);

}  // namespace vireloft::circuit
