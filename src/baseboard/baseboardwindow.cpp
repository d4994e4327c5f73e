/*
 * Holds the simulator's whole model in system_ and keeps the controls in step with it. Each input
 * handler first changes system_ or a control, then calls RecalcAndRedraw. That call stores the
 * circulator choice, reads the supply, calculates the displayed zone and writes its texts. The
 * program writes fields through writeField or quietly, so writing a value never counts as a new
 * input. The circulator and fluid lists are set under a QSignalBlocker for the same reason. The
 * dialogs edit copies and hand them back through accepted signals, which store them and
 * recalculate.
 */
#include "baseboard/baseboardwindow.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "baseboard/baseboardcurves.h"
#include "baseboard/baseboarddatadialog.h"
#include "baseboard/baseboardfields.h"
#include "baseboard/baseboardschematic.h"
#include "baseboard/pipingdatadialog.h"
#include "baseboard/updownspinner.h"
#include "shell/kit/curveswindow.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"
#include "shell/shell.h"
#include "text/numbertext.h"

namespace vireloft::baseboard {

using shell::qs;

namespace {

// Writes a text the program puts in a field, without validating or recalculating; a field whose
// committed text it already is is left as it is, with an entry the user may be typing in it.
void writeField(shell::NumericField* field, const QString& text) {
  if (field->committedText() != text) field->writeQuietly(text);
}

QString wholeText(int value) { return qs(text::canonicalText(value)); }

}  // namespace

BaseboardWindow::BaseboardWindow(shell::Shell& shell)
    : ModuleWindow(shell::ModuleId::Baseboard, shell),
      c_(buildBaseboardControls(moduleArea(), addMenu(QStringLiteral("SETTINGS")),
                                [this] { return system_.zoneCount; })) {
  setHighFlowNote(c_.highFlow);
  // One zone of one baseboard to start with; every outlet shows the supply temperature until
  // its baseboard is calculated.
  writeField(c_.zones, wholeText(system_.zoneCount));
  writeField(c_.zoneNumber, wholeText(system_.displayedZone));
  writeField(c_.rooms, wholeText(displayedZone().baseboardCount));
  for (shell::kit::ResultLabel* outlet : c_.outletTemperatures)
    outlet->setResult(c_.supply->text() + qs(DropUnitShown));
  // The dialogs must exist before connectDialogs connects to them.
  piping_ = new PipingDataDialog(this);
  data_ = new BaseboardDataDialog(this);
  curves_ = new shell::CurvesWindow(
      this, QStringLiteral("BaseboardCurves"),
      QStringLiteral("Pump and System Curves - Series Baseboard Simulator"));
  viewMenu()->addAction(curves_->showAction());
  connect(curves_, &shell::CurvesWindow::wanted, this, &BaseboardWindow::showCurves);
  connectInputs();
  connectDialogs();
  // The first recalculation fills every result label and warning from the starting system.
  RecalcAndRedraw();
}

void BaseboardWindow::connectInputs() {
  connect(c_.zones, &shell::NumericField::committed, this, &BaseboardWindow::testzones);
  connect(c_.zoneNumber, &shell::NumericField::committed, this, &BaseboardWindow::testzonenumber);
  connect(c_.zoneSpinner, &UpDownSpinner::stepped, this, &BaseboardWindow::stepDisplayedZone);
  connect(c_.rooms, &shell::NumericField::committed, this, &BaseboardWindow::testnumberofbb);
  connect(c_.supply, &shell::NumericField::committed, this, &BaseboardWindow::RecalcAndRedraw);
  // A new selection counts at once; the focus alone changes nothing.
  connect(c_.circulator, &QComboBox::currentIndexChanged, this, &BaseboardWindow::RecalcAndRedraw);
  connect(c_.fluid, &QComboBox::currentIndexChanged, this, &BaseboardWindow::RecalcAndRedraw);
  connect(c_.useHeatingEffect, &QAction::triggered, this, [this] { setHeatingEffect(true); });
  connect(c_.noHeatingEffect, &QAction::triggered, this, [this] { setHeatingEffect(false); });
  connect(c_.piping, &QPushButton::clicked, this, &BaseboardWindow::openPiping);
  // Each button captures its own 0-based loop position k.
  for (int k = 0; k < MaxBaseboards; ++k)
    connect(c_.dataButtons[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { openBaseboardData(k); });
}

void BaseboardWindow::connectDialogs() {
  connect(piping_, &PipingDataDialog::accepted, this, &BaseboardWindow::acceptPiping);
  connect(data_, &BaseboardDataDialog::accepted, this, &BaseboardWindow::acceptRoom);
}

BaseboardZone& BaseboardWindow::displayedZone() {
  // The zone number is 1-based: it is clamped to 1..MaxZones, then 1 is taken off, so a
  // displayedZone of 0 still gives zones[0].
  return system_
      .zones[static_cast<std::size_t>(std::clamp<int>(system_.displayedZone, 1, MaxZones) - 1)];
}

LoopSupply BaseboardWindow::readSupply() const {
  LoopSupply supply;
  supply.temperature = static_cast<float>(c_.supply->value());
  supply.fluidIndex = static_cast<std::int16_t>(c_.fluid->selected());
  return supply;
}

void BaseboardWindow::RecalcAndRedraw() {
  ++recalculations_;
  // The list's current selection is written into the displayed zone on every recalculation.
  // Handlers that change the displayed zone therefore call showZoneCirculator first; otherwise the
  // previous zone's selection would overwrite the new zone's own circulator.
  displayedZone().circulatorIndex = static_cast<std::int16_t>(c_.circulator->selected());
  supply_ = readSupply();
  results_ = RecalculateDisplayedZone(system_, supply_);
  writeTexts(MakeZoneDisplayTexts(system_, results_));
  shell().UpdateHighFlowWarning(shell::ModuleId::Baseboard, system_.warnings.highFlow);
  // The curves are refreshed only while their window is shown; when it is opened, its wanted
  // signal calls showCurves.
  if (curves_->isVisible()) showCurves();
  emit designChanged();
}

void BaseboardWindow::showCurves() {
  curves_->setCurves(ZoneCurves(displayedZone(), supply_, results_, system_.displayedZone));
}

void BaseboardWindow::applyDesign(const BaseboardDesign& design) {
  system_ = design.system;
  // The supply text and the fluid list are set without triggering RecalcAndRedraw, so the design
  // is applied in full before the single recalculation at the end.
  writeField(c_.supply, qs(text::shortestText(design.supply.temperature)));
  {
    const QSignalBlocker quiet(c_.fluid);
    c_.fluid->setCurrentIndex(design.supply.fluidIndex);
  }
  writeField(c_.zones, wholeText(system_.zoneCount));
  writeField(c_.zoneNumber, wholeText(system_.displayedZone));
  writeField(c_.rooms, wholeText(displayedZone().baseboardCount));
  showZoneCirculator();
  // The items act when triggered; marking one (its group clears the other) is not an input.
  (system_.useHeatingEffectFactor ? c_.useHeatingEffect : c_.noHeatingEffect)->setChecked(true);
  RecalcAndRedraw();
}

void BaseboardWindow::restoreState(const BaseboardSystem& held) {
  // Only the model is replaced here; the supply is still read from the fields as they stand.
  system_ = held;
  RecalcAndRedraw();
}

void BaseboardWindow::writeTexts(const ZoneDisplayTexts& texts) {
  const int n = static_cast<int>(texts.baseboards.size());
  // n is the count after MakeZoneDisplayTexts clamped it, so the rooms field always shows the
  // count actually calculated.
  writeField(c_.rooms, wholeText(n));
  c_.schematic->setBaseboardCount(n);
  c_.pipeSize->setResult(qs(texts.tube));
  for (int k = 0; k < MaxBaseboards; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const bool used = k < n;
    // Unused positions keep their old texts; they are only hidden.
    if (used) {
      c_.roomNames[i]->setResult(qs(texts.baseboards[i].roomName));
      c_.lengths[i]->setResult(qs(texts.baseboards[i].length));
      c_.outletTemperatures[i]->setResult(qs(texts.baseboards[i].outletTemperature));
    }
    for (QWidget* control :
         {static_cast<QWidget*>(c_.dataButtons[i]), static_cast<QWidget*>(c_.roomNames[i]),
          static_cast<QWidget*>(c_.lengths[i]), static_cast<QWidget*>(c_.outletTemperatures[i])})
      control->setVisible(used);
  }
  c_.flow->setResult(qs(texts.flow));
  c_.totalLength->setResult(qs(texts.totalLength));
  c_.temperatureDrop->setResult(qs(texts.temperatureDrop));
  c_.circuitLoad->setResult(qs(texts.circuitLoad));
  c_.systemLoad->setResult(qs(texts.systemLoad));

  const BaseboardWarnings& w = system_.warnings;
  c_.overload->setVisible(w.overload);
  c_.lowReturn->setVisible(w.lowReturnTemperature);
  // The velocity label is written only while its warning is shown; otherwise it keeps its
  // previous, hidden text.
  if (w.highVelocity) c_.velocity->setResult(qs(texts.velocity));
  c_.highVelocity->setVisible(w.highVelocity);
}

void BaseboardWindow::testzones() {
  system_.zoneCount =
      std::clamp(static_cast<int>(text::toInt32(c_.zones->value())), MinimumZones, MaximumZones);
  // When the zone count shrinks below the displayed zone, the last remaining zone is shown
  // instead. For example, with zone 4 displayed and 2 typed as the count, zone 2 is shown with its
  // own circulator.
  if (system_.displayedZone > system_.zoneCount) {
    system_.displayedZone = static_cast<std::int16_t>(system_.zoneCount);
    writeField(c_.zoneNumber, wholeText(system_.displayedZone));
    showZoneCirculator();
  }
  RecalcAndRedraw();
}

void BaseboardWindow::testzonenumber() {
  system_.displayedZone = static_cast<std::int16_t>(
      std::clamp<int>(text::toInt16(c_.zoneNumber->value()), MinimumZones, system_.zoneCount));
  showZoneCirculator();
  RecalcAndRedraw();
}

void BaseboardWindow::testnumberofbb() {
  // The count belongs to the displayed zone only; other zones keep theirs.
  displayedZone().baseboardCount =
      std::clamp(text::toInt32(c_.rooms->value()), MinimumZoneBaseboards, MaximumZoneBaseboards);
  RecalcAndRedraw();
}

void BaseboardWindow::stepDisplayedZone(int step) {
  // The spinner stays within the zones there are and does not wrap around.
  const int current = text::toInt16(c_.zoneNumber->value());
  // For example, with 3 zones and zone 3 shown, a step of +1 stays at 3.
  const int next = std::clamp(current + step, MinimumZones, system_.zoneCount);
  // The field is rewritten even when the number is unchanged if its text differs, such as a
  // half-typed entry. The zone then changes through the field's own validation rather than being
  // set here.
  if (next != current || c_.zoneNumber->text() != wholeText(next)) {
    c_.zoneNumber->writeQuietly(wholeText(next));  // in place of whatever was being typed
    c_.zoneNumber->validate();
  }
  c_.zoneNumber->setFocus(Qt::OtherFocusReason);
}

void BaseboardWindow::showZoneCirculator() {
  const QSignalBlocker quiet(c_.circulator);
  c_.circulator->setCurrentIndex(displayedZone().circulatorIndex);
}

void BaseboardWindow::setHeatingEffect(bool use) {
  system_.useHeatingEffectFactor = use;
  RecalcAndRedraw();
}

void BaseboardWindow::openPiping() {
  // waitFor comes before open, so the window is disabled for as long as the dialog is open.
  waitFor(piping_);
  piping_->open(system_.displayedZone, displayedZone());
}

void BaseboardWindow::openBaseboardData(int k) {
  if (k < 0 || k >= MaxBaseboards) return;
  const SchematicSlot& slot =
      c_.schematic->layout().positions[static_cast<std::size_t>(std::min(k, SchematicSlots - 1))];
  const QRect symbol = slot.baseboard.toAlignedRect();
  // The symbol's rectangle is in schematic coordinates; its corner is mapped to global
  // coordinates, which the dialog placement works in.
  const QRect anchor(c_.schematic->mapToGlobal(symbol.topLeft()), symbol.size());
  waitFor(data_);
  data_->open(k, displayedZone().rooms[static_cast<std::size_t>(k)], anchor);
}

void BaseboardWindow::acceptPiping(const BaseboardZone& edited) {
  BaseboardZone& zone = displayedZone();
  // Only the piping members are taken from the edited copy; the zone's rooms and circulator stay
  // as stored.
  zone.detailMethod = edited.detailMethod;
  zone.tubeIndex = edited.tubeIndex;
  zone.pipingCounts = edited.pipingCounts;
  RecalcAndRedraw();
}

void BaseboardWindow::acceptRoom(int k, const BaseboardRoom& room) {
  if (k < 0 || k >= MaxBaseboards) return;
  const auto i = static_cast<std::size_t>(k);
  BaseboardRoom& stored = displayedZone().rooms[i];
  // The comparison must happen before the room is overwritten; a change to the name alone does not
  // count.
  const bool typedAnother =
      room.designLoad != stored.designLoad || room.roomAirTemperature != stored.roomAirTemperature;
  stored = room;
  // The name goes up above its baseboard at once.
  c_.roomNames[i]->setResult(qs(room.roomName));
  // k + 1 turns the 0-based button index into the 1-based loop position the signal carries.
  if (typedAnother) emit roomTyped(system_.displayedZone, k + 1);
  RecalcAndRedraw();
}

void BaseboardWindow::enterRoom(int zone, int position, const BaseboardRoom& room) {
  // Both arguments are 1-based; anything out of range is ignored without a recalculation.
  if (zone < 1 || zone > MaxZones || position < 1 || position > MaxBaseboards) return;
  const auto i = static_cast<std::size_t>(position - 1);
  system_.zones[static_cast<std::size_t>(zone - 1)].rooms[i] = room;
  // The name labels show only the displayed zone, so a room of another zone is stored but not
  // shown.
  if (zone == system_.displayedZone) c_.roomNames[i]->setResult(qs(room.roomName));
  RecalcAndRedraw();
}

void BaseboardWindow::changeEvent(QEvent* event) {
  ModuleWindow::changeEvent(event);
  // The temperature drop unit label is rewritten each time the window becomes active.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    c_.temperatureDropUnit->setText(qs(DropUnitShown));
}

}  // namespace vireloft::baseboard
