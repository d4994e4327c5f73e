/*
 * Ties the circuit window's controls to its CircuitState and keeps the two in step. Each handler
 * changes `state_` first and then calls RecalculateCircuit. That call reads the controls into
 * `inputs_`, solves, redraws, writes every text, and feeds the curves and checks windows if they
 * are shown. The curves, checks, temperatures and balancing all read `state_` and `inputs_` as the
 * last recalculation left them, so none of them solves again. Controls are set from code under a
 * QSignalBlocker or with writeQuietly, so their handlers do not trigger extra recalculations. The
 * piping and balance dialogs are built on first use and reused after that.
 */
#include "circuit/circuitwindow.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>

#include "circuit/balancedialog.h"
#include "circuit/balancing.h"
#include "circuit/checkswindow.h"
#include "circuit/circuit.h"
#include "circuit/circuitchecks.h"
#include "circuit/circuitcurves.h"
#include "circuit/circuitdrawing.h"
#include "circuit/circuitfields.h"
#include "circuit/circuittemperatures.h"
#include "circuit/pipingdialog.h"
#include "circuit/pipingentry.h"
#include "circuit/valves.h"
#include "shell/kit/curveswindow.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"
#include "shell/shell.h"
#include "text/numbertext.h"

namespace vireloft::circuit {

using shell::qs;

// The order of steps matters here. `curves_` and `checks_` must exist before selectBypassValve
// runs the first recalculation, because RecalculateCircuit calls isVisible on both.
CircuitWindow::CircuitWindow(shell::Shell& shell)
    : ModuleWindow(shell::ModuleId::Circuit, shell), c_(buildCircuitControls(moduleArea())) {
  buildSettingsMenu(c_, addMenu(QStringLiteral("SETTINGS")));
  setHighFlowNote(c_.highFlowNote);
  state_ = LoadedCircuitState();
  curves_ = new shell::CurvesWindow(
      this, QStringLiteral("CircuitCurves"),
      QStringLiteral("Pump and System Curves - Hydronic Circuit Simulator"));
  QMenu* view = viewMenu();
  view->addAction(curves_->showAction());
  connect(curves_, &shell::CurvesWindow::wanted, this, &CircuitWindow::showCurves);
  addTemperaturesItem(c_, view);
  checks_ = new ChecksWindow(this);
  view->addAction(checks_->showAction());
  addBalanceItem(c_, view);
  connect(checks_, &ChecksWindow::wanted, this, &CircuitWindow::showChecks);
  connectInputs();
  connectOptions();
  connectBranches();
  // The first valve of the bypass list is selected at load: its range is shown, the threshold
  // tested, and the first results calculated from it.
  selectBypassValve();
  c_.threshold->deselect();  // nothing is selected until the user comes to the field
}

// Either pointer is still null if its dialog was never opened; deleting null does nothing.
CircuitWindow::~CircuitWindow() {
  // The dialog goes first, while the window it reports to is still whole.
  delete dialog_;
  delete balance_;
}

void CircuitWindow::connectInputs() {
  // The supply temperature and the fluid change segment resistances, so they go through
  // RecomputeAndRecalculate. The circulator and the threshold change neither, so they only
  // recalculate.
  connect(c_.supply, &shell::NumericField::committed, this,
          &CircuitWindow::RecomputeAndRecalculate);
  connect(c_.fluid, &QComboBox::currentIndexChanged, this, &CircuitWindow::RecomputeAndRecalculate);
  connect(c_.circulator, &QComboBox::currentIndexChanged, this, &CircuitWindow::RecalculateCircuit);
  connect(c_.branchCount, &shell::NumericField::committed, this, &CircuitWindow::CheckBranchCount);
  // A spinner move is written into the count field and then validated. It therefore takes the same
  // rounding and clamping as a typed count.
  connect(c_.branchSpinner, &QSpinBox::valueChanged, this, [this](int count) {
    c_.branchCount->writeQuietly(qs(text::canonicalText(count)));
    c_.branchCount->validate();  // CheckBranchCount
  });
  connect(c_.bypassValve, &QComboBox::currentIndexChanged, this, &CircuitWindow::selectBypassValve);
  connect(c_.threshold, &shell::NumericField::committed, this, &CircuitWindow::RecalculateCircuit);
}

void CircuitWindow::connectOptions() {
  // Only the "yes" button of each pair is connected. It also emits toggled(false) when its partner
  // is marked, so this one connection follows both choices.
  connect(c_.defineHeader, &QRadioButton::toggled, this, [this](bool defined) {
    state_.headerDefined = defined;
    RecalculateCircuit();
  });
  connect(c_.showValves, &QRadioButton::toggled, this, &CircuitWindow::showValves);
  connect(c_.bypassOn, &QRadioButton::toggled, this, [this](bool on) {
    state_.bypassOn = on;
    RecalculateCircuit();
  });
  // The handlers use triggered rather than toggled, so marking an item from code (as applyDesign
  // does) runs neither handler. Showing the labels recalculates to fill their texts.
  connect(c_.showResistance, &QAction::triggered, this, [this] { showResistances(true); });
  connect(c_.hideResistance, &QAction::triggered, this, [this] { showResistances(false); });
  connect(c_.showTemperatures, &QAction::toggled, this, &CircuitWindow::showTemperatures);
  connect(c_.balanceToFlows, &QAction::triggered, this, &CircuitWindow::OpenBalanceDialog);
}

void CircuitWindow::connectBranches() {
  for (int i = 0; i < BranchPositions; ++i) {
    const BranchControls& b = c_.branches[i];
    connect(b.on, &QRadioButton::toggled, this, [this, i](bool on) {
      state_.branchOn[i] = on;
      RecalculateCircuit();
    });
    connect(b.piping, &QPushButton::clicked, this,
            [this, i] { OpenPipingDialog(SegmentKind::Branch, i); });
    connect(b.header, &QPushButton::clicked, this,
            [this, i] { OpenPipingDialog(SegmentKind::Header, i); });
    // The slider position sets the valve resistance. placeSliders and applyDesign move sliders
    // under a blocker, which keeps a rounded slider step from overwriting a resistance set by
    // balancing or loaded from a design.
    connect(b.slider, &QSlider::valueChanged, this, [this, i](int position) {
      SetValveResistance(state_, i, position);
      RecalculateCircuit();
    });
  }
  // The common piping is opened as a header segment at index CommonPiping.
  connect(c_.commonPiping, &QPushButton::clicked, this,
          [this] { OpenPipingDialog(SegmentKind::Header, CommonPiping); });
}

void CircuitWindow::selectBypassValve() {
  const auto valve = static_cast<std::int16_t>(c_.bypassValve->selected());
  c_.range->setResult(qs(BypassRangeText(valve)));
  c_.threshold->validate();  // pulls the threshold into the valve's range, then recalculates
}

void CircuitWindow::showValves(bool shown) {
  if (shown) {
    ShowBalancingValves(state_);
  } else {
    HideBalancingValves(state_);
  }
  RecalculateCircuit();
}

// Hiding the labels still emits designChanged, because design() records the showResistance
// setting.
void CircuitWindow::showResistances(bool shown) {
  if (shown) {
    RecalculateCircuit();
  } else {
    refreshDrawing();  // hides the labels and their notes; nothing to calculate
    emit designChanged();
  }
}

// The drawing learns the setting before refreshDrawing, which reads the menu item to decide which
// temperature parts to show. The texts are built from the last recalculation, so nothing is solved
// here.
void CircuitWindow::showTemperatures(bool shown) {
  c_.drawing->showTemperatures(shown);
  refreshDrawing();
  if (shown) writeTemperatures();
  emit designChanged();
}

// All MaximumBranches positions are written; refreshDrawing decides which ones are visible.
void CircuitWindow::writeTemperatures() {
  const TemperatureTexts texts = TemperatureTextsOf(TemperaturesOf(state_, inputs_));
  for (int i = 0; i < MaximumBranches; ++i) {
    c_.branches[i].returnTemperature->setResult(qs(texts.returns[i]));
    c_.branches[i].drop->setResult(qs(texts.drops[i]));
  }
  c_.mixedReturn->setResult(qs(texts.mixedReturn));
  c_.totalOutput->setResult(qs(texts.totalOutput));
}

// The count is rounded half to even and then clamped. For example, 4.5 becomes 4 and 5.5 becomes
// 6; a count below MinimumBranches or above MaximumBranches takes that bound. The spinner is set
// under a blocker so its handler does not validate the field again and loop.
void CircuitWindow::CheckBranchCount() {
  const double count =
      std::clamp(text::roundHalfEven(c_.branchCount->value()), static_cast<double>(MinimumBranches),
                 static_cast<double>(MaximumBranches));
  state_.numberOfBranches = static_cast<std::int16_t>(count);
  {
    const QSignalBlocker quiet(c_.branchSpinner);
    c_.branchSpinner->setValue(state_.numberOfBranches);
  }
  RecalculateCircuit();
}

void CircuitWindow::RecomputeAndRecalculate() {
  // The controls are read here rather than taken from `inputs_`, because `inputs_` still holds the
  // supply and fluid of the previous recalculation.
  RecomputeSegmentResistances(state_, readInputs());
  RecalculateCircuit();
}

void CircuitWindow::RecalculateCircuit() {
  // `inputs_` is stored before anything else, so the drawing, temperatures, curves and checks all
  // describe the same control values.
  inputs_ = readInputs();
  circuit::RecalculateCircuit(state_, inputs_);
  refreshDrawing();
  writeTexts(CircuitDisplayTexts(state_));
  if (c_.showTemperatures->isChecked()) writeTemperatures();
  shell().UpdateHighFlowWarning(moduleId(), state_.highFlow);
  if (curves_->isVisible()) showCurves();
  if (checks_->isVisible()) showChecks();
  emit recalculated();
  emit designChanged();
}

CircuitDesign CircuitWindow::design() const {
  // This reads the live controls rather than `inputs_`, so a value typed but not yet recalculated
  // is still saved.
  CircuitDesign design = CircuitDesignOf(state_, readInputs(), c_.showResistance->isChecked());
  design.showTemperatures = c_.showTemperatures->isChecked();
  return design;
}

void CircuitWindow::applyDesign(const CircuitDesign& design) {
  // Every control below is written quietly or with signals blocked, so no handler recalculates
  // halfway through. The single RecalculateCircuit at the end shows the result.
  state_ = CircuitStateOf(design);
  const CircuitInputs& in = design.inputs;
  const auto select = [](shell::SelectionList* list, int index) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
  };
  // Of each pair of options the one to mark; marking it clears the other.
  const auto choose = [](QRadioButton* yes, QRadioButton* no, bool first) {
    const QSignalBlocker quietYes(yes);
    const QSignalBlocker quietNo(no);
    (first ? yes : no)->setChecked(true);
  };
  c_.supply->writeQuietly(qs(text::shortestText(in.supplyTemperature)));
  select(c_.fluid, in.fluidIndex);
  select(c_.circulator, in.circulatorIndex);
  c_.branchCount->writeQuietly(qs(text::canonicalText(design.numberOfBranches)));
  {
    const QSignalBlocker quiet(c_.branchSpinner);
    c_.branchSpinner->setValue(design.numberOfBranches);
  }
  choose(c_.defineHeader, c_.noHeader, design.headerDefined);
  choose(c_.showValves, c_.noValves, design.valvesShown);
  choose(c_.bypassOn, c_.bypassOff, design.bypassOn);
  select(c_.bypassValve, in.bypassIndex);
  // selectBypassValve is not run because the list is blocked. The range text is set directly, and
  // the stored threshold is kept as it was, without being pulled into the valve's range.
  c_.range->setResult(qs(BypassRangeText(in.bypassIndex)));
  c_.threshold->writeQuietly(qs(text::canonicalText(in.threshold)));
  // The items act when triggered; marking one (its group clears the other) is not an input.
  (design.showResistance ? c_.showResistance : c_.hideResistance)->setChecked(true);
  {
    const QSignalBlocker quiet(c_.showTemperatures);
    c_.showTemperatures->setChecked(design.showTemperatures);
  }
  c_.drawing->showTemperatures(design.showTemperatures);
  // Sliders are set under a blocker so SetValveResistance does not overwrite the valve resistances
  // that came with the design.
  for (int i = 0; i < MaximumBranches; ++i) {
    const BranchControls& b = c_.branches[i];
    choose(b.on, b.off, design.branchOn[i]);
    const QSignalBlocker quiet(b.slider);
    b.slider->setValue(design.balanceSliders[i]);
  }
  RecalculateCircuit();
}

void CircuitWindow::restoreState(const CircuitState& held) {
  // The controls are left as they are; only the state and the results change.
  state_ = held;
  RecalculateCircuit();
}

// The curves use `inputs_`, not the controls, so they match the results on screen.
void CircuitWindow::showCurves() { curves_->setCurves(CircuitCurves(state_, inputs_)); }

void CircuitWindow::showChecks() {
  const CircuitChecks checks = DesignChecks(state_, inputs_);
  checks_->setChecks(CheckLines(checks), ChecksSummary(checks));
}

void CircuitWindow::OpenBalanceDialog() {
  // The dialog is built once. Its lambda reads `state_` and `inputs_` each time it tries a target,
  // not as they were when the dialog was built.
  if (!CanBalance(state_)) return;
  if (!balance_) {
    // The dialog tries each target against the circuit as the window last calculated it.
    balance_ = new BalanceDialog(this, [this](const TargetFlows& targets) {
      return BalanceToFlows(state_, inputs_, targets);
    });
    connect(balance_, &BalanceDialog::accepted, this, &CircuitWindow::applyBalance);
  }
  waitFor(balance_);
  balance_->open(state_);
}

void CircuitWindow::applyBalance(const Balance& balance) {
  ApplyBalance(state_, balance);
  // The sliders are placed before the recalculation. They are blocked, so the step each one lands
  // on does not replace the resistance that balancing set.
  placeSliders();
  RecalculateCircuit();
}

void CircuitWindow::placeSliders() {
  for (int i = 0; i < MaximumBranches; ++i) {
    QSlider* slider = c_.branches[i].slider;
    const QSignalBlocker quiet(slider);
    // Each of the MaximumBranches sliders is placed, including those of branches not in use.
    slider->setValue(SliderPosition(state_.valveResistance[i]));
  }
}

CircuitInputs CircuitWindow::readInputs() const {
  // Only the controls are read; neither `state_` nor `inputs_` changes.
  CircuitInputs inputs;
  inputs.supplyTemperature = static_cast<float>(c_.supply->value());
  inputs.fluidIndex = static_cast<std::int16_t>(c_.fluid->selected());
  inputs.circulatorIndex = static_cast<std::int16_t>(c_.circulator->selected());
  inputs.bypassIndex = static_cast<std::int16_t>(c_.bypassValve->selected());
  inputs.threshold = c_.threshold->value();
  return inputs;
}

void CircuitWindow::refreshDrawing() {
  const PartsShown shown = ShownParts(state_, c_.showResistance->isChecked());
  // The branch controls cover BranchPositions. The valve settings and temperature parts further
  // down cover MaximumBranches.
  for (int i = 0; i < BranchPositions; ++i) {
    const BranchControls& b = c_.branches[i];
    for (QWidget* w : {static_cast<QWidget*>(b.onOff), static_cast<QWidget*>(b.piping),
                       static_cast<QWidget*>(b.output), static_cast<QWidget*>(b.outputUnit),
                       static_cast<QWidget*>(b.flow), static_cast<QWidget*>(b.flowUnit)})
      w->setVisible(shown.branch[i]);
    for (QWidget* w : {b.valveImage, static_cast<QWidget*>(b.slider),
                       static_cast<QWidget*>(b.cvCaption), static_cast<QWidget*>(b.cv)})
      w->setVisible(shown.valve[i]);
    b.header->setVisible(shown.header[i]);
  }
  c_.commonPiping->setVisible(shown.commonPiping);
  for (int j = 0; j < ResistanceLabelCount; ++j)
    c_.resistanceLabels[j]->setVisible(shown.resistanceLabel[j]);
  c_.resistanceNote->setVisible(shown.resistanceNotes);
  c_.systemResistance->setVisible(shown.resistanceNotes);
  c_.systemResistanceCaption->setVisible(shown.resistanceNotes);
  for (QWidget* part : c_.bypassParts) part->setVisible(shown.bypass);
  c_.balanceToFlows->setVisible(state_.valvesShown);
  const bool temperatures = c_.showTemperatures->isChecked();
  for (int i = 0; i < MaximumBranches; ++i) {
    const BranchControls& b = c_.branches[i];
    b.valveSetting->setVisible(shown.valve[i]);
    for (QWidget* w : branchTemperatureParts(b))
      w->setVisible(temperatures && shown.branch[i] && state_.branchOn[i]);
  }
  for (QWidget* w : bandTemperatureParts(c_)) w->setVisible(temperatures);

  DrawingState drawing;
  // The branch count is held to 1..MaximumBranches for the drawing; a count of 0 draws one branch.
  drawing.branches = std::clamp<int>(state_.numberOfBranches, 1, MaximumBranches);
  for (int i = 0; i < MaximumBranches; ++i) {
    drawing.on[i] = state_.branchOn[i];
    drawing.emitters[i] = state_.emitters[i].type;
  }
  drawing.headers = state_.headerDefined;
  drawing.bypass = state_.bypassOn;
  c_.drawing->setState(drawing);
}

void CircuitWindow::writeTexts(const CircuitTexts& texts) {
  c_.systemFlow->setResult(qs(texts.systemFlow));
  c_.headAdded->setResult(qs(texts.headAdded));
  c_.pressure->setResult(qs(texts.differentialPressure));
  c_.bypassFlow->setResult(qs(texts.bypassFlow));
  // The vector sizes decide how many positions are written. Positions beyond them keep their
  // earlier text. For example, valveCv is empty while the valves are hidden, so no Cv is written
  // then.
  for (std::size_t i = 0; i < texts.branchFlows.size(); ++i) {
    c_.branches[i].flow->setResult(qs(texts.branchFlows[i]));
    c_.branches[i].output->setResult(qs(texts.emitterOutputs[i]));
  }
  for (std::size_t i = 0; i < texts.valveCv.size(); ++i)
    c_.branches[i].cv->setResult(qs(texts.valveCv[i]));
  // Writing stops at the end of valveSettings or at the last branch control, whichever comes
  // first.
  for (std::size_t i = 0; i < texts.valveSettings.size() && i < c_.branches.size(); ++i)
    c_.branches[i].valveSetting->setResult(qs(texts.valveSettings[i]));
  c_.resistanceDE->setResult(qs(texts.resistanceDE));
  c_.systemResistance->setResult(qs(texts.systemResistance));
  for (int j = 0; j < ResistanceLabelCount; ++j)
    c_.resistanceLabels[j]->setResult(qs(texts.resistanceLabels[j]));
}

void CircuitWindow::OpenPipingDialog(SegmentKind kind, int index) {
  // The modeChosen handler asks the dialog for kind() and index(), so it always applies to the
  // segment that is open at that moment.
  if (!dialog_) {
    dialog_ = new PipingDialog(this);
    connect(dialog_, &PipingDialog::modeChosen, this, [this](bool useResistanceInput) {
      SetSegmentMode(state_, dialog_->kind(), dialog_->index(), useResistanceInput);
      emit designChanged();  // the mode is the segment's at once, also when the dialog is cancelled
    });
    connect(dialog_, &PipingDialog::accepted, this, &CircuitWindow::acceptPiping);
  }
  PipingRecord record;
  record.kind = kind;
  record.index = index;
  record.segment = Segment(state_, kind, index);
  // Only a branch carries an emitter. The at() call throws if the index is out of range.
  if (kind == SegmentKind::Branch) record.emitter = state_.emitters.at(index);
  // The supply temperature comes from the field, not `inputs_`, so the dialog sees a value that
  // has been typed but not yet recalculated.
  record.supplyTemperature = static_cast<float>(c_.supply->value());
  waitFor(dialog_);
  dialog_->open(record);
}

void CircuitWindow::acceptPiping(const PipingEntry& piping, const EmitterEntry& emitter) {
  const SegmentKind kind = dialog_->kind();
  const int index = dialog_->index();
  bool roomAirTyped = false;
  // The emitter is stored before the segment, and its room air is compared with the value it had
  // before. A typed change is announced before the recalculation, as the header describes.
  if (kind == SegmentKind::Branch) {
    const float before = state_.emitters.at(index).roomAir;
    AcceptEmitter(state_, index, emitter);
    roomAirTyped = state_.emitters.at(index).roomAir != before;
  }
  // The segment is computed against the live controls, the same way RecomputeAndRecalculate
  // computes it.
  AcceptSegment(state_, readInputs(), kind, index, piping);
  if (roomAirTyped) emit branchRoomAirTyped(index);
  RecalculateCircuit();
}

void CircuitWindow::setBranchRoomAir(int branch, float roomAir) {
  // An index outside 0..BranchPositions - 1 is ignored and nothing is recalculated.
  if (branch < 0 || branch >= BranchPositions) return;
  state_.emitters[static_cast<std::size_t>(branch)].roomAir = roomAir;
  RecalculateCircuit();
}

}  // namespace vireloft::circuit
