#pragma once
// The Fluid Properties Calculator window: a fluid and a temperature in, four properties out.
// A validated temperature, a new fluid selection and leaving the fluid list recalculate.

#include <cstdint>

#include "fluids/fluidscontrols.h"
#include "fluids/fluidstexts.h"
#include "shell/modulewindow.h"

namespace vireloft::fluids {

struct FluidsInputs {
  std::int16_t fluid = 0;     // fluid index, 0..8
  float temperature = 80.0f;  // °F, 32..250
};

class FluidsWindow : public shell::ModuleWindow {
  Q_OBJECT

 public:
  explicit FluidsWindow(shell::Shell& shell);

  // Reads the temperature and the fluid and writes the four results.
  void ShowFluidProperties();

 private:
  FluidsInputs readInputs() const;
  void writeTexts(const FluidsTexts& texts);

  FluidsControls c_;
};

}  // namespace vireloft::fluids
