/*
 * Builds the "Define Piping " dialog and moves one segment's data between a PipingRecord and its
 * fields. The constructor lays out a piping section beside an emitter section; the build helpers
 * create every widget once and keep pointers in members. open() writes a record into the fields
 * without firing their signals, shows the emitter section only for a branch, then places and shows
 * the dialog. showMode and showEmitter switch which fields are visible, for the segment's mode and
 * the emitter type. On Accept the fields are read back into a PipingEntry and an EmitterEntry and
 * sent out through the accepted signal.
 */
#include "circuit/pipingdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "circuit/circuitfields.h"
#include "circuit/emitters.h"
#include "models/tubing.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/selectionlist.h"
#include "shell/kit/sizes.h"
#include "text/numbertext.h"

namespace vireloft::circuit {

using shell::arrayName;
using shell::qs;
namespace kit = shell::kit;

namespace {

// Fixed width of every numeric field made by field(), so all the fields line up in their grid
// column.
constexpr int FieldWidth = 56;  // px
// Where the dialog opens, from the circuit window's top left corner.
constexpr int OpenLeft = 2000;  // twips
constexpr int OpenTop = 1000;   // twips

// Twelve captions: [0] sits beside the tube list and [1..11] beside the eleven piping fields, in
// the order that captionOf maps.
const std::array<const char*, 12> PipingCaptions = {
    "Tubing Size in Circuit",   "Total Length of Tubing ( ft)", "Number of 90 Deg. Elbows",
    "Number of 45 Deg. Elbows", "Number of Straight Tees",      "Number of Side port Tees",
    "Number of Gate Valves",    "Number of Globe Valves",       "Number of Ball Valves",
    "Number of Angle Valves",   "Number of Flow Check Valves",  "Number of Reducing Coupling"};

// The caption beside Pipingtxt(k): Label2(k + 1), except that the reducing coupling (kind 9) and
// the flow check valve (kind 10) are captioned by Label2(11) and Label2(10).
int captionOf(int k) {
  // For example, field 0 (the length) gets caption 1, "Total Length of Tubing ( ft)", and field 9
  // gets caption 11, "Number of Reducing Coupling".
  if (k == 9) return 11;
  if (k == 10) return 10;
  return k + 1;
}

// Each numeric field is made with its validation profile and the shared fixed width, and is
// parented to the section that lays it out.
shell::NumericField* field(const fields::FieldProfile& profile, QWidget* parent) {
  auto* f = new shell::NumericField(profile, parent);
  f->setFixedWidth(FieldWidth);
  return f;
}

// Stored single-precision values are shown through text::shortestText. The integer piping counts
// use canonicalText in open() instead.
QString fieldText(float value) { return qs(text::shortestText(value)); }

}  // namespace

// The piping section goes left and the emitter section right, both top-aligned. The stretch under
// them pushes the Accept and Cancel row to the bottom.
PipingDialog::PipingDialog(QWidget* circuitWindow) : ToolDialog(circuitWindow) {
  setObjectName(QStringLiteral("CirPipingdata"));
  setWindowTitle(QStringLiteral("Define Piping "));
  auto* column = new QVBoxLayout(this);
  auto* sections = new QHBoxLayout;
  sections->setSpacing(12);
  sections->addWidget(buildPipingSection(), 0, Qt::AlignTop);
  sections->addWidget(buildEmitterSection(), 0, Qt::AlignTop);
  column->addLayout(sections);
  column->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* acceptButton =
      kit::commandButton(this, QStringLiteral("Pipingcmd"), QStringLiteral("Accept"));
  QPushButton* cancelButton =
      kit::commandButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
  buttons->addWidget(acceptButton);
  buttons->addWidget(cancelButton);
  column->addLayout(buttons);
  // Accept goes through accept(), which emits accepted. Cancel goes to ToolDialog::cancel and
  // emits nothing.
  connect(acceptButton, &QPushButton::clicked, this, &PipingDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &ToolDialog::cancel);
}

QWidget* PipingDialog::buildPipingSection() {
  auto* section = new QWidget(this);
  auto* grid = new QGridLayout(section);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(3);
  tubesOption_ = kit::optionButton(section, QStringLiteral("Option1"),
                                   QStringLiteral("Specify tubings and fittings"));
  resistanceOption_ = kit::optionButton(section, QStringLiteral("UseEQresistanceOpt"),
                                        QStringLiteral("Use hydraulic resistance as input."));
  auto* modes = new QButtonGroup(section);
  modes->addButton(tubesOption_);
  modes->addButton(resistanceOption_);
  // Tubes mode is checked before the toggled connection is made, so building the dialog emits no
  // modeChosen.
  tubesOption_->setChecked(true);
  grid->addWidget(tubesOption_, 0, 0, 1, 2);
  grid->addWidget(resistanceOption_, 1, 0, 1, 2);
  // A mode chosen by the user counts at once.
  connect(resistanceOption_, &QRadioButton::toggled, this, [this](bool resistance) {
    showMode(resistance);
    emit modeChosen(resistance);
  });

  // All twelve captions are created before any are placed, because captionOf places them out of
  // order.
  for (int k = 0; k < 12; ++k)
    captions_[k] = kit::caption(section, qs(PipingCaptions[k]), arrayName("Label2", k));
  grid->addWidget(captions_[0], 2, 0);
  QStringList tubes;
  for (int t = 0; t < models::TubeCount; ++t) tubes << qs(models::TubeListText(t));
  // The default tube is the same as PipingEntry's default tubeIndex.
  tube_ = new shell::SelectionList(QStringLiteral("pipingsize"), tubes,
                                   models::ThreeQuarterInchMCopper, section);
  grid->addWidget(tube_, 2, 1);

  resistanceCaption_ = kit::caption(section, QStringLiteral("Equivalent Resistance "),
                                    QStringLiteral("ResistanceLbl"));
  resistance_ = field(EqResistanceField(), section);
  grid->addWidget(resistanceCaption_, 3, 0);
  grid->addWidget(resistance_, 3, 1, Qt::AlignLeft);
  // Grid rows: 0 and 1 hold the mode options, 2 the tube, 3 the typed resistance, and 4 onward one
  // row per piping field. showMode hides either row 3 or rows 4 onward.
  for (int k = 0; k < static_cast<int>(piping_.size()); ++k) {
    piping_[k] = field(PipingField(k), section);
    grid->addWidget(captions_[captionOf(k)], 4 + k, 0);
    grid->addWidget(piping_[k], 4 + k, 1, Qt::AlignLeft);
  }
  // The stretch row under the last field keeps the rows packed at the top while some are hidden.
  grid->setRowStretch(4 + static_cast<int>(piping_.size()), 1);
  // Starts in tubes mode, matching the option checked above.
  showMode(false);
  return section;
}

QGroupBox* PipingDialog::buildEmitterSection() {
  emitterFrame_ =
      kit::frame(this, QStringLiteral("Frame1"), QStringLiteral("Specify Heat Emitter"));
  auto* column = new QVBoxLayout(emitterFrame_);
  addEmitterTypes(column);
  addRoomAirLine(column);
  buildBaseboardFrame();
  buildRadiantFrame();
  buildMixingFrame();

  // The two information frames share one place, so the dialog keeps its size.
  auto* information = new QGridLayout;
  // Both frames sit in the same cell, (0,0). At most one is visible, by showEmitter.
  information->addWidget(baseboardFrame_, 0, 0, Qt::AlignTop);
  information->addWidget(radiantFrame_, 0, 0, Qt::AlignTop);
  for (QWidget* w :
       {static_cast<QWidget*>(baseboardFrame_), static_cast<QWidget*>(radiantFrame_)}) {
    QSizePolicy policy = w->sizePolicy();
    // Hidden frames keep their space in the layout, so the shared cell stays as large as the
    // larger frame whatever the type.
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }
  column->addLayout(information);
  // The mixing frame also keeps its space when it is hidden for None and Fin-Tube, so switching
  // type does not resize the dialog.
  QSizePolicy keep = mixingFrame_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  mixingFrame_->setSizePolicy(keep);
  column->addWidget(mixingFrame_);
  column->addStretch(1);
  // The None type is checked first, so the frames start hidden to match.
  showEmitter(0);
  return emitterFrame_;
}

// The emitter's type: none, a fin-tube baseboard or a radiant floor circuit.
void PipingDialog::addEmitterTypes(QBoxLayout* column) {
  // Button ids 0, 1 and 2 are the integer values used for EmitterType in open() and in
  // emitterEntry().
  emitterTypes_ = new QButtonGroup(emitterFrame_);
  const std::array<QString, 3> types = {QStringLiteral("None"),
                                        QStringLiteral("Fin-Tube Baseboard"),
                                        QStringLiteral("Radiant Floor Circuit")};
  auto* typeRow = new QHBoxLayout;
  for (int t = 0; t < 3; ++t) {
    QRadioButton* option =
        kit::optionButton(emitterFrame_, arrayName("Heatemittertype", t), types[t]);
    emitterTypes_->addButton(option, t);
    typeRow->addWidget(option);
  }
  typeRow->addStretch(1);
  column->addLayout(typeRow);
  emitterTypes_->button(0)->setChecked(true);
  // idClicked fires only on a user click, not on setChecked, so open() must call showEmitter
  // itself.
  connect(emitterTypes_, &QButtonGroup::idClicked, this, &PipingDialog::showEmitter);
}

// The room air temperature, which the emitter gives its heat to.
void PipingDialog::addRoomAirLine(QBoxLayout* column) {
  auto* roomLine = new QHBoxLayout;
  QLabel* roomCaption =
      kit::caption(emitterFrame_, QStringLiteral("Room Air Temperature="), arrayName("Label1", 0));
  roomAir_ = field(RoomAirField(), emitterFrame_);
  QLabel* roomUnit =
      kit::caption(emitterFrame_, QStringLiteral("\u00b0 F"), QStringLiteral("Label7"));
  // The caption, field and unit are kept together so that showEmitter can hide the whole room-air
  // line for the None type.
  roomAirParts_ = {roomCaption, roomAir_, roomUnit};
  roomLine->addWidget(roomCaption);
  roomLine->addWidget(roomAir_);
  roomLine->addWidget(roomUnit);
  roomLine->addStretch(1);
  column->addLayout(roomLine);
}

// A baseboard's length and its rated output.
void PipingDialog::buildBaseboardFrame() {
  baseboardFrame_ = kit::frame(emitterFrame_, QStringLiteral("BaseboardFrame"),
                               QStringLiteral("Baseboard Information"));
  auto* baseboard = new QGridLayout(baseboardFrame_);
  baseboard->addWidget(
      kit::caption(baseboardFrame_, QStringLiteral("Baseboard Length="), QStringLiteral("Label3")),
      0, 0);
  baseboardLength_ = field(BaseboardLengthField(), baseboardFrame_);
  baseboard->addWidget(baseboardLength_, 0, 1);
  baseboard->addWidget(
      kit::caption(baseboardFrame_, QStringLiteral("ft"), QStringLiteral("Label8")), 0, 2);
  QLabel* ratingCaption = kit::caption(
      baseboardFrame_, QStringLiteral("Baseboard Heat Output     @ 200 \u00b0 F  and 1 gpm= "),
      QStringLiteral("Label4"));
  // Two lines: the rating's name, then its conditions.
  ratingCaption->setWordWrap(true);
  // The fixed width is the wider of the two halves plus 4 px, so word wrap breaks the caption into
  // the rating's name and its conditions.
  ratingCaption->setFixedWidth(std::max(ratingCaption->fontMetrics().horizontalAdvance(
                                            QStringLiteral("Baseboard Heat Output")),
                                        ratingCaption->fontMetrics().horizontalAdvance(
                                            QStringLiteral("@ 200 \u00b0 F  and 1 gpm= "))) +
                               4);
  baseboard->addWidget(ratingCaption, 1, 0);
  baseboardRating_ = field(BaseboardRatingField(), baseboardFrame_);
  baseboard->addWidget(baseboardRating_, 1, 1);
  baseboard->addWidget(
      kit::caption(baseboardFrame_, QStringLiteral("Btu/hr/ft"), QStringLiteral("Label9")), 1, 2);
  // Column 0 takes the spare width, keeping each field next to its unit.
  baseboard->setColumnStretch(0, 1);
}

// A radiant floor's construction, its finish flooring and the share of the tubing in the floor.
void PipingDialog::buildRadiantFrame() {
  radiantFrame_ = kit::frame(emitterFrame_, QStringLiteral("RadiantFrame"),
                             QStringLiteral("Radiant Floor Information"));
  auto* radiant = new QGridLayout(radiantFrame_);
  radiant->addWidget(kit::caption(radiantFrame_, QStringLiteral("Select Floor Construction"),
                                  QStringLiteral("Label5")),
                     0, 0, 1, 3);
  QStringList floors;
  // One list entry for each of the FloorConstructionCount constructions, in index order, so the
  // list position is the stored floorConstruction.
  for (int f = 0; f < FloorConstructionCount; ++f) floors << qs(FloorConstructionText(f));
  floorConstruction_ =
      new shell::SelectionList(QStringLiteral("FloorConstructCombo"), floors, 0, radiantFrame_);
  radiant->addWidget(floorConstruction_, 1, 0, 1, 3);
  radiant->addWidget(
      kit::caption(radiantFrame_, QStringLiteral("Finish Flooring Resistance Value ="),
                   QStringLiteral("Label6")),
      2, 0);
  finishFloorR_ = field(FinishFloorRField(), radiantFrame_);
  radiant->addWidget(finishFloorR_, 2, 1);
  radiant->addWidget(kit::caption(radiantFrame_, QStringLiteral("\u00b0 F hr sq ft/Btu"),
                                  QStringLiteral("Label9")),
                     2, 2);
  radiant->addWidget(
      kit::caption(radiantFrame_, QStringLiteral("% Tubing Length that is in the Floor ="),
                   QStringLiteral("Label10")),
      3, 0);
  percentInFloor_ = field(PercentInFloorField(), radiantFrame_);
  radiant->addWidget(percentInFloor_, 3, 1);
}

// A radiant floor fed from a mixing valve rather than at the system supply.
void PipingDialog::buildMixingFrame() {
  mixingFrame_ =
      kit::frame(emitterFrame_, QStringLiteral("MixingValveFrame"), QStringLiteral("Mixing Valve"));
  auto* line = new QHBoxLayout(mixingFrame_);
  mixedSupply_ = new QCheckBox(QStringLiteral("Supply from a mixing valve at"), mixingFrame_);
  mixedSupply_->setObjectName(QStringLiteral("MixedSupply"));
  mixedSupplyTemperature_ =
      field(MixedSupplyTemperatureField([this] { return supply_; }), mixingFrame_);
  mixedSupplyTemperature_->setAccessibleName(QStringLiteral("Mixing valve setting"));
  QLabel* unit =
      kit::caption(mixingFrame_, QStringLiteral("\u00b0 F"), QStringLiteral("MixedSupplyUnit"));
  line->addWidget(mixedSupply_);
  line->addWidget(mixedSupplyTemperature_);
  line->addWidget(unit);
  line->addStretch(1);
  // The field starts disabled, to match the unchecked box. After that, the toggled connection
  // keeps it enabled exactly when the box is checked, including when open() sets the box.
  mixedSupplyTemperature_->setEnabled(false);
  connect(mixedSupply_, &QCheckBox::toggled, mixedSupplyTemperature_, &QWidget::setEnabled);
}

void PipingDialog::showMode(bool useResistanceInput) {
  // Only captions 1..11 follow the mode. Caption 0 and the tube list stay visible in both modes,
  // because the tube is stored in either mode.
  for (shell::NumericField* f : piping_) f->setVisible(!useResistanceInput);
  for (int k = 1; k < 12; ++k) captions_[k]->setVisible(!useResistanceInput);
  resistance_->setVisible(useResistanceInput);
  resistanceCaption_->setVisible(useResistanceInput);
}

void PipingDialog::showEmitter(int type) {
  // Type 0 (None) hides the room-air line, type 1 shows the baseboard frame, and type 2 shows the
  // radiant and mixing frames.
  for (QWidget* part : roomAirParts_) part->setVisible(type != 0);
  baseboardFrame_->setVisible(type == 1);
  radiantFrame_->setVisible(type == 2);
  mixingFrame_->setVisible(type == 2);
}

void PipingDialog::open(const PipingRecord& record) {
  // kind_ and index_ stay set after the dialog closes, so the receiver of accepted can tell which
  // segment to update.
  kind_ = record.kind;
  index_ = record.index;
  const bool branch = record.kind == SegmentKind::Branch;
  // The emitter fields are written only for a branch. For a header or the common piping they keep
  // their old texts while the section is hidden.
  if (branch) {
    const BranchEmitter& e = record.emitter;
    const int type = static_cast<int>(e.type);
    emitterTypes_->button(type)->setChecked(true);
    {
      // Blocking signals keeps loading the record from reporting a selection change.
      const QSignalBlocker quiet(floorConstruction_);
      floorConstruction_->setCurrentIndex(e.floorConstruction);
    }
    finishFloorR_->writeQuietly(fieldText(e.finishFloorR));
    percentInFloor_->writeQuietly(fieldText(e.percentInFloor));
    roomAir_->writeQuietly(fieldText(e.roomAir));
    baseboardLength_->writeQuietly(fieldText(e.baseboardLength));
    baseboardRating_->writeQuietly(fieldText(e.baseboardRating));
    // supply_ is updated before the valve setting is written, so the field's limit already
    // reflects this record's supply.
    supply_ = record.supplyTemperature;
    mixedSupply_->setChecked(e.mixedSupply);
    mixedSupplyTemperature_->writeQuietly(fieldText(e.mixedSupplyTemperature));
    // Needed because setChecked above does not emit idClicked.
    showEmitter(type);
  }
  emitterFrame_->setVisible(branch);

  const models::PipingSegment& piping = record.segment.piping;
  {
    const QSignalBlocker quiet(tube_);
    tube_->setCurrentIndex(piping.tubeIndex);
  }
  for (std::size_t k = 0; k < piping_.size(); ++k)
    piping_[k]->writeQuietly(qs(text::canonicalText(piping.pipingCounts[k])));
  {
    // Blocking the signal keeps loading from emitting modeChosen. Since the blocked toggled signal
    // does not call showMode either, it is called directly below.
    const QSignalBlocker quiet(resistanceOption_);
    (record.segment.useResistanceInput ? resistanceOption_ : tubesOption_)->setChecked(true);
  }
  showMode(record.segment.useResistanceInput);
  // The typed resistance is written in both modes, so switching to resistance mode shows the
  // stored value.
  resistance_->writeQuietly(fieldText(record.segment.inputResistance));

  // The dialog is resized to the visible sections. A branch shows the emitter section and other
  // segments do not, so the needed size differs.
  adjustSize();
  resize(minimumSizeHint());
  const QWidget* circuit = parentWidget();
  // With no parent the offset is taken from the screen origin. Otherwise, for example, 2000 by
  // 1000 twips right and down from the circuit window's corner.
  const QPoint corner = circuit ? circuit->geometry().topLeft() : QPoint();
  move(corner + QPoint(shell::pixelsFromTwips(OpenLeft), shell::pixelsFromTwips(OpenTop)));
  showActive();
}

// All fields are read whatever the mode; AcceptSegment uses only what the segment's mode needs.
PipingEntry PipingDialog::pipingEntry() const {
  PipingEntry entry;
  entry.tubeIndex = static_cast<std::int16_t>(tube_->selected());
  for (std::size_t k = 0; k < piping_.size(); ++k) entry.pipingValues[k] = piping_[k]->value();
  entry.typedResistance = resistance_->value();
  return entry;
}

EmitterEntry PipingDialog::emitterEntry() const {
  EmitterEntry entry;
  // checkedId is -1 when no button is checked; clamping it to 0 turns that case into None.
  entry.type = static_cast<EmitterType>(std::max(0, emitterTypes_->checkedId()));
  entry.floorConstruction = static_cast<std::int16_t>(floorConstruction_->selected());
  entry.finishFloorR = finishFloorR_->value();
  entry.percentInFloor = percentInFloor_->value();
  entry.roomAir = roomAir_->value();
  entry.baseboardLength = baseboardLength_->value();
  entry.baseboardRating = baseboardRating_->value();
  entry.mixedSupply = mixedSupply_->isChecked();
  entry.mixedSupplyTemperature = mixedSupplyTemperature_->value();
  return entry;
}

void PipingDialog::accept() {
  // The emitter entry is read for headers and the common piping too, where its fields hold
  // whatever they last showed.
  acceptWith([this] { emit accepted(pipingEntry(), emitterEntry()); });
}

}  // namespace vireloft::circuit
