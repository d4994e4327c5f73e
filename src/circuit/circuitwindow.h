#pragma once
// The Hydronic Circuit Simulator window: the circulator, the fluid, the supply temperature, the
// number of branches and the header, valve and bypass options in; the system flow, head,
// differential pressure, branch flows, emitter outputs, resistances, valve Cv values and the
// high-flow note out, on a drawing of the circuit.
//
// Every accepted input runs one recalculation: the supply temperature and the fluid first
// recompute every segment described by tubes and fittings; a new bypass valve first pulls the
// threshold into its range. The piping dialog edits one segment at a time; the window is
// disabled while it is open. VIEW shows the pump and system curves in a window of their own, fed
// by each recalculation while it is shown; shows the temperatures on the drawing ("Show
// Temperatures", off at start); and opens the Design Checks, also fed while shown. With the
// balancing valves shown, each shows its setting above its slider, and VIEW's "Balance to Flows…"
// sets them for target flows. The new views take what the recalculation found; none solves again.

#include "circuit/circuitcontrols.h"
#include "circuit/circuitdesign.h"
#include "circuit/circuitstate.h"
#include "circuit/circuittexts.h"
#include "circuit/pipingentry.h"
#include "shell/modulewindow.h"

namespace vireloft::shell {
class CurvesWindow;
}

namespace vireloft::circuit {

class BalanceDialog;
class ChecksWindow;
class CircuitDrawing;
class PipingDialog;
struct Balance;

class CircuitWindow : public shell::ModuleWindow {
  Q_OBJECT

 public:
  explicit CircuitWindow(shell::Shell& shell);
  ~CircuitWindow() override;

  const CircuitState& state() const { return state_; }
  // The control values of the last recalculation: what the window's results are for.
  const CircuitInputs& inputs() const { return inputs_; }
  CircuitDrawing* drawing() const { return c_.drawing; }

  // Reads the inputs, calculates, and shows the drawing, every result and the high-flow note.
  void RecalculateCircuit();
  // The supply temperature or the fluid changed: every tubes-and-fittings segment first.
  void RecomputeAndRecalculate();
  // numberOfBranches from the branch count field (clamped by its rule), then the recalculation.
  void CheckBranchCount();
  // Opens the piping dialog for a branch, a header segment or (header index 12) the common piping.
  void OpenPipingDialog(SegmentKind kind, int index);

  PipingDialog* pipingDialog() const { return dialog_; }
  shell::CurvesWindow* curvesWindow() const { return curves_; }
  ChecksWindow* checksWindow() const { return checks_; }
  BalanceDialog* balanceDialog() const { return balance_; }

  // "Balance to Flows…": opens the dialog of target flows (with the valves shown).
  void OpenBalanceDialog();

  // The design the window holds: its set-up, its control values and the resistance labels
  // setting.
  CircuitDesign design() const;
  // Opens a design: the state it gives (segment resistances computed for its fluid), the
  // controls, sliders and options set to it, then one recalculation.
  void applyDesign(const CircuitDesign& design);
  // Puts back a state the window held before, shown with the design it had then (applyDesign):
  // its segment resistances and resistance labels as they were, then one recalculation.
  void restoreState(const CircuitState& held);

  // The room air temperature (°F) of the emitter of branch `branch` (0..BranchPositions - 1),
  // set from outside the piping dialog: stored, then one recalculation. Nothing else of the
  // branch changes. No branchRoomAirTyped follows.
  void setBranchRoomAir(int branch, float roomAir);

 signals:
  // One recalculation ran (once per accepted input).
  void recalculated();
  // The piping dialog was accepted for branch `branch` with another room air temperature than
  // its emitter held; emitted after the emitter is stored, before the recalculation.
  void branchRoomAirTyped(int branch);

 private:
  void connectInputs();
  void connectOptions();
  void connectBranches();
  void selectBypassValve();
  void showValves(bool shown);
  void showResistances(bool shown);
  void acceptPiping(const PipingEntry& piping, const EmitterEntry& emitter);
  CircuitInputs readInputs() const;
  void refreshDrawing();
  void writeTexts(const CircuitTexts& texts);
  // The curves of the last recalculation go to the curves window.
  void showCurves();
  // The checks of the last recalculation go to the checks window.
  void showChecks();
  void showTemperatures(bool shown);
  void writeTemperatures();
  void applyBalance(const Balance& balance);
  // Each slider at the step nearest its valve's resistance, without moving the valve.
  void placeSliders();

  CircuitControls c_;
  CircuitState state_;
  CircuitInputs inputs_;
  PipingDialog* dialog_ = nullptr;
  shell::CurvesWindow* curves_ = nullptr;
  ChecksWindow* checks_ = nullptr;
  BalanceDialog* balance_ = nullptr;
};

}  // namespace vireloft::circuit
