#pragma once
// The Expansion Tank Sizer window: pressures, temperatures, the fluid and the system's tube lines
// in; system volume, minimum tank size, antifreeze volume and tank pre-charge out. Every
// validated entry, every focus gain of a field, every new list selection and the zero button
// recalculate.

#include "expansion/expansioncontrols.h"
#include "expansion/expansiondesign.h"
#include "expansion/expansiontank.h"
#include "expansion/expansiontexts.h"
#include "shell/modulewindow.h"

namespace vireloft::expansion {

class ExpansionTankWindow : public shell::ModuleWindow {
  Q_OBJECT

 public:
  explicit ExpansionTankWindow(shell::Shell& shell);

  // Reads every input, computes and writes every result and the warning.
  void ExpansionRecalculate();

  // The inputs of the last recalculation: what the window's results are for.
  const TankInputs& inputs() const { return inputs_; }
  TankIllustration* picture() const { return c_.picture; }

  // "Set Alll Tubingl Lengths to Zero".
  void zeroTubeLengths();

  // The design the window holds: its inputs.
  ExpansionDesign design() const { return readInputs(); }
  // Shows a design's inputs in the fields and lists, then recalculates.
  void applyDesign(const ExpansionDesign& design);

 private:
  TankInputs readInputs() const;
  void writeTexts(const ExpansionTexts& texts, bool pressureWarning);

  ExpansionControls c_;
  TankInputs inputs_;
};

}  // namespace vireloft::expansion
