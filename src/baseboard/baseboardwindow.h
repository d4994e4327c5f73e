#pragma once
// The Series Baseboard Simulator window: the schematic of the displayed zone with its inputs and
// results on it, the system-wide inputs (zones, supply temperature, fluid, heating effect factor),
// the zone piping and baseboard data dialogs, and the four warning panels.
//
// Every accepted input runs RecalcAndRedraw once: read the supply, calculate the displayed zone,
// make its texts, write them. Each zone keeps its own rooms, piping and circulator; the circulator
// list shows the displayed zone's choice. While a dialog is open the window is disabled; whatever
// closes the dialog enables it again. VIEW shows the zone's pump and system curves in a window of
// their own, fed by each recalculation while it is shown.

#include "baseboard/baseboardcontrols.h"
#include "baseboard/baseboarddesign.h"
#include "baseboard/baseboardtexts.h"
#include "baseboard/seriesloop.h"
#include "shell/modulewindow.h"

namespace vireloft::shell {
class CurvesWindow;
}

namespace vireloft::baseboard {

class BaseboardDataDialog;
class BaseboardSchematic;
class PipingDataDialog;

class BaseboardWindow : public shell::ModuleWindow {
  Q_OBJECT

 public:
  explicit BaseboardWindow(shell::Shell& shell);

  const BaseboardSystem& system() const { return system_; }
  // The supply and the results of the last RecalcAndRedraw: what the window shows.
  const LoopSupply& supply() const { return supply_; }
  const ZoneResults& results() const { return results_; }
  BaseboardSchematic* schematic() const { return c_.schematic; }
  PipingDataDialog* pipingDialog() const { return piping_; }
  BaseboardDataDialog* dataDialog() const { return data_; }
  shell::CurvesWindow* curvesWindow() const { return curves_; }

  // Reads the supply, calculates the displayed zone and shows its results and warnings.
  void RecalcAndRedraw();
  // How often RecalcAndRedraw has run (every input event runs it once).
  int recalculations() const { return recalculations_; }

  // The design the window holds: the system's set-up and the supply.
  BaseboardDesign design() const { return BaseboardDesignOf(system_, readSupply()); }
  // Shows a design: the system-wide inputs, the displayed zone with its circulator and the
  // heating effect factor setting, then the displayed zone's results.
  void applyDesign(const BaseboardDesign& design);
  // Puts back a system the window held before, shown with the design it had then (applyDesign):
  // its results and the warnings a recalculation keeps are those of that time.
  void restoreState(const BaseboardSystem& held);

  // The room at loop position `position` (1..MaxBaseboards) of zone `zone` (1..MaxZones), as if
  // it had been typed in the baseboard data dialog and accepted: stored, its name shown above
  // its baseboard when the zone is displayed, then one RecalcAndRedraw. No roomTyped follows.
  void enterRoom(int zone, int position, const BaseboardRoom& room);

 signals:
  // The baseboard data dialog was accepted for loop position `position` of the displayed zone
  // `zone` with another design load or room air temperature than the position held; emitted
  // after the room is stored, before the window recalculates.
  void roomTyped(int zone, int position);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void connectInputs();
  void connectDialogs();
  BaseboardZone& displayedZone();
  LoopSupply readSupply() const;
  void writeTexts(const ZoneDisplayTexts& texts);

  void testzones();
  void testzonenumber();
  void testnumberofbb();
  void stepDisplayedZone(int step);
  // The circulator list selects the displayed zone's own circulator, without recalculating.
  void showZoneCirculator();
  void setHeatingEffect(bool use);

  void openPiping();
  void openBaseboardData(int k);
  void acceptPiping(const BaseboardZone& edited);
  void acceptRoom(int k, const BaseboardRoom& room);
  // The curves of the last recalculation go to the curves window.
  void showCurves();

  BaseboardSystem system_;
  LoopSupply supply_;
  ZoneResults results_;
  BaseboardControls c_;
  PipingDataDialog* piping_ = nullptr;
  BaseboardDataDialog* data_ = nullptr;
  int recalculations_ = 0;
  shell::CurvesWindow* curves_ = nullptr;
};

}  // namespace vireloft::baseboard
