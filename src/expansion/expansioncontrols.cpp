/*
 * Builds the Expansion Tank Sizer window's widgets into two columns and records a pointer to each
 * one in an ExpansionControls for the window code. The left column holds the pressure inputs, the
 * temperature frame and the volume frame, which has one line per tube. The right column holds the
 * results, the warning frame (built hidden) and the tank picture. Every numeric field goes through
 * field(), which gives it its object name, start text, fixed width and an ExpansionFieldRule built
 * from the same limits that ReadExpansionDesign applies when a design is opened.
 */
#include "expansion/expansioncontrols.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "expansion/expansionfields.h"
#include "expansion/expansiontexts.h"
#include "expansion/tankillustration.h"
#include "models/fluids.h"
#include "models/tubing.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"

namespace vireloft::expansion {

using shell::arrayName;
using shell::qs;
namespace kit = shell::kit;

namespace {

// Fixed pixel widths: FieldWidth for every numeric field, BoxWidth for every result box.
constexpr int FieldWidth = 60;  // px
constexpr int BoxWidth = 60;    // px

const QString DegreesF = QStringLiteral("\u00b0F");

// Fields accept decimal characters, and their rule comes from the same ExpansionFieldRule and
// limits that reading a design uses, so typed and opened values obey one limit.
shell::NumericField* field(const QString& name, const QString& text, Limits limits,
                           QWidget* parent) {
  auto* f = new shell::NumericField(name, text, fields::CharClass::Decimal, 0, parent);
  f->setRule(ExpansionFieldRule(limits));
  f->setFixedWidth(FieldWidth);
  return f;
}

// One text per tube model in index order, so a list's selected index is the tube number a design
// stores and checks against 0..TubeCount-1.
QStringList tubeTexts() {
  QStringList texts;
  for (int i = 0; i < models::TubeCount; ++i) texts << qs(models::TubeListText(i));
  return texts;
}

// The pressure inputs sit in a plain widget rather than a titled frame. Each row is caption, field
// and unit in columns 0 to 2; column 3 stretches so that the rows stay to the left.
QWidget* buildPressureInputs(ExpansionControls& c, QWidget* area) {
  auto* frame = new QWidget(area);
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(4);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(
      kit::caption(frame, QStringLiteral("Desired static pressure      @ top of system")), 0, 0);
  c.staticPressure =
      field(QStringLiteral("StaticPressure"), QStringLiteral("5"), StaticPressureLimits, frame);
  grid->addWidget(c.staticPressure, 0, 1);
  grid->addWidget(kit::caption(frame, QStringLiteral("PSI")), 0, 2);

  grid->addWidget(
      kit::caption(frame, QStringLiteral("Distance:     top of system above tank connection")), 1,
      0);
  c.distanceTop =
      field(QStringLiteral("DistanceTop"), QStringLiteral("10"), DistanceTopLimits, frame);
  grid->addWidget(c.distanceTop, 1, 1);
  grid->addWidget(kit::caption(frame, QStringLiteral("Feet")), 1, 2);

  grid->addWidget(kit::caption(frame, QStringLiteral("Pressure relief valve setting")), 2, 0);
  c.relief = field(QStringLiteral("Relief"), QStringLiteral("30"), ReliefLimits, frame);
  grid->addWidget(c.relief, 2, 1);
  grid->addWidget(kit::caption(frame, QStringLiteral("PSI")), 2, 2);

  auto* fluidLine = new QHBoxLayout;
  fluidLine->setSpacing(8);
  fluidLine->addWidget(kit::caption(frame, QStringLiteral("System fluid")));
  // The fluid list starts at entry 0, and its index is the fluid number a design stores.
  c.fluid = new shell::SelectionList(QStringLiteral("Fluidexpansion"),
                                     shell::listTexts(models::FluidNames), 0, frame);
  fluidLine->addWidget(c.fluid);
  fluidLine->addStretch(1);
  // The fluid line spans all four columns of row 3, beneath the three numeric rows.
  grid->addLayout(fluidLine, 3, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  return frame;
}

QGroupBox* buildTemperatureFrame(ExpansionControls& c, QWidget* area) {
  QGroupBox* frame =
      kit::frame(area, QStringLiteral("FrameTemp"), QStringLiteral(" System Temperature"));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(4);
  grid->addWidget(kit::caption(frame, QStringLiteral("Maximun fluid temperature =")), 0, 0);
  // Index 0 is the maximum temperature and index 1 the fill temperature, the order the header
  // gives for SYSTEMP.
  c.temperatures[0] =
      field(arrayName("SYSTEMP", 0), QStringLiteral("180"), MaximumTemperatureLimits, frame);
  grid->addWidget(c.temperatures[0], 0, 1);
  grid->addWidget(kit::caption(frame, DegreesF, QStringLiteral("Label4")), 0, 2);
  grid->addWidget(kit::caption(frame, QStringLiteral("Fluid temperature when filled =")), 1, 0);
  c.temperatures[1] =
      field(arrayName("SYSTEMP", 1), QStringLiteral("60"), FillTemperatureLimits, frame);
  grid->addWidget(c.temperatures[1], 1, 1);
  grid->addWidget(kit::caption(frame, DegreesF, QStringLiteral("Label5")), 1, 2);
  grid->setColumnStretch(3, 1);
  return frame;
}

QGroupBox* buildVolumeFrame(ExpansionControls& c, QWidget* area) {
  QGroupBox* frame = kit::frame(area, QStringLiteral("Frame1"), QStringLiteral(" System Volume"));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);  // the eight lines fit an 800 x 600 screen in any desktop font
  grid->addWidget(
      kit::caption(frame, QStringLiteral("The system contains:"), QStringLiteral("Label8")), 0, 0,
      1, 2);
  grid->addWidget(kit::caption(frame, QStringLiteral("Feet of"), QStringLiteral("Label9")), 1, 0);
  grid->addWidget(kit::caption(frame, QStringLiteral("Tubing Volume"), QStringLiteral("Label3")), 1,
                  2, 1, 2);

  const QStringList tubes = tubeTexts();
  // Rows 0 and 1 hold the captions, so tube line i occupies row i + 2, with its length field, its
  // tube list (starting at OneInchMCopper), its volume box and the "gallons" unit.
  for (int i = 0; i < TubeLines; ++i) {
    c.lengths[i] =
        field(arrayName("PipeLengthExp", i), QStringLiteral("0"), PipeLengthLimits, frame);
    grid->addWidget(c.lengths[i], i + 2, 0);
    c.tubes[i] = new shell::SelectionList(arrayName("pipingsizeExpansion", i), tubes,
                                          models::OneInchMCopper, frame);
    // Accessible descriptions number the lines from 1, although the object names count from 0.
    c.tubes[i]->setAccessibleDescription(QStringLiteral("Tube, line %1").arg(i + 1));
    // The combo box sizes to 14 characters instead of the longest tube text, which keeps the
    // volume column in view.
    c.tubes[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c.tubes[i]->setMinimumContentsLength(14);
    grid->addWidget(c.tubes[i], i + 2, 1);
    c.tubeVolumes[i] = kit::resultBox(frame, arrayName("TubingVolume", i), BoxWidth);
    grid->addWidget(c.tubeVolumes[i], i + 2, 2);
    grid->addWidget(kit::caption(frame, QStringLiteral("gallons")), i + 2, 3);
  }

  // The boiler line takes the row below the last tube line, for example row 6 with four tube
  // lines; the zero-lengths button spans the row after it.
  const int boilerRow = TubeLines + 2;
  auto* boilerLine = new QHBoxLayout;
  boilerLine->addStretch(1);
  boilerLine->addWidget(kit::caption(frame, QStringLiteral("Boiler + misc. volumes =")));
  grid->addLayout(boilerLine, boilerRow, 0, 1, 2);
  c.boilerVolume =
      field(QStringLiteral("BoilerVolumeMisc"), QStringLiteral("10"), BoilerVolumeLimits, frame);
  grid->addWidget(c.boilerVolume, boilerRow, 2);
  grid->addWidget(kit::caption(frame, QStringLiteral("gallons")), boilerRow, 3);

  c.zeroLengths = kit::commandButton(frame, QStringLiteral("ZeroTubelength"),
                                     QStringLiteral("Set Alll Tubingl Lengths to Zero"));
  grid->addWidget(c.zeroLengths, boilerRow + 1, 0, 1, 4);
  // Only column 1, holding the tube lists, takes spare width.
  grid->setColumnStretch(1, 1);
  return frame;
}

QGroupBox* buildResultsFrame(ExpansionControls& c, QWidget* area) {
  QGroupBox* frame = kit::frame(area, QStringLiteral("Frameresults"), QStringLiteral("RESULTS:"));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(4);
  // captions[i] and units[i] describe results[i], so these arrays and the result boxes must keep
  // one order.
  const std::array<QString, 4> captions = {
      QStringLiteral("Estimated system volume ="), QStringLiteral("Expansion Tank Size ="),
      QStringLiteral("Required volume of antifreeze ="),
      QStringLiteral("Required pressurization of air in tank =")};
  const std::array<QString, 4> units = {QStringLiteral("gallons"), QStringLiteral("gallons"),
                                        QStringLiteral("gallons"), QStringLiteral("PSI")};
  // The row counter runs apart from i, because a note row is inserted after the box TankSizeBox
  // names, shifting every later box down by one row.
  int row = 0;
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(kit::caption(frame, captions[i]), row, 0);
    c.results[i] = kit::resultBox(frame, arrayName("TextResults", i), BoxWidth);
    grid->addWidget(c.results[i], row, 1);
    grid->addWidget(kit::caption(frame, units[i]), row, 2);
    ++row;
    if (i == TankSizeBox) {
      QLabel* note = kit::caption(frame, QStringLiteral("(Minimum expansion tank volume)"));
      QFont small = note->font();
      // The note is drawn at 85% of the caption's point size.
      small.setPointSizeF(small.pointSizeF() * 0.85);
      note->setFont(small);
      grid->addWidget(note, row++, 0);
    }
  }
  grid->setColumnStretch(3, 1);
  return frame;
}

QGroupBox* buildWarningFrame(ExpansionControls& c, QWidget* area) {
  // The frame is built hidden; nothing in this file shows it.
  c.warning = kit::warningFrame(area, QStringLiteral("Pressurewarning"), QStringLiteral("Warning"));
  auto* column = new QVBoxLayout(c.warning);
  QLabel* text = kit::caption(
      c.warning,
      QStringLiteral("Static Head pressure is larger then pressure relief valve setting."),
      QStringLiteral("Labelvelocity"));
  text->setWordWrap(true);
  column->addWidget(text);
  c.warning->setVisible(false);
  return c.warning;
}

}  // namespace

// Both columns take a stretch factor of 1 and so share the width equally. The stretch at the end
// of the left column keeps its frames at the top, and the picture takes the spare height of the
// right column. The returned pointers refer to widgets built inside area.
ExpansionControls buildExpansionControls(QWidget* area) {
  ExpansionControls c;
  auto* columns = new QHBoxLayout(area);
  columns->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  left->addWidget(buildPressureInputs(c, area));
  left->addWidget(buildTemperatureFrame(c, area));
  left->addWidget(buildVolumeFrame(c, area));
  left->addStretch(1);
  columns->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(buildResultsFrame(c, area));
  right->addWidget(buildWarningFrame(c, area));
  c.picture = new TankIllustration(area);
  c.picture->setObjectName(QStringLiteral("Image1"));
  right->addWidget(c.picture, 1);
  columns->addLayout(right, 1);
  return c;
}

}  // namespace vireloft::expansion
