/*
 * Ties the window's controls to the calculation. Every input change runs ExpansionRecalculate,
 * which reads all controls into TankInputs, computes, writes the boxes and the warning, and emits
 * designChanged. inputs_ keeps the last inputs, so callers see which inputs the shown results
 * belong to. applyDesign and zeroTubeLengths write with signals held back, then recalculate once.
 */
#include "expansion/expansionwindow.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <vector>

#include "expansion/tankillustration.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"
#include "text/numbertext.h"

namespace vireloft::expansion {

using shell::qs;

ExpansionTankWindow::ExpansionTankWindow(shell::Shell& shell)
    : ModuleWindow(shell::ModuleId::Expansion, shell), c_(buildExpansionControls(moduleArea())) {
  std::vector<shell::NumericField*> fields = {c_.staticPressure,  c_.distanceTop,
                                              c_.relief,          c_.temperatures[0],
                                              c_.temperatures[1], c_.boilerVolume};
  fields.insert(fields.end(), c_.lengths.begin(), c_.lengths.end());
  for (shell::NumericField* field : fields) {
    connect(field, &shell::NumericField::committed, this,
            &ExpansionTankWindow::ExpansionRecalculate);
    connect(field, &shell::NumericField::focusGained, this,
            &ExpansionTankWindow::ExpansionRecalculate);
  }
  for (shell::SelectionList* list : c_.tubes)
    connect(list, &QComboBox::currentIndexChanged, this,
            &ExpansionTankWindow::ExpansionRecalculate);
  connect(c_.fluid, &QComboBox::currentIndexChanged, this,
          &ExpansionTankWindow::ExpansionRecalculate);
  connect(c_.zeroLengths, &QPushButton::clicked, this, &ExpansionTankWindow::zeroTubeLengths);
  // Runs once at construction, so the boxes, the warning and inputs_ hold values before any edit.
  ExpansionRecalculate();
}

TankInputs ExpansionTankWindow::readInputs() const {
  TankInputs in;
  for (int i = 0; i < TubeLines; ++i) {
    in.tubeLength[i] = c_.lengths[i]->value();
    // The selection is narrowed to int16. ExpansionCalculate counts a tube index outside its table
    // as no volume.
    in.tube[i] = static_cast<std::int16_t>(c_.tubes[i]->selected());
  }
  in.miscVolume = c_.boilerVolume->value();
  in.staticPressure = c_.staticPressure->value();
  in.heightAboveTank = c_.distanceTop->value();
  in.reliefSetting = c_.relief->value();
  in.maximumTemperature = static_cast<float>(c_.temperatures[0]->value());
  in.fillTemperature = static_cast<float>(c_.temperatures[1]->value());
  in.fluid = static_cast<std::int16_t>(c_.fluid->selected());
  return in;
}

void ExpansionTankWindow::ExpansionRecalculate() {
  // inputs_ is replaced before computing, so it matches the results written just after.
  inputs_ = readInputs();
  const TankResults results = ExpansionCalculate(inputs_);
  writeTexts(MakeExpansionTexts(results), results.pressureWarning);
  // Emitted on every recalculation, including those from a focus gain that changed nothing.
  emit designChanged();
}

void ExpansionTankWindow::applyDesign(const ExpansionDesign& design) {
  const auto write = [](shell::NumericField* field, const std::string& text) {
    // writeQuietly and the signal blocker stop each write from starting a recalculation on a
    // half-applied design. The single call at the end covers every write.
    field->writeQuietly(qs(text));
  };
  const auto select = [](shell::SelectionList* list, int index) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
  };
  for (std::size_t i = 0; i < TubeLines; ++i) {
    write(c_.lengths[i], text::canonicalText(design.tubeLength[i]));
    select(c_.tubes[i], design.tube[i]);
  }
  write(c_.boilerVolume, text::canonicalText(design.miscVolume));
  write(c_.staticPressure, text::canonicalText(design.staticPressure));
  write(c_.distanceTop, text::canonicalText(design.heightAboveTank));
  write(c_.relief, text::canonicalText(design.reliefSetting));
  // The float temperatures go through shortestText and the doubles through canonicalText, as the
  // result list shows them.
  write(c_.temperatures[0], text::shortestText(design.maximumTemperature));
  write(c_.temperatures[1], text::shortestText(design.fillTemperature));
  select(c_.fluid, design.fluid);
  ExpansionRecalculate();
}

void ExpansionTankWindow::writeTexts(const ExpansionTexts& texts, bool pressureWarning) {
  for (int i = 0; i < TubeLines; ++i) c_.tubeVolumes[i]->setResult(qs(texts.tubeVolumes[i]));
  // The four result boxes take their texts in ResultBox order.
  for (int i = 0; i < 4; ++i) c_.results[i]->setResult(qs(texts.results[i]));
  c_.warning->setVisible(pressureWarning);
  c_.picture->setPressureWarning(pressureWarning);
}

void ExpansionTankWindow::zeroTubeLengths() {
  // Written quietly, so one recalculation follows all the lengths rather than one per field.
  for (shell::NumericField* field : c_.lengths) field->writeQuietly(QStringLiteral("0"));
  ExpansionRecalculate();
}

}  // namespace vireloft::expansion
