/*
 * Runs the Fluid Properties Calculator window. The constructor builds the controls, connects the
 * recalculation triggers and calculates once. ShowFluidProperties reads both inputs, keeps them as
 * inputs_, writes the four result boxes and emits designChanged. applyDesign sets both controls
 * without triggering a recalculation, then recalculates once.
 */
#include "fluids/fluidswindow.h"

#include <QSignalBlocker>

#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"
#include "text/numbertext.h"

namespace vireloft::fluids {

using shell::qs;

FluidsWindow::FluidsWindow(shell::Shell& shell)
    : ModuleWindow(shell::ModuleId::Fluids, shell), c_(buildFluidsControls(moduleArea())) {
  connect(c_.temperature, &shell::NumericField::committed, this,
          &FluidsWindow::ShowFluidProperties);
  connect(c_.fluid, &QComboBox::currentIndexChanged, this, &FluidsWindow::ShowFluidProperties);
  // Leaving the fluid list recalculates even when the selection has not changed, and so emits
  // designChanged again.
  connect(c_.fluid, &shell::SelectionList::focusLost, this, &FluidsWindow::ShowFluidProperties);
  // The results show the default inputs before any edit.
  ShowFluidProperties();
}

FluidsInputs FluidsWindow::readInputs() const {
  return {static_cast<std::int16_t>(c_.fluid->selected()),
          static_cast<float>(c_.temperature->value())};
}

void FluidsWindow::ShowFluidProperties() {
  // inputs_ records the inputs the results were computed from; design() reads the controls again
  // instead.
  inputs_ = readInputs();
  writeTexts(MakeFluidsTexts(FluidsCalculate(inputs_)));
  emit designChanged();
}

void FluidsWindow::applyDesign(const FluidsDesign& design) {
  {
    // The blocker stops the index change from recalculating while the field still shows the
    // previous design's temperature.
    const QSignalBlocker quiet(c_.fluid);
    c_.fluid->setCurrentIndex(design.fluid);
  }
  c_.temperature->writeQuietly(qs(text::shortestText(design.temperature)));
  // One recalculation after both controls hold the new design.
  ShowFluidProperties();
}

void FluidsWindow::writeTexts(const FluidsTexts& texts) {
  c_.results[0]->setResult(qs(texts.density));
  c_.results[1]->setResult(qs(texts.viscosity));
  c_.results[2]->setResult(qs(texts.specificHeat));
  c_.results[3]->setResult(qs(texts.alpha));
}

}  // namespace vireloft::fluids
