/*
 * Builds every widget of the circuit screen and keeps pointers to them in a CircuitControls: an
 * input column on the left, and on the right the CircuitDrawing above a results area. The
 * drawing's widgets sit in no layout. buildDrawing measures branch 0's widgets into DrawingMetrics
 * for the drawing, and placeOnDrawing sets each widget's geometry from the drawing's places, once
 * at build time and again each time the drawing emits laidOut. Parts that may be hidden keep their
 * space, and the temperature parts start hidden. TwoLineButton shows its one-line caption split
 * over the two lines that are narrowest.
 */
#include "circuit/circuitcontrols.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include "circuit/circuitdrawing.h"
#include "circuit/circuitfields.h"
#include "circuit/valves.h"
#include "models/circulators.h"
#include "models/fluids.h"
#include "shell/kit/colours.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"
#include "text/numbertext.h"

namespace vireloft::circuit {

using shell::arrayName;
using shell::qs;
namespace kit = shell::kit;

// Strong focus lets the button take focus both by Tab and by click.
TwoLineButton::TwoLineButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

// Tries a break at every inner space and keeps the split whose wider line is narrowest. A split
// must be strictly narrower than the one-line caption and than any earlier split, so a tie keeps
// the earlier choice. A leading space is skipped (at > 0), and a break that leaves an empty part
// is passed over.
QString TwoLineButton::shownText() const {
  const QString caption = text();
  const QFontMetrics metrics = fontMetrics();
  QString best = caption;
  int narrowest = metrics.horizontalAdvance(caption);
  for (qsizetype at = caption.indexOf(QLatin1Char(' ')); at > 0;
       at = caption.indexOf(QLatin1Char(' '), at + 1)) {
    const QString first = caption.left(at).trimmed();
    const QString second = caption.mid(at + 1).trimmed();
    if (first.isEmpty() || second.isEmpty()) continue;
    const int width = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
    if (width < narrowest) {
      narrowest = width;
      best = first + QLatin1Char('\n') + second;
    }
  }
  return best;
}

// Sizes the chosen text, with & handled as a mnemonic, and lets the style add the button's frame
// and padding around it.
QSize TwoLineButton::sizeHint() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QSize text = fontMetrics().size(Qt::TextShowMnemonic, shownText());
  return style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this);
}

// The minimum equals the hint, so a layout never squeezes the caption below its two lines.
QSize TwoLineButton::minimumSizeHint() const { return sizeHint(); }

// Draws through the style with the split text in the option only; text() keeps the one-line
// caption.
void TwoLineButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text = shownText();
  painter.drawControl(QStyle::CE_PushButton, option);
}

namespace {

constexpr int FieldWidth = 44;  // px, the supply temperature and the threshold
constexpr int CountWidth = 32;  // px, the number of branches

const QString DegreesF = QStringLiteral("\u00b0 F");

// A result box wide enough for `digits` digits and a point; a longer text shows its beginning.
kit::ResultBox* resultBox(QWidget* parent, const QString& name, int digits) {
  // For five digits this measures "00000.", plus 12 px of room.
  const int width = parent->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0')) +
                                                            QLatin1Char('.')) +
                    12;
  kit::ResultBox* box = kit::resultBox(parent, name, width);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return box;
}

// A temperature written on the drawing beside its pipe ("172°F", "ΔT 8.0°F"), or the total
// output, on the result colour: a line of text, lower than a result box.
kit::ResultLabel* temperatureLabel(QWidget* parent, const QString& name) {
  // It has no width of its own here; buildDrawing resizes it from the measured sample text.
  auto* label = new kit::ResultLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  kit::paint(label, kit::Tone::Result);
  return label;
}

// A fixed width makes the label wrap at that width, whatever the layout offers.
QLabel* wrapped(QWidget* parent, const QString& text, const QString& name, int width) {
  QLabel* label = kit::caption(parent, text, name);
  label->setWordWrap(true);
  label->setFixedWidth(width);
  return label;
}

// While hidden, the widget keeps its place in the layout, so showing or hiding it does not move
// its neighbours.
void retainSpace(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

// Two option buttons that exclude only each other; the first is selected.
void pair(QRadioButton* first, QRadioButton* second) {
  // The group is a child of the first button, so it is destroyed with it; a QButtonGroup is
  // exclusive by default.
  auto* group = new QButtonGroup(first);
  group->addButton(first);
  group->addButton(second);
  first->setChecked(true);
}

// Entries follow models::Circulators, so a list position is an index into it.
QStringList circulatorTexts() {
  QStringList texts;
  for (const models::Circulator& c : models::Circulators) texts << qs(c.name);
  return texts;
}

// Entries follow BypassValves; the selected position is what the threshold field receives.
QStringList valveTexts() {
  QStringList texts;
  for (const BypassValve& v : BypassValves) texts << qs(v.name);
  return texts;
}

// The frame's grid has three columns: the toggle and the valve list span all of them, and the
// threshold row uses caption, field and unit.
QGroupBox* buildBypassFrame(CircuitControls& c, QWidget* parent) {
  QGroupBox* frame = kit::frame(parent, QStringLiteral("DPBVframe"), QStringLiteral("DPBV"));
  auto* grid = new QGridLayout(frame);
  grid->setVerticalSpacing(3);
  grid->setHorizontalSpacing(4);
  c.bypassOff = kit::optionButton(frame, QStringLiteral("BypassOffoption"), QStringLiteral("Off"));
  c.bypassOn = kit::optionButton(frame, QStringLiteral("BypassOnOption"), QStringLiteral("On"));
  pair(c.bypassOff, c.bypassOn);
  auto* toggle = new QHBoxLayout;
  toggle->addWidget(c.bypassOff);
  toggle->addWidget(c.bypassOn);
  toggle->addStretch(1);
  grid->addLayout(toggle, 0, 0, 1, 3);

  QLabel* valveCaption =
      kit::caption(frame, QStringLiteral("Bypass Valve"), QStringLiteral("Label6"));
  grid->addWidget(valveCaption, 1, 0, 1, 3);
  // The valve list starts at the first valve and may stay as narrow as about twelve characters,
  // whatever its longest name.
  c.bypassValve = new shell::SelectionList(QStringLiteral("Bypasscombo"), valveTexts(), 0, frame);
  c.bypassValve->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c.bypassValve->setMinimumContentsLength(12);
  grid->addWidget(c.bypassValve, 2, 0, 1, 3);

  QLabel* thresholdCaption =
      wrapped(frame, QStringLiteral("  Threshold        Pressure"), QStringLiteral("Label12"), 72);
  grid->addWidget(thresholdCaption, 3, 0);
  // The lambda asks the list each time it runs, so the field works with whichever valve is
  // selected then, not the one selected at build time.
  c.threshold = new shell::NumericField(ThresholdField([list = c.bypassValve] {
                                          return static_cast<std::int16_t>(list->selected());
                                        }),
                                        frame);
  c.threshold->setFixedWidth(FieldWidth);
  grid->addWidget(c.threshold, 3, 1);
  QLabel* psi = kit::caption(frame, QStringLiteral("psi"), QStringLiteral("Label13"));
  grid->addWidget(psi, 3, 2);
  c.range = new kit::ResultLabel(frame);
  c.range->setObjectName(QStringLiteral("RangeLbl"));
  c.range->setText(QStringLiteral("Range 1.42 To 1.52"));
  grid->addWidget(c.range, 4, 0, 1, 3);
  grid->setColumnStretch(2, 1);

  // Every part except the Off/On toggle goes into bypassParts and keeps its space; buildDrawing
  // adds the bypass flow and its unit to the same list.
  for (QWidget* part : std::initializer_list<QWidget*>{
           valveCaption, c.bypassValve, thresholdCaption, c.threshold, psi, c.range}) {
    retainSpace(part);
    c.bypassParts.push_back(part);
  }
  return frame;
}

// From top to bottom: circulator, fluid, supply temperature, branch count, header choice, valve
// choice and the bypass frame, with 5 px gaps between groups; the final stretch keeps them at the
// top.
QWidget* buildInputs(CircuitControls& c, QWidget* area) {
  auto* inputs = new QWidget(area);
  auto* column = new QVBoxLayout(inputs);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  const auto gap = [column] { column->addSpacing(5); };

  column->addWidget(kit::caption(inputs, QStringLiteral("Circulator "), QStringLiteral("Label14")));
  // The circulator list starts at models::DefaultCirculator, and the fluid list below starts at
  // its first entry.
  c.circulator = new shell::SelectionList(QStringLiteral("Circulatorcombo"), circulatorTexts(),
                                          models::DefaultCirculator, inputs);
  c.circulator->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c.circulator->setMinimumContentsLength(14);
  column->addWidget(c.circulator);
  gap();
  column->addWidget(kit::caption(inputs, QStringLiteral("System Fluid"), QStringLiteral("Label7")));
  c.fluid = new shell::SelectionList(QStringLiteral("Fluid"), shell::listTexts(models::FluidNames),
                                     0, inputs);
  column->addWidget(c.fluid);
  gap();

  column->addWidget(
      kit::caption(inputs, QStringLiteral(" Fluid Supply Temperature"), QStringLiteral("Inlet")));
  auto* supplyLine = new QHBoxLayout;
  supplyLine->setSpacing(4);
  // The field's rules come from SupplyTemperatureField; its width is shared with the threshold
  // field.
  c.supply = new shell::NumericField(SupplyTemperatureField(), inputs);
  c.supply->setFixedWidth(FieldWidth);
  supplyLine->addWidget(c.supply);
  supplyLine->addWidget(kit::caption(inputs, DegreesF, QStringLiteral("UnitsTemplb")));
  supplyLine->addStretch(1);
  column->addLayout(supplyLine);
  gap();

  column->addWidget(
      kit::caption(inputs, QStringLiteral("Number of Branch Circuits"), QStringLiteral("Label1")));
  auto* countLine = new QHBoxLayout;
  countLine->setSpacing(0);
  c.branchCount = new shell::NumericField(BranchCountField(), inputs);
  c.branchCount->setFixedWidth(CountWidth);
  countLine->addWidget(c.branchCount);
  // The spinner's range matches the allowed branch counts; with no focus, Tab goes from the count
  // field past it.
  c.branchSpinner = new QSpinBox(inputs);
  c.branchSpinner->setObjectName(QStringLiteral("BranchCircuitnumberUpDown1"));
  c.branchSpinner->setRange(MinimumBranches, MaximumBranches);
  c.branchSpinner->setValue(MinimumBranches);
  c.branchSpinner->setWrapping(false);
  c.branchSpinner->setFocusPolicy(Qt::NoFocus);
  c.branchSpinner->setToolTip(QStringLiteral("Number of Branch Circuits"));
  // Only its arrows show: the number is the field's.
  c.branchSpinner->setFixedWidth(18);
  countLine->addWidget(c.branchSpinner);
  countLine->addStretch(1);
  column->addLayout(countLine);
  gap();

  // Through pair, the header and valve choices start at their first buttons, Negligible and No
  // balance valves.
  c.noHeader = kit::optionButton(inputs, QStringLiteral("Noheaderpiping"),
                                 QStringLiteral("Negligible \"header\" piping"));
  c.defineHeader = kit::optionButton(inputs, QStringLiteral("Defineheader"),
                                     QStringLiteral("Define \"header\" piping"));
  pair(c.noHeader, c.defineHeader);
  column->addWidget(c.noHeader);
  column->addWidget(c.defineHeader);
  gap();
  c.noValves = kit::optionButton(inputs, QStringLiteral("DonotShowbalancevalves"),
                                 QStringLiteral("No balance valves"));
  c.showValves = kit::optionButton(inputs, QStringLiteral("Showbalancevalves"),
                                   QStringLiteral("Show balancing valves"));
  pair(c.noValves, c.showValves);
  column->addWidget(c.noValves);
  column->addWidget(c.showValves);
  gap();
  column->addWidget(buildBypassFrame(c, inputs));
  column->addStretch(1);
  return inputs;
}

// Each branch's widgets are children of the drawing without a layout, and placeOnDrawing gives
// them their geometry. Position i is named with arrayName(…, i) and is described to the user as
// branch i + 1.
void buildBranch(CircuitControls& c, int i) {
  QWidget* drawing = c.drawing;
  BranchControls& b = c.branches[i];
  b.onOff = new QFrame(drawing);
  b.onOff->setObjectName(arrayName("BranchONoff", i));
  b.onOff->setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* toggle = new QHBoxLayout(b.onOff);
  toggle->setContentsMargins(3, 1, 3, 1);
  toggle->setSpacing(4);
  b.on = kit::optionButton(b.onOff, arrayName("OnBranchOption", i), QStringLiteral("On"));
  b.off = kit::optionButton(b.onOff, arrayName("Offbranchoption", i), QStringLiteral("Off"));
  b.on->setChecked(true);
  // The twelve branches carry the same captions; a screen reader says which branch is meant.
  b.on->setAccessibleName(QStringLiteral("Branch %1 on").arg(i + 1));
  b.off->setAccessibleName(QStringLiteral("Branch %1 off").arg(i + 1));
  toggle->addWidget(b.on);
  toggle->addWidget(b.off);

  // A TwoLineButton, so the long caption takes two short lines.
  b.piping = new TwoLineButton(QStringLiteral("Define Piping  + Heat Emitter"), drawing);
  b.piping->setObjectName(arrayName("DefinePipingCMD", i));
  b.piping->setAccessibleName(QStringLiteral("Define Piping + Heat Emitter, branch %1").arg(i + 1));
  b.header = kit::commandButton(drawing, arrayName("DefineHeaderpipe", i),
                                QStringLiteral("Define Piping"));
  b.header->setAccessibleName(QStringLiteral("Define Piping, header %1").arg(i + 1));
  // Output, flow and Cv each get a five-digit box.
  b.output = resultBox(drawing, arrayName("BTUHR", i), 5);
  b.outputUnit = kit::caption(drawing, QStringLiteral("Btu/hr"));
  b.flow = resultBox(drawing, arrayName("FlowrateBranch", i), 5);
  b.flowUnit = kit::caption(drawing, QStringLiteral("GPM"), arrayName("GPMlabel", i));
  b.valveImage = new ValveSymbol(drawing);
  b.valveImage->setObjectName(arrayName("Balancevalveimage", i));
  b.slider = new QSlider(Qt::Vertical, drawing);
  b.slider->setObjectName(arrayName("BalanceVScroll", i));
  // The slider runs from 0 to SliderMaximum, moving one step by arrow key and ten by page.
  b.slider->setRange(0, SliderMaximum);
  b.slider->setSingleStep(1);
  b.slider->setPageStep(10);
  b.slider->setInvertedAppearance(true);  // 0 at the top
  b.slider->setInvertedControls(true);    // Up and Page Up move it up, towards 0
  b.slider->setValue(0);
  b.slider->setToolTip(QStringLiteral("Balancing valve resistance, 0 at the top to 50"));
  b.slider->setAccessibleName(QStringLiteral("Balancing valve, branch %1").arg(i + 1));
  b.cvCaption = kit::caption(drawing, QStringLiteral("Cv"), arrayName("Label2", i));
  b.cv = resultBox(drawing, arrayName("CVvalue", i), 5);
  // The results stand on the drawing without captions of their own: each says what it is.
  b.output->setAccessibleName(QStringLiteral("Branch %1 heat output, Btu/hr").arg(i + 1));
  b.flow->setAccessibleName(QStringLiteral("Branch %1 flow rate, GPM").arg(i + 1));
  b.cv->setAccessibleName(QStringLiteral("Branch %1 balancing valve Cv").arg(i + 1));
  b.valveSetting = new kit::ResultLabel(drawing);
  b.valveSetting->setObjectName(arrayName("ValveSetting", i));
  b.valveSetting->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  b.valveSetting->setAccessibleName(
      QStringLiteral("Balancing valve setting, branch %1").arg(i + 1));
  // The valve setting starts hidden, as do the return temperature and the drop below.
  b.valveSetting->hide();
  b.returnTemperature = temperatureLabel(drawing, arrayName("BranchReturnTemp", i));
  b.returnTemperature->setAccessibleName(
      QStringLiteral("Return temperature, branch %1").arg(i + 1));
  b.drop = temperatureLabel(drawing, arrayName("BranchDeltaT", i));
  b.drop->setAccessibleName(QStringLiteral("Temperature drop, branch %1").arg(i + 1));
  for (QWidget* w : branchTemperatureParts(b)) w->hide();
}

// Labels are indexed with branches first (0 to BranchPositions − 1), then header segments, then
// the common piping at BranchPositions + CommonPiping. Each label starts with the stored segment
// resistance as its text.
kit::ResultLabel* resistanceLabel(QWidget* parent, int i) {
  auto* label = new kit::ResultLabel(parent);
  label->setObjectName(arrayName("Label15", i));
  label->setAlignment(Qt::AlignCenter);
  label->setText(qs(text::canonicalText(StoredSegmentResistance)));
  kit::paint(label, kit::Tone::Result);
  if (i < BranchPositions) {
    label->setAccessibleName(QStringLiteral("Branch %1 resistance").arg(i + 1));
  } else if (i < BranchPositions + CommonPiping) {
    label->setAccessibleName(QStringLiteral("Header %1 resistance").arg(i - BranchPositions + 1));
  } else {
    label->setAccessibleName(QStringLiteral("Common piping resistance"));
  }
  return label;
}

// Branch 0 stands for every branch. Boxes that show numbers are sized from sample strings of the
// widest expected text, each plus 6 px.
DrawingMetrics measure(const CircuitControls& c) {
  const BranchControls& b = c.branches[0];
  DrawingMetrics m;
  m.toggle = b.onOff->sizeHint();
  m.pipingButton = b.piping->sizeHint();
  m.headerButton = b.header->sizeHint();
  // The width is the box's actual width as resultBox set it from the digit count; only the height
  // comes from the hint.
  m.resultBox = QSize(b.flow->width(), b.flow->sizeHint().height());
  m.unit = b.outputUnit->sizeHint().expandedTo(b.flowUnit->sizeHint());
  m.cvCaption = b.cvCaption->sizeHint();
  const QLabel* label = c.resistanceLabels[0];
  m.resistanceLabel = QSize(label->fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 6,
                            label->sizeHint().height());
  m.sliderWidth = b.slider->sizeHint().width();
  m.valveSymbol = b.valveImage->sizeHint();
  m.valveSetting = QSize(label->fontMetrics().horizontalAdvance(QStringLiteral("00.000")) + 6,
                         label->sizeHint().height());
  const QFontMetrics temperatures = b.returnTemperature->fontMetrics();
  // The samples are the widest expected texts: a signed three-digit temperature, a signed drop
  // with one decimal, and a seven-digit total.
  m.temperature = QSize(temperatures.horizontalAdvance(QStringLiteral("-000\u00b0F")) + 6,
                        b.returnTemperature->sizeHint().height());
  m.drop = QSize(temperatures.horizontalAdvance(QStringLiteral("\u0394T -00.0\u00b0F")) + 6,
                 b.drop->sizeHint().height());
  m.totalOutput = QSize(temperatures.horizontalAdvance(QStringLiteral("0000000")) + 6,
                        c.totalOutput->sizeHint().height());
  m.mixedCaption = c.mixedCaption->sizeHint();
  m.totalCaption = c.totalCaption->sizeHint();
  return m;
}

// The temperature parts have places only while shown; hidden, each keeps its size.
void placeShown(QWidget* w, const QRect& place) {
  if (!place.isNull()) w->setGeometry(place);
}

// Places every branch up to MaximumBranches; positions beyond that stay hidden and unplaced.
// Header labels follow the branch labels, at BranchPositions + i.
void placeOnDrawing(const CircuitControls& c) {
  const CircuitLayout& l = c.drawing->places();
  for (int i = 0; i < MaximumBranches; ++i) {
    const BranchControls& b = c.branches[i];
    const BranchPlaces& p = l.branches[i];
    b.onOff->setGeometry(p.toggle);
    b.piping->setGeometry(p.pipingButton);
    c.resistanceLabels[i]->setGeometry(p.resistanceLabel);
    b.output->setGeometry(p.output);
    b.outputUnit->setGeometry(p.outputUnit);
    b.flow->setGeometry(p.flow);
    b.flowUnit->setGeometry(p.flowUnit);
    b.cvCaption->setGeometry(p.cvCaption);
    b.cv->setGeometry(p.cv);
    b.slider->setGeometry(p.slider);
    b.valveImage->setGeometry(p.valveSymbol);
    b.header->setGeometry(p.headerButton);
    c.resistanceLabels[BranchPositions + i]->setGeometry(p.headerLabel);
    b.valveSetting->setGeometry(p.valveSetting);
    placeShown(b.returnTemperature, p.returnTemperature);
    placeShown(b.drop, p.drop);
  }
  // The band parts are placed only while the drawing gives them a place.
  placeShown(c.mixedCaption, l.mixedCaption);
  placeShown(c.mixedReturn, l.mixedReturn);
  placeShown(c.totalCaption, l.totalCaption);
  placeShown(c.totalOutput, l.totalOutput);
  placeShown(c.totalUnit, l.totalUnit);
  // The common piping button and its label, and the bypass flow, are placed once for the whole
  // drawing.
  c.commonPiping->setGeometry(l.commonButton);
  c.resistanceLabels[BranchPositions + CommonPiping]->setGeometry(l.commonLabel);
  c.bypassFlow->setGeometry(l.bypassFlow);
  c.bypassUnit->setGeometry(l.bypassUnit);
}

// The order of steps is needed: every widget that measure reads must exist, and the metrics must
// reach the drawing before placeOnDrawing asks for its places.
QWidget* buildDrawing(CircuitControls& c, QWidget* area) {
  c.drawing = new CircuitDrawing(area);
  c.drawing->setObjectName(QStringLiteral("CircuitDrawing"));
  // Builds every position, including those past MaximumBranches, so every array slot holds a
  // widget before the hiding below.
  for (int i = 0; i < BranchPositions; ++i) buildBranch(c, i);
  c.commonPiping = kit::commandButton(c.drawing, arrayName("DefineHeaderpipe", CommonPiping),
                                      QStringLiteral("Define Piping"));
  c.commonPiping->setAccessibleName(QStringLiteral("Define Piping, common piping"));
  // The bypass flow takes the name after the last branch flow and joins bypassParts with the
  // frame's parts.
  c.bypassFlow = resultBox(c.drawing, arrayName("FlowrateBranch", BranchPositions), 5);
  c.bypassFlow->setAccessibleName(QStringLiteral("Bypass flow rate, GPM"));
  c.bypassUnit =
      kit::caption(c.drawing, QStringLiteral("GPM"), arrayName("GPMlabel", BranchPositions));
  c.bypassParts.push_back(c.bypassFlow);
  c.bypassParts.push_back(c.bypassUnit);
  // Covers branches, header segments and the common piping; measure reads label 0.
  for (int i = 0; i < ResistanceLabelCount; ++i)
    c.resistanceLabels[i] = resistanceLabel(c.drawing, i);
  c.mixedCaption =
      kit::caption(c.drawing, QStringLiteral("Mixed Return"), QStringLiteral("MixedReturnCaption"));
  c.mixedReturn = temperatureLabel(c.drawing, QStringLiteral("MixedReturnTemp"));
  c.mixedReturn->setAccessibleName(QStringLiteral("Mixed return temperature at E"));
  c.totalCaption = kit::caption(c.drawing, QStringLiteral("Total Emitter Output"),
                                QStringLiteral("TotalOutputCaption"));
  c.totalOutput = temperatureLabel(c.drawing, QStringLiteral("TotalEmitterOutput"));
  c.totalOutput->setAccessibleName(QStringLiteral("Total emitter output"));
  c.totalUnit =
      kit::caption(c.drawing, QStringLiteral("Btu/hr"), QStringLiteral("TotalOutputUnit"));
  // Hidden widgets still give a size hint, so they can be measured below.
  for (QWidget* w : bandTemperatureParts(c)) w->hide();
  // The drawing has room for the positions this edition uses; the others stay hidden.
  for (int i = MaximumBranches; i < BranchPositions; ++i) {
    const BranchControls& b = c.branches[i];
    for (QWidget* w : std::initializer_list<QWidget*>{
             b.onOff, b.piping, b.header, b.output, b.outputUnit, b.flow, b.flowUnit, b.valveImage,
             b.slider, b.cvCaption, b.cv, c.resistanceLabels[i],
             c.resistanceLabels[BranchPositions + i], b.valveSetting})
      w->hide();
  }
  // The temperature parts get their measured sizes here because placeShown sets no geometry while
  // they are hidden.
  const DrawingMetrics metrics = measure(c);
  for (int i = 0; i < MaximumBranches; ++i) {
    c.branches[i].returnTemperature->resize(metrics.temperature);
    c.branches[i].drop->resize(metrics.drop);
  }
  c.mixedCaption->resize(metrics.mixedCaption);
  c.mixedReturn->resize(metrics.temperature);
  c.totalCaption->resize(metrics.totalCaption);
  c.totalOutput->resize(metrics.totalOutput);
  c.totalUnit->resize(metrics.unit);
  c.drawing->setMetrics(metrics);
  // The lambda holds a copy of c as it is now, before buildResults fills more members.
  // placeOnDrawing reads only the drawing's widgets, all of which are set by this point, so any
  // widget it reads must be created above this line. The connection ends when the drawing is
  // destroyed.
  QObject::connect(c.drawing, &CircuitDrawing::laidOut, c.drawing, [c] { placeOnDrawing(c); });
  // The first placing, done without waiting for a laidOut signal.
  placeOnDrawing(c);
  return c.drawing;
}

// A row of the system flow, head and differential pressure boxes, the D-to-E resistance and the
// system resistance, above three notes.
QWidget* buildResults(CircuitControls& c, QWidget* area) {
  auto* results = new QWidget(area);
  auto* column = new QVBoxLayout(results);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);

  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  auto* system = new QGridLayout;
  system->setHorizontalSpacing(4);
  system->setVerticalSpacing(2);
  const std::array<QString, 3> captions = {
      QStringLiteral("System Flow"), QStringLiteral("Head Added"), QStringLiteral("Diff. Press.")};
  const std::array<QString, 3> names = {QStringLiteral("SysFlowrateTxt"),
                                        QStringLiteral("PressureFT"),
                                        QStringLiteral("PressurePSI")};
  const std::array<QString, 3> units = {QStringLiteral("GPM"), QStringLiteral("ft"),
                                        QStringLiteral("PSI")};
  std::array<kit::ResultBox*, 3> boxes{};
  // Row k holds a caption, a box and a unit; boxes 0, 1 and 2 become systemFlow, headAdded and
  // pressure.
  for (int k = 0; k < 3; ++k) {
    system->addWidget(kit::caption(results, captions[k]), k, 0);
    boxes[k] = resultBox(results, names[k], 6);
    system->addWidget(boxes[k], k, 1);
    system->addWidget(kit::caption(results, units[k]), k, 2);
  }
  c.systemFlow = boxes[0];
  c.headAdded = boxes[1];
  c.pressure = boxes[2];
  row->addLayout(system);

  auto* network = new QHBoxLayout;
  network->setSpacing(4);
  network->addWidget(
      wrapped(results,
              QStringLiteral("Equivalent             Hydraulic              "
                             "Resistance (D to E)"),
              QString(),
              results->fontMetrics().horizontalAdvance(QStringLiteral("Resistance (D to E)")) + 4));
  // The two resistances get seven-digit boxes, and the system results six-digit ones.
  c.resistanceDE = resultBox(results, QStringLiteral("ResistDE"), 7);
  network->addWidget(c.resistanceDE);
  row->addLayout(network);

  auto* pump = new QHBoxLayout;
  pump->setSpacing(4);
  c.systemResistanceCaption =
      wrapped(results, QStringLiteral("Total System Resistance  across pump"),
              QStringLiteral("ResistanceLBl"),
              results->fontMetrics().horizontalAdvance(QStringLiteral("Total System")) + 8);
  pump->addWidget(c.systemResistanceCaption);
  c.systemResistance = resultBox(results, QStringLiteral("ResistanceSYS"), 7);
  pump->addWidget(c.systemResistance);
  // This caption and box, and the notes below, keep their space, so they can be hidden without the
  // results moving.
  retainSpace(c.systemResistanceCaption);
  retainSpace(c.systemResistance);
  row->addLayout(pump);
  row->addStretch(1);
  column->addLayout(row);

  QLabel* labelsNote = kit::caption(
      results,
      QStringLiteral(
          "*  The Resistance numbers can be shown by using the Settings Pull-Down Menu.    "),
      QStringLiteral("Label16"));
  column->addWidget(labelsNote);
  // The first note is not kept in c; this one and the high-flow note are kept, and they keep their
  // space when hidden.
  c.resistanceNote = kit::caption(
      results,
      QStringLiteral("*  All Blue numbers indicate Branch resistance or Header resistance.  "),
      QStringLiteral("Label17"));
  retainSpace(c.resistanceNote);
  column->addWidget(c.resistanceNote);
  c.highFlowNote = kit::highFlowNote(results);
  retainSpace(c.highFlowNote);
  column->addWidget(c.highFlowNote);
  column->addStretch(1);
  return results;
}

}  // namespace

// Returns the struct by value; the widgets belong to their Qt parents under area. The inputs keep
// their natural width, the right column takes the spare width, and the results take the spare
// height below the drawing.
CircuitControls buildCircuitControls(QWidget* area) {
  CircuitControls c;
  auto* columns = new QHBoxLayout(area);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(6);
  columns->addWidget(buildInputs(c, area));
  auto* right = new QVBoxLayout;
  right->setSpacing(6);
  right->addWidget(buildDrawing(c, area));
  right->addWidget(buildResults(c, area), 1);
  columns->addLayout(right, 1);
  return c;
}

// Show and Do Not Show exclude each other, and Do Not Show starts checked.
void buildSettingsMenu(CircuitControls& c, QMenu* settings) {
  settings->setObjectName(QStringLiteral("Settings"));
  auto* group = new QActionGroup(settings);
  group->setExclusive(true);
  c.showResistance = settings->addAction(QStringLiteral("Show Resistance Of Each"));
  c.showResistance->setObjectName(QStringLiteral("ShowResistance"));
  c.hideResistance = settings->addAction(QStringLiteral("Do Not Show Resistance Of Each"));
  c.hideResistance->setObjectName(QStringLiteral("DONOTSHOWResistance"));
  for (QAction* item : {c.showResistance, c.hideResistance}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  c.hideResistance->setChecked(true);
}

// The item is checkable and starts unchecked.
void addTemperaturesItem(CircuitControls& c, QMenu* view) {
  c.showTemperatures = view->addAction(QStringLiteral("Show Temperatures"));
  c.showTemperatures->setObjectName(QStringLiteral("ShowTemperatures"));
  c.showTemperatures->setCheckable(true);
}

// The action starts hidden, after a separator.
void addBalanceItem(CircuitControls& c, QMenu* view) {
  view->addSeparator();
  c.balanceToFlows = view->addAction(QStringLiteral("Balance to Flows\u2026"));
  c.balanceToFlows->setObjectName(QStringLiteral("BalanceToFlows"));
  c.balanceToFlows->setVisible(false);
}

// Each list gathers parts that are shown or hidden together: the two temperatures of a branch
// here, and the mixed return and total output with their captions and unit below.
std::vector<QWidget*> branchTemperatureParts(const BranchControls& b) {
  return {b.returnTemperature, b.drop};
}

std::vector<QWidget*> bandTemperatureParts(const CircuitControls& c) {
  return {c.mixedCaption, c.mixedReturn, c.totalCaption, c.totalOutput, c.totalUnit};
}

}  // namespace vireloft::circuit
