/*
 * Builds every control of the room load window inside the given area and records each one in a
 * RoomLoadControls for the window to use. buildRoomLoadControls lays the area out as a grid of
 * three columns. The first holds the room name and temperatures over the conduction frame and
 * spans both rows. The second holds the air leakage and results frames, and the third the room
 * list, bar graph and R-value button. The basement frame sits in the second row under the last two
 * columns. Small helpers wrap the kit's caption, frame, result box and button factories and give
 * each field a fixed width, so each builder only states names, captions and design texts.
 */
#include "roomload/roomloadcontrols.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "roomload/lossbargraph.h"
#include "roomload/roomloadfields.h"
#include "roomload/roomloadtexts.h"
#include "shell/kit/colours.h"
#include "shell/kit/fonts.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/paint/listtextdelegate.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"

namespace vireloft::roomload {

using fields::CharClass;
using shell::arrayName;
using shell::NumericField;
using shell::qs;
namespace kit = shell::kit;

namespace {

// The window fits the 792 x 546 pixel module window of an 800 x 600 screen: three columns (room
// inputs; air leakage and results; room list and bar graph) with the basement frame under the
// last two, narrow frame margins and long captions wrapped.
constexpr int FrameMargin = 6;  // px, left and right inside a frame
// Gap also spaces the frames stacked inside each column and the two columns of the basement frame.
constexpr int Gap = 6;          // px, between the columns and between frames

// A caption wrapped at a fixed width. Its size hints count every line of its current text, so
// the layouts (and the window's minimum size) leave room for all of them.
class WrappedLabel : public QLabel {
 public:
  // Fixing the width also sets the maximum width, which the size hints below use as the wrap
  // width.
  WrappedLabel(const QString& text, int width, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
    setFixedWidth(width);
  }
  // The height is what the text needs when wrapped at the fixed width, so a caption that breaks
  // into three lines asks for three line heights and is not clipped to one.
  QSize sizeHint() const override { return {maximumWidth(), heightForWidth(maximumWidth())}; }
  // The minimum equals the hint, so a crowded layout cannot squeeze a wrapped caption below the
  // lines it needs.
  QSize minimumSizeHint() const override { return sizeHint(); }
};

QLabel* label(const QString& text, QWidget* parent, const QString& name = {}) {
  return kit::caption(parent, text, name);
}

// Unlike label, this builds the WrappedLabel above; the object name is set only when one is given,
// otherwise it stays empty.
QLabel* wrapped(const QString& text, int width, QWidget* parent, const QString& name = {}) {
  auto* l = new WrappedLabel(text, width, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

// Each field gets a fixed pixel width, 45 unless given; this width is independent of maxChars,
// which goes to the field as its character limit.
NumericField* field(const QString& name, const QString& text, CharClass charClass, int maxChars,
                    QWidget* parent, int width = 45) {
  auto* f = new NumericField(name, text, charClass, maxChars, parent);
  f->setFixedWidth(width);
  return f;
}

// Result boxes start by showing 0, right-aligned like the numbers they show later.
kit::ResultBox* resultBox(const QString& name, QWidget* parent, int width) {
  kit::ResultBox* box = kit::resultBox(parent, name, width);
  box->setResult(QStringLiteral("0"));
  box->setAlignment(Qt::AlignRight);
  return box;
}

QGroupBox* frame(const QString& name, const QString& caption, QWidget* parent) {
  return kit::frame(parent, name, caption);
}

// Gives a frame's layout the narrow margins of this window.
template <typename Layout>
Layout* tight(Layout* layout, int spacing) {
  // Top 4 px and bottom 6 px; the sides use FrameMargin.
  layout->setContentsMargins(FrameMargin, 4, FrameMargin, 6);
  layout->setSpacing(spacing);
  return layout;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
  return kit::commandButton(parent, name, caption);
}

// Only the outdoor field accepts a sign, since design outdoor temperatures run below zero; its 3
// characters still hold -60.
void buildRoomInputs(RoomLoadControls& c, QWidget* area, QVBoxLayout* column) {
  auto* name = new QHBoxLayout;
  name->addWidget(label(QStringLiteral("Room name"), area, QStringLiteral("Label12")));
  c.roomName = field(QStringLiteral("Roomname"), QStringLiteral("Living Room "),
                     CharClass::FreeText, RoomNameChars, area, 130);
  name->addWidget(c.roomName);
  name->addStretch(1);
  column->addLayout(name);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  grid->addWidget(label(QStringLiteral("INDOOR room air temperature  ="), area), 0, 0);
  c.indoorTemp =
      field(QStringLiteral("Indoortemp"), QStringLiteral("70"), CharClass::Decimal, 3, area, 40);
  grid->addWidget(c.indoorTemp, 0, 1);
  grid->addWidget(label(QStringLiteral("° F"), area), 0, 2);
  grid->addWidget(label(QStringLiteral("OUTDOOR design temperature ="), area), 1, 0);
  c.outdoorTemp = field(QStringLiteral("OutdoorTemp"), QStringLiteral("0"),
                        CharClass::SignedDecimal, 3, area, 40);
  grid->addWidget(c.outdoorTemp, 1, 1);
  grid->addWidget(label(QStringLiteral("° F"), area), 1, 2);
  // The empty fourth column takes the spare width, keeping caption, field and unit together at the
  // left.
  grid->setColumnStretch(3, 1);
  column->addLayout(grid);
}

// Captions and units change with the floor type; both wrap at a fixed width so that the longest
// of them fits beside the field.
QGroupBox* buildFloorInputs(RoomLoadControls& c, QWidget* parent) {
  c.floorInputFrame =
      frame(QStringLiteral("Floorinputframe"), QStringLiteral("Floor Input"), parent);
  auto* grid = tight(new QGridLayout(c.floorInputFrame), 2);
  QWidget* f = c.floorInputFrame;
  constexpr int CaptionWidth = 110;  // px
  constexpr int UnitsWidth = 60;     // px
  c.floorAreaLabel =
      wrapped(QStringLiteral("Floor area"), CaptionWidth, f, QStringLiteral("Floorarealb"));
  c.unitsAreaLabel = wrapped(QStringLiteral("sq ft"), UnitsWidth, f, QStringLiteral("UnitsArealb"));
  c.floorTempLabel =
      wrapped(QStringLiteral("Underfloor temp."), CaptionWidth, f, QStringLiteral("FloorTempLB"));
  c.unitsTempLabel = wrapped(QStringLiteral("° F"), UnitsWidth, f, QStringLiteral("UnitsTemplb"));
  c.floorRLabel =
      wrapped(QStringLiteral("Total floor R-value"), CaptionWidth, f, QStringLiteral("FloorRlb"));
  c.unitsRLabel =
      wrapped(QStringLiteral("° F hr sq ft /Btu"), UnitsWidth, f, QStringLiteral("UnitsRlb"));
  const QString designTexts[3] = {QStringLiteral("600"), QStringLiteral("0"), QStringLiteral("4")};
  // Only Floors(1), the underfloor temperature, accepts a sign; the area or perimeter and the
  // R-value do not. Each takes up to 5 characters in 48 px.
  for (int j = 0; j < 3; ++j)
    c.floors[j] = field(arrayName("Floors", j), designTexts[j],
                        j == 1 ? CharClass::SignedDecimal : CharClass::Decimal, 5, f, 48);
  QLabel* captions[3] = {c.floorAreaLabel, c.floorTempLabel, c.floorRLabel};
  QLabel* units[3] = {c.unitsAreaLabel, c.unitsTempLabel, c.unitsRLabel};
  // Row j of the grid holds caption j, Floors(j) and unit j.
  for (int j = 0; j < 3; ++j) {
    grid->addWidget(captions[j], j, 0);
    grid->addWidget(c.floors[j], j, 1);
    grid->addWidget(units[j], j, 2);
  }
  grid->setColumnStretch(3, 1);
  return c.floorInputFrame;
}

void buildConduction(RoomLoadControls& c, QWidget* area, QVBoxLayout* column) {
  QGroupBox* box = frame(QStringLiteral("Frame1"), QStringLiteral(" Conduction Losses"), area);
  auto* grid = tight(new QGridLayout(box), 3);
  // The column headers sit in row 0, bottom-aligned so their last lines meet the fields however
  // many lines they wrap to.
  grid->addWidget(wrapped(QStringLiteral("Gross Area     (Sq. ft)"), 68, box), 0, 1,
                  Qt::AlignBottom);
  grid->addWidget(wrapped(QStringLiteral("Total R-value       (° F hr sq ft/Btu)"), 78, box), 0, 2,
                  Qt::AlignBottom);
  const char* rows[4] = {"Exposed wall:", "Windows:", "Exposed doors:", "Exposed ceiling:"};
  // Rows 1..4 hold Area(i) and RValue(i) in the order wall, windows, doors, ceiling; an area takes
  // 6 characters, an R-value 4 in the default 45 px.
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(label(qs(rows[i]), box), i + 1, 0);
    c.area[i] = field(arrayName("Area", i), QStringLiteral("0"), CharClass::Decimal, 6, box, 60);
    c.rValue[i] = field(arrayName("RValue", i), QStringLiteral("10"), CharClass::Decimal, 4, box);
    grid->addWidget(c.area[i], i + 1, 1);
    grid->addWidget(c.rValue[i], i + 1, 2);
  }
  grid->addWidget(label(QStringLiteral("Exposed floors:"), box), 5, 0);
  auto* options = new QGridLayout;
  options->setContentsMargins(8, 0, 0, 0);
  options->setVerticalSpacing(2);
  const char* types[4] = {"None", "Framed", "Slab-on-grade", "Basement"};
  // t / 2 and t % 2 place two options per row: None and Framed in row 0, Slab-on-grade and
  // Basement in row 1. The index t matches the FloorKind value.
  for (int t = 0; t < 4; ++t) {
    c.floorOption[t] = kit::optionButton(box, arrayName("FloorOption", t), qs(types[t]));
    options->addWidget(c.floorOption[t], t / 2, t % 2);
  }
  options->setColumnStretch(2, 1);
  // None starts checked, matching FloorNone at index 0.
  c.floorOption[0]->setChecked(true);
  // The options take row 6 and the floor input frame takes row 7, both across all three columns.
  grid->addLayout(options, 6, 0, 1, 3);
  grid->addWidget(buildFloorInputs(c, box), 7, 0, 1, 3);
  c.areaVolume[0] =
      button(arrayName("AreaVolume", 0), QStringLiteral("Area Volume Calculator"), box);
  // Both calculator buttons share one caption; their accessible names tell them apart.
  c.areaVolume[0]->setAccessibleName(QStringLiteral("Area Volume Calculator, conduction areas"));
  // The calculator's button stands in the row of the floor caption, so the frame stays short
  // enough for the floor inputs.
  grid->addWidget(c.areaVolume[0], 5, 1, 1, 2, Qt::AlignRight);
  column->addWidget(box);
}

void buildAirLeakage(RoomLoadControls& c, QWidget* area, QVBoxLayout* column) {
  QGroupBox* box = frame(QStringLiteral("FrameTemp"), QStringLiteral(" Air Leakage Losses"), area);
  auto* grid = tight(new QGridLayout(box), 4);
  grid->addWidget(label(QStringLiteral("Room volume"), box), 0, 0);
  // Design texts are 2000 cubic ft and 0.2 air changes per hour; the volume field takes up to 7
  // characters.
  c.roomVolume =
      field(QStringLiteral("RoomVolume"), QStringLiteral("2000"), CharClass::Decimal, 7, box, 55);
  grid->addWidget(c.roomVolume, 0, 1);
  grid->addWidget(wrapped(QStringLiteral("Cubic ft"), 71, box), 0, 2);
  grid->addWidget(label(QStringLiteral("Air change rate"), box), 1, 0);
  c.airChange =
      field(QStringLiteral("AirChange"), QStringLiteral(".2"), CharClass::Decimal, 4, box, 55);
  grid->addWidget(c.airChange, 1, 1);
  grid->addWidget(wrapped(QStringLiteral("Air changes per hour"), 71, box), 1, 2);
  c.areaVolume[1] =
      button(arrayName("AreaVolume", 1), QStringLiteral("Area Volume Calculator"), box);
  c.areaVolume[1]->setAccessibleName(QStringLiteral("Area Volume Calculator, room volume"));
  // The button takes row 2 below both inputs, aligned left across the three columns.
  grid->addWidget(c.areaVolume[1], 2, 0, 1, 3, Qt::AlignLeft);
  grid->setColumnStretch(3, 1);
  column->addWidget(box);
}

void buildResults(RoomLoadControls& c, QWidget* area, QVBoxLayout* column) {
  QGroupBox* box = frame(QStringLiteral("Frameresults"), QStringLiteral("RESULTS:"), area);
  auto* grid = tight(new QGridLayout(box), 2);
  grid->setHorizontalSpacing(4);
  const char* totals[2] = {"Total heat loss of Room=", "Total heat loss of Building="};
  // Rows 0 and 1 hold the room and building totals, Totalheatloss(0) and (1).
  for (int i = 0; i < 2; ++i) {
    grid->addWidget(wrapped(qs(totals[i]), 101, box), i, 0);
    c.totalHeatLoss[i] = resultBox(arrayName("Totalheatloss", i), box, 84);
    grid->addWidget(c.totalHeatLoss[i], i, 1);
    grid->addWidget(label(QStringLiteral("Btu/hr."), box), i, 2);
  }
  // Rows 2..7 hold one percentage box per loss path, with index i following LossPath, so
  // TextResults(i) shows the share of path i.
  for (int i = 0; i < PathCount; ++i) {
    grid->addWidget(label(qs(PathNames[i]), box, arrayName("Labelresults", i)), i + 2, 0);
    c.textResults[i] = resultBox(arrayName("TextResults", i), box, 40);
    grid->addWidget(c.textResults[i], i + 2, 1, Qt::AlignRight);
    grid->addWidget(label(QStringLiteral("%"), box), i + 2, 2);
  }
  grid->setColumnStretch(3, 1);
  column->addWidget(box);
}

void buildBarGraph(RoomLoadControls& c, QWidget* area, QVBoxLayout* column) {
  QGroupBox* graph = frame(QStringLiteral("Frame3"), QStringLiteral("Bar Graph"), area);
  // Zero spacing, since the graph widget is the frame's only child.
  auto* graphLayout = tight(new QVBoxLayout(graph), 0);
  c.barGraph = new LossBarGraph(graph);
  graphLayout->addWidget(c.barGraph);
  column->addWidget(graph);
}

void buildRoomList(RoomLoadControls& c, QWidget* area, QVBoxLayout* column) {
  // The header and the entries share a fixed-pitch font, so the name and load of each entry line
  // up under the header's columns.
  const QFont fixed = shell::fixedPitchFont();
  QGroupBox* box = frame(QStringLiteral("Frame2"), QStringLiteral("Building Room List"), area);
  auto* layout = tight(new QVBoxLayout(box), 2);
  layout->setContentsMargins(4, 4, 4, 6);  // the fixed-font header sets this column's width
  auto* header = label(QStringLiteral("Room name     |   Load    Btu/hr"), box,
                       QStringLiteral("RoomListHeader"));
  header->setFont(fixed);
  layout->addWidget(header);
  c.roomList = new QTreeWidget(box);
  c.roomList->setObjectName(QStringLiteral("TV1"));
  c.roomList->setColumnCount(1);
  c.roomList->setHeaderHidden(true);
  c.roomList->setRootIsDecorated(false);
  c.roomList->setSelectionMode(QAbstractItemView::SingleSelection);
  shell::kit::readableSelection(c.roomList);  // the room shown is the selected entry
  c.roomList->setFont(fixed);
  // Every entry is one line of the same font: a changed entry then does not measure its row again.
  c.roomList->setUniformRowHeights(true);
  // Entries are laid out once and copied when the list repaints (three change with every input).
  c.roomList->setItemDelegate(new shell::ListTextDelegate(c.roomList));
  // The window sets the column's width from its entries (measuring every entry on every change
  // of one would cost more than the whole calculation).
  c.roomList->header()->setSectionResizeMode(QHeaderView::Fixed);
  c.roomList->header()->setStretchLastSection(false);
  c.roomList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Room for exactly the three rooms a building can hold, in whatever font the list has.
  c.roomList->setFixedHeight(3 * (QFontMetrics(c.roomList->font()).height() + 3) +
                             2 * c.roomList->frameWidth() + 2);
  layout->addWidget(c.roomList);
  // Add and Erase share one row under the list.
  auto* buttons = new QHBoxLayout;
  c.addRoom = button(QStringLiteral("ADDROOM"), QStringLiteral("Add Room"), box);
  c.deleteRoom = button(QStringLiteral("DELETEROOM"), QStringLiteral("Erase Room"), box);
  buttons->addWidget(c.addRoom);
  buttons->addWidget(c.deleteRoom);
  layout->addLayout(buttons);
  column->addWidget(box);
}

// The two options on the left, the basement load (shown with the second option) beside them.
QGroupBox* buildBasement(RoomLoadControls& c, QWidget* area) {
  QGroupBox* box = frame(QStringLiteral("Frame4"), QStringLiteral("Basement Load"), area);
  auto* grid = tight(new QGridLayout(box), 2);
  grid->setHorizontalSpacing(Gap);
  c.doNotAddBasement = kit::optionButton(box, QStringLiteral("DONotAddBasementload"),
                                         QStringLiteral("DO NOT Add load from Basement program"));
  c.addBasement = kit::optionButton(box, QStringLiteral("AddBasementload"),
                                    QStringLiteral("Add load from Basement program"));
  // DO NOT starts checked, so the basement frame starts hidden below.
  c.doNotAddBasement->setChecked(true);
  grid->addWidget(c.doNotAddBasement, 0, 0);
  grid->addWidget(c.addBasement, 1, 0);
  c.basementFrame = frame(QStringLiteral("BasementFrame"), QString(), box);
  auto* row = new QHBoxLayout(c.basementFrame);
  row->setContentsMargins(FrameMargin, 2, FrameMargin, 2);
  row->setSpacing(4);
  row->addWidget(wrapped(QStringLiteral("Basement load"), 60, c.basementFrame));
  c.basementLoad = resultBox(QStringLiteral("Buildingloadtext"), c.basementFrame, 64);
  row->addWidget(c.basementLoad);
  row->addWidget(label(QStringLiteral("Btu/hr."), c.basementFrame));
  c.basementFrame->hide();
  // The basement frame spans both option rows in column 1, centred between them; column 1 takes
  // the spare width.
  grid->addWidget(c.basementFrame, 0, 1, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
  grid->setColumnStretch(1, 1);
  return box;
}

}  // namespace

RoomLoadControls buildRoomLoadControls(QWidget* area) {
  RoomLoadControls c;
  // The area's own grid: column 0 spans rows 0 and 1, while columns 1 and 2 have their own frames
  // in row 0 and share the basement frame in row 1.
  auto* columns = new QGridLayout(area);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(Gap);

  auto* inputs = new QVBoxLayout;
  inputs->setSpacing(Gap);
  buildRoomInputs(c, area, inputs);
  buildConduction(c, area, inputs);
  // A stretch at the end of each column keeps its frames at the top.
  inputs->addStretch(1);
  columns->addLayout(inputs, 0, 0, 2, 1);

  auto* results = new QVBoxLayout;
  results->setSpacing(Gap);
  buildAirLeakage(c, area, results);
  buildResults(c, area, results);
  results->addStretch(1);
  columns->addLayout(results, 0, 1);

  auto* building = new QVBoxLayout;
  building->setSpacing(Gap);
  buildRoomList(c, area, building);
  buildBarGraph(c, area, building);
  c.listRValues =
      button(QStringLiteral("ListRvalues"), QStringLiteral("Show Material R-Values"), area);
  building->addWidget(c.listRValues, 0, Qt::AlignLeft);
  building->addStretch(1);
  columns->addLayout(building, 0, 2);

  columns->addWidget(buildBasement(c, area), 1, 1, 1, 2);
  // Row 2 is empty; stretching it lets rows 0 and 1 keep their natural heights when the area
  // grows.
  columns->setRowStretch(2, 1);
  return c;
}

}  // namespace vireloft::roomload
