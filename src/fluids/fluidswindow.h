#pragma once
// The Fluid Properties Calculator window: a fluid and a temperature in, four properties out.
// A validated temperature, a new fluid selection and leaving the fluid list recalculate.

#include "fluids/fluids.h"
#include "fluids/fluidscontrols.h"
#include "fluids/fluidsdesign.h"
#include "fluids/fluidstexts.h"
#include "shell/modulewindow.h"

namespace vireloft::fluids {

class FluidsWindow : public shell::ModuleWindow {
  Q_OBJECT

 public:
  explicit FluidsWindow(shell::Shell& shell);

  // Reads the temperature and the fluid and writes the four results.
  void ShowFluidProperties();
  // The inputs of the last calculation: what the window's results are for.
  const FluidsInputs& inputs() const { return inputs_; }

  // The design the window holds: the fluid and the temperature.
  FluidsDesign design() const { return readInputs(); }
  // Shows a design's fluid and temperature, then its properties.
  void applyDesign(const FluidsDesign& design);

 private:
  FluidsInputs readInputs() const;
  void writeTexts(const FluidsTexts& texts);

  FluidsControls c_;
  FluidsInputs inputs_;
};

}  // namespace vireloft::fluids
