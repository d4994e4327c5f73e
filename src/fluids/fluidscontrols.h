#pragma once
// The controls of the Fluid Properties Calculator window, built and laid out in one place.

#include <array>

class QWidget;

namespace vireloft::shell {
class NumericField;
class SelectionList;
namespace kit {
class ResultBox;
}
}  // namespace vireloft::shell

namespace vireloft::fluids {

struct FluidsControls {
  shell::SelectionList* fluid = nullptr;            // FluidCombo
  shell::NumericField* temperature = nullptr;       // SYSTEMP(1)
  std::array<shell::kit::ResultBox*, 4> results{};  // TextResults(0..3)
};

// Builds every control of the window inside `area`, with its name, caption and design text.
FluidsControls buildFluidsControls(QWidget* area);

}  // namespace vireloft::fluids
