/*
 * Builds every widget of the baseboard window in one pass and returns raw pointers to them in a
 * BaseboardControls. Each widget is parented to `area`, the schematic or a warning panel, so Qt
 * owns and deletes them. Inputs and results sit at fixed rectangles taken from the schematic's
 * layout, so the schematic must exist before anything is placed on it. The warning panels go into
 * three columns under it and start hidden. The SETTINGS menu gains an exclusive pair of
 * heating-effect actions.
 */
#include "baseboard/baseboardcontrols.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "baseboard/baseboardfields.h"
#include "baseboard/baseboardschematic.h"
#include "baseboard/updownspinner.h"
#include "models/circulators.h"
#include "models/fluids.h"
#include "shell/kit/colours.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"

namespace vireloft::baseboard {

using shell::arrayName;
using shell::qs;
namespace kit = shell::kit;

// buildSchematicResults puts the first text on the temperature-drop unit label (Label10). The
// second is kept beside it as the text that replaces it.
const char* const DropUnitAtDesign = "Deg F";
const char* const DropUnitShown = "\u00b0F";

namespace {

// The warning panels stand in three columns under the schematic, so that all four fit at once:
// the overload warning, the high-flow note, and the low-return and velocity warnings.
constexpr int OverloadColumn = 300;  // px
// Overload gets the wider column because its panel holds the longest text plus four remedy lines;
// the note and the lower stack share the narrower width.
constexpr int NoteColumn = 234;      // px
// Used both between the schematic and the warning row and between panels and columns.
constexpr int Gap = 6;               // px

// Absolute geometry: the controls on the schematic are not managed by a layout, so each needs its
// rectangle set by hand.
void place(QWidget* widget, const QRect& rect) { widget->setGeometry(rect); }

QLabel* caption(QWidget* parent, const QString& text, const QString& name, const QRect& rect) {
  QLabel* label = kit::caption(parent, text, name);
  place(label, rect);
  return label;
}

// The profile's limits and behaviour belong to NumericField. This helper only creates the field
// and positions it.
shell::NumericField* field(const fields::FieldProfile& profile, QWidget* parent,
                           const QRect& rect) {
  auto* f = new shell::NumericField(profile, parent);
  place(f, rect);
  return f;
}

// A result label; `tone` gives it the result colours.
kit::ResultLabel* resultLabel(QWidget* parent, const QString& name, const QRect& rect,
                              bool tone = true, Qt::Alignment alignment = Qt::AlignCenter) {
  auto* label = new kit::ResultLabel(parent);
  label->setObjectName(name);
  label->setAlignment(alignment);
  // With tone false the label keeps the default colours; room names and pipe size are built that
  // way.
  if (tone) kit::paint(label, kit::Tone::Result);
  place(label, rect);
  return label;
}

// A word-wrapped text in a warning panel, in the panel's plain (not bold) font.
QLabel* warningText(QWidget* panel, const QString& text, const QString& name = {}) {
  QLabel* label = kit::caption(panel, text, name);
  QFont plain = label->font();
  // Clears bold on the font kit::caption gave the label, so the body text reads as plain under the
  // panel's title.
  plain.setBold(false);
  label->setFont(plain);
  label->setWordWrap(true);
  return label;
}

QVBoxLayout* panelLayout(QGroupBox* panel) {
  auto* column = new QVBoxLayout(panel);
  // Tight margins and 1 px spacing let the overload panel's five lines fit its fixed-width column.
  column->setContentsMargins(8, 2, 8, 6);
  column->setSpacing(1);
  return column;
}

// Creates the zone, room, fluid, supply and circulator inputs on the schematic and pairs each
// caption with its control. zoneCount is moved into ZoneNumberField, so the field asks for the
// current number of zones each time it checks a value rather than storing a fixed limit.
void buildSystemInputs(BaseboardControls& c, QWidget* s, const SchematicLayout& l,
                       std::function<int()> zoneCount) {
  // The controls stand on the picture, not in a layout: each caption is tied to its control
  // here, for screen readers.
  QLabel* zonesCaption = caption(s, QStringLiteral("Total zones in system (1 - 2)"),
                                 QStringLiteral("zonelbl"), l.zones.caption);
  c.zones = field(ZonesField(), s, l.zones.control);
  zonesCaption->setBuddy(c.zones);
  QLabel* zoneCaption = caption(s, QStringLiteral("Displayed zone"),
                                QStringLiteral("Zonenumberlbl"), l.zoneNumber.caption);
  c.zoneNumber = field(ZoneNumberField(std::move(zoneCount)), s, l.zoneNumber.control);
  zoneCaption->setBuddy(c.zoneNumber);
  // The spinner takes the unit rectangle of the displayed-zone line, beside its field.
  c.zoneSpinner = new UpDownSpinner(s);
  c.zoneSpinner->setObjectName(QStringLiteral("zonenumberUpDown1"));
  place(c.zoneSpinner, l.zoneNumber.unit);
  caption(s, QStringLiteral(" Rooms in this zone (1 - 4)"), QStringLiteral("Lblnumber"),
          l.rooms.caption)
      ->setBuddy(c.rooms = field(BaseboardCountField(), s, l.rooms.control));

  QLabel* fluidCaption =
      caption(s, QStringLiteral("Fluid Type"), QStringLiteral("fluidlabel"), l.fluid.caption);
  // The fluid list starts on entry 0 of models::FluidNames.
  c.fluid =
      new shell::SelectionList(QStringLiteral("Fluid"), shell::listTexts(models::FluidNames), 0, s);
  place(c.fluid, l.fluid.control);
  fluidCaption->setBuddy(c.fluid);
  QLabel* supplyCaption =
      caption(s, QStringLiteral("Supply Temp  "), QStringLiteral("Inlet"), l.supply.caption);
  c.supply = field(SupplyTemperatureField(), s, l.supply.control);
  supplyCaption->setBuddy(c.supply);
  caption(s, QStringLiteral("\u00b0 F"), QStringLiteral("Label16"), l.supply.unit);
  // The unit shows twice: as a label on the picture and as the field's own unit.
  c.supply->setUnit(QStringLiteral("\u00b0 F"));
  caption(s, QStringLiteral("System Fluid"), QStringLiteral("Label13"), l.fluidInPipe);

  QStringList circulators;
  // Names are added in catalogue order, so a list index equals an index into models::Circulators;
  // the initial selection is models::DefaultCirculator.
  for (const models::Circulator& pump : models::Circulators) circulators << qs(pump.name);
  QLabel* circulatorCaption = caption(s, QStringLiteral("Circulator"),
                                      QStringLiteral("Circulatorlabel"), l.circulatorList.caption);
  c.circulator = new shell::SelectionList(QStringLiteral("Circulatorcombo"), circulators,
                                          models::DefaultCirculator, s);
  place(c.circulator, l.circulatorList.control);
  circulatorCaption->setBuddy(c.circulator);
}

// Creates the result widgets on the schematic: system load, flow, the per-position baseboard
// widgets, the three circuit totals and the piping row.
void buildSchematicResults(BaseboardControls& c, QWidget* s, const SchematicLayout& l) {
  QLabel* loadCaption = caption(s, QStringLiteral("Total System Load          (all zones)"),
                                QStringLiteral("Label5"), l.systemLoadCaption);
  loadCaption->setWordWrap(true);
  loadCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  c.systemLoad = resultLabel(s, QStringLiteral("Texttotalheatload"), l.systemLoad);
  caption(s, QStringLiteral("Btu/hr"), QStringLiteral("Labeltotalheatloadunits"), l.systemLoadUnit)
      ->setAlignment(Qt::AlignCenter);

  caption(s, QStringLiteral("Flow rate"), QStringLiteral("Label3"), l.flowCaption)
      ->setAlignment(Qt::AlignCenter);
  c.flow = resultLabel(s, QStringLiteral("GPMlb"), l.flow);

  for (int k = 0; k < MaxBaseboards; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Positions beyond the schematic's are never shown; they share the last one's place.
    const SchematicSlot& slot = l.positions[std::min<std::size_t>(i, SchematicSlots - 1)];
    c.dataButtons[i] =
        kit::commandButton(s, arrayName("bbdatacmd", k), QStringLiteral("Baseboard Data"));
    // All twelve buttons share one caption; the accessible name adds the 1-based position so
    // screen readers can tell them apart.
    c.dataButtons[i]->setAccessibleName(QStringLiteral("Baseboard Data, baseboard %1").arg(k + 1));
    place(c.dataButtons[i], slot.dataButton);
    c.roomNames[i] = resultLabel(s, arrayName("Roomnamelb", k), slot.roomName, false,
                                 Qt::AlignLeft | Qt::AlignVCenter);
    c.lengths[i] = resultLabel(s, arrayName("BBlengthLB", k), slot.length, true,
                               Qt::AlignLeft | Qt::AlignVCenter);
    c.outletTemperatures[i] = resultLabel(s, arrayName("BBtempout", k), slot.outletTemperature);
  }

  // These five arrays run in parallel: entry 0 is total length, 1 is temperature drop, 2 is
  // circuit load. They must keep the same order, because the boxes are handed out by index below.
  const std::array<QString, 3> captions = {QStringLiteral("Total baseboard in circuit ="),
                                           QStringLiteral("Circuit temperature drop    ="),
                                           QStringLiteral("Total circuit heat load        =")};
  const std::array<QString, 3> captionNames = {QStringLiteral("Label8"), QStringLiteral("Label7"),
                                               QStringLiteral("Label6")};
  const std::array<QString, 3> boxNames = {
      QStringLiteral("TotalBBLength"), QStringLiteral("TempDrop"), QStringLiteral("Circuitheat")};
  const std::array<QString, 3> units = {QStringLiteral("ft"), qs(DropUnitAtDesign),
                                        QStringLiteral("Btu/hr")};
  const std::array<QString, 3> unitNames = {QStringLiteral("Label11"), QStringLiteral("Label10"),
                                            QStringLiteral("Label9")};
  std::array<kit::ResultBox*, 3> boxes{};
  for (std::size_t i = 0; i < 3; ++i) {
    const CaptionedControl& line = l.totals[i];
    caption(s, captions[i], captionNames[i], line.caption);
    // The box is sized from the layout's control width before being placed in that same rectangle.
    boxes[i] = kit::resultBox(s, boxNames[i], line.control.width());
    boxes[i]->setAlignment(Qt::AlignRight);
    place(boxes[i], line.control);
    QLabel* unit = caption(s, units[i], unitNames[i], line.unit);
    // Only the drop unit label is kept, so its text can be swapped from DropUnitAtDesign to
    // DropUnitShown later.
    if (i == 1) c.temperatureDropUnit = unit;
  }
  c.totalLength = boxes[0];
  c.temperatureDrop = boxes[1];
  c.circuitLoad = boxes[2];

  caption(s, QStringLiteral("Piping Size/Type"), QStringLiteral("Label4"), l.pipeSizeCaption);
  c.pipeSize = resultLabel(s, QStringLiteral("Pipesizelabel"), l.pipeSize, false,
                           Qt::AlignLeft | Qt::AlignVCenter);
  c.piping = kit::commandButton(s, QStringLiteral("piping"), QStringLiteral("Piping Data"));
  place(c.piping, l.pipingButton);
}

QGroupBox* buildOverload(QWidget* area) {
  QGroupBox* panel =
      kit::warningFrame(area, QStringLiteral("warningoverload"), QStringLiteral("Warning!"));
  QVBoxLayout* column = panelLayout(panel);
  column->addWidget(
      warningText(panel, QStringLiteral("System fluid temperature has dropped to within 5 degrees "
                                        "F of the room air temperature. Calculations have been "
                                        "suspended. To eliminate this, do one or more of the "
                                        "following:")));
  // The four remedies are separate labels so each wraps on its own line within the panel.
  for (const char* remedy : {"1. Increase supply temperature", "2. Decrease loads",
                             "3. Increase flow rate", "4. Reduce room air temperatures"})
    column->addWidget(warningText(panel, QString::fromUtf8(remedy)));
  return panel;
}

// A fixed message, so nothing in this panel is handed back to the caller.
QGroupBox* buildLowReturn(QWidget* area) {
  QGroupBox* panel =
      kit::warningFrame(area, QStringLiteral("Warningtemperature"), QStringLiteral("Warning!"));
  panelLayout(panel)->addWidget(warningText(
      panel, QStringLiteral("Fluid temperature entering boiler is less than 130 Deg. F.")));
  return panel;
}

QGroupBox* buildHighVelocity(BaseboardControls& c, QWidget* area) {
  QGroupBox* panel =
      kit::warningFrame(area, QStringLiteral("FrameHighvelocity"), QStringLiteral("Warning!"));
  QVBoxLayout* column = panelLayout(panel);
  auto* value = new QHBoxLayout;
  value->setSpacing(2);
  value->addWidget(warningText(panel, QStringLiteral("Current Velocity")));
  value->addWidget(warningText(panel, QStringLiteral(" V=")));
  c.velocity = new kit::ResultLabel(panel);
  c.velocity->setObjectName(QStringLiteral("VelocityLb"));
  QFont plain = c.velocity->font();
  plain.setBold(false);
  c.velocity->setFont(plain);
  c.velocity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Reserves the width of "88.8" so the ft/sec label stays put while the velocity changes, as long
  // as the value is no wider than that.
  c.velocity->setMinimumWidth(c.velocity->fontMetrics().horizontalAdvance(QStringLiteral("88.8")));
  value->addWidget(c.velocity);
  value->addWidget(warningText(panel, QStringLiteral("ft/sec")));
  value->addStretch(1);
  column->addLayout(value);
  column->addWidget(
      warningText(panel, QStringLiteral("Flow velocities above 4 ft/sec are not recommended.")));
  return panel;
}

void buildSettingsMenu(BaseboardControls& c, QMenu* settings) {
  settings->setObjectName(QStringLiteral("Settings"));
  QMenu* ibr = settings->addMenu(QStringLiteral("IBR"));
  ibr->setObjectName(QStringLiteral("IBR"));
  // An exclusive group: checking one action unchecks the other, so exactly one stays checked once
  // a default is set.
  auto* pair = new QActionGroup(ibr);
  pair->setExclusive(true);
  c.useHeatingEffect = ibr->addAction(QStringLiteral("Use IBR Heating Effect Factor"));
  c.useHeatingEffect->setObjectName(QStringLiteral("UseIBRHEF"));
  c.noHeatingEffect = ibr->addAction(QStringLiteral("Do Not Use Heating Effect Factor"));
  c.noHeatingEffect->setObjectName(QStringLiteral("DonotuseIBRHEF"));
  for (QAction* item : {c.useHeatingEffect, c.noHeatingEffect}) {
    item->setCheckable(true);
    pair->addAction(item);
  }
  // "Do not use" starts checked, which matches HeatingEffectFactor(false) = 1.
  c.noHeatingEffect->setChecked(true);
}

}  // namespace

// Adds the schematic with its inputs and results, then the warning row, then the menu items.
BaseboardControls buildBaseboardControls(QWidget* area, QMenu* settings,
                                         std::function<int()> zoneCount) {
  BaseboardControls c;
  auto* rows = new QVBoxLayout(area);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(Gap);

  // The schematic is created first because its layout supplies every rectangle used below.
  c.schematic = new BaseboardSchematic(area);
  c.schematic->setObjectName(QStringLiteral("Schematic"));
  const SchematicLayout& l = c.schematic->layout();
  buildSystemInputs(c, c.schematic, l, std::move(zoneCount));
  buildSchematicResults(c, c.schematic, l);
  rows->addWidget(c.schematic);

  auto* warnings = new QHBoxLayout;
  warnings->setSpacing(Gap);
  c.overload = buildOverload(area);
  c.highFlow = kit::highFlowNote(area);
  c.lowReturn = buildLowReturn(area);
  c.highVelocity = buildHighVelocity(c, area);
  // Each entry lists one column's panels and its width: overload alone, the high-flow note alone,
  // and the low-return and velocity panels stacked.
  const std::array<std::pair<std::vector<QGroupBox*>, int>, 3> columns = {
      {{{c.overload}, OverloadColumn},
       {{c.highFlow}, NoteColumn},
       {{c.lowReturn, c.highVelocity}, NoteColumn}}};
  for (const auto& [panels, width] : columns) {
    auto* column = new QVBoxLayout;
    column->setSpacing(Gap);
    for (QGroupBox* panel : panels) {
      panel->setFixedWidth(width);
      // Every panel starts hidden; only the window decides when a warning appears.
      panel->hide();
      column->addWidget(panel);
    }
    // The stretch keeps panels at the top of their column when a neighbour is taller.
    column->addStretch(1);
    warnings->addLayout(column);
  }
  // The trailing stretch holds the columns to the left instead of spreading them across the width.
  warnings->addStretch(1);
  // Stretch factor 1 hands any spare height to the warning row, so the schematic keeps its own
  // size.
  rows->addLayout(warnings, 1);

  buildSettingsMenu(c, settings);
  return c;
}

}  // namespace vireloft::baseboard
