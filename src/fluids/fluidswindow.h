#pragma once
// The Fluid Properties Calculator window: a fluid and a temperature in, four properties out.

#include <array>
#include <cstdint>

#include "shell/modulewindow.h"

class QLineEdit;

namespace vireloft::shell {
class NumericField;
class SelectionList;
}  // namespace vireloft::shell

namespace vireloft::fluids {

class FluidsWindow : public shell::ModuleWindow {
  Q_OBJECT

 public:
  explicit FluidsWindow(shell::Shell& shell);

  // Reads the temperature and the fluid and writes the four results.
  void ShowFluidProperties();

 private:
  void buildControls();

  shell::SelectionList* fluidCombo_ = nullptr;
  shell::NumericField* temperature_ = nullptr;
  std::array<QLineEdit*, 4> results_{};
  std::int16_t rememberedFluid_ = 0;
};

}  // namespace vireloft::fluids
