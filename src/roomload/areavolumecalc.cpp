/*
 * Builds and runs the area/volume dialog over the room window. It has a column of shape buttons, a
 * stack of eight shape panels shown one at a time, and six running totals with Add, Clear, Accept
 * and Cancel. Each edit of a feet or inches field recomputes only the shape that owns that field
 * and writes the result into that shape's box. Add to Total reads that box's text and adds it to
 * the total whose option is checked and marked. open() sets the starting shape and loads the
 * totals; accept() hands back the six total texts in the same order.
 */
#include "roomload/areavolumecalc.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "roomload/shapepicture.h"
#include "shell/kit/colours.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/placement.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"

namespace vireloft::roomload {

using shell::arrayName;
using shell::qs;
using shell::str;

namespace {

// Also the number of characters selected when a field takes focus.
constexpr int InputChars = 3;  // characters of a feet or inches input
// The first dimension index of each shape, in shape order; these are the same values as in
// Shapes(), so ShapeOfDimension maps each one back to its shape.
const std::array<int, ShapeCount> FirstDimension = {0, 2, 5, 7, 8, 10, 11, 14};

QPushButton* button(const QString& name, const QString& caption, const QString& toolTip,
                    QWidget* parent) {
  QPushButton* b = shell::kit::commandButton(parent, name, caption);
  b->setToolTip(toolTip);
  return b;
}

shell::kit::ResultBox* readOnlyBox(const QString& name, const QString& text, int width,
                                   QWidget* parent) {
  shell::kit::ResultBox* box = shell::kit::resultBox(parent, name, width);
  box->setResult(text);
  box->setAlignment(Qt::AlignRight);
  return box;
}

}  // namespace

AreaVolumeCalc::AreaVolumeCalc(QWidget* roomWindow) : ToolDialog(roomWindow) {
  setObjectName(QStringLiteral("AreaVolumeCalc"));
  setWindowTitle(QStringLiteral("Area Volume Calculator "));
  // The controls scroll on a screen too small for the calculator.
  auto* columns = new QHBoxLayout(shell::kit::scrollingContent(this));
  buildShapes(columns);
  buildOutputs(columns);
  shell::kit::fitToContent(this);  // room for the largest shape, before one is chosen
  // Hides every panel but the rectangle's; open() picks the shape again each time the dialog is
  // shown.
  ShowOneGraphic(0);
}

void AreaVolumeCalc::buildShapes(QHBoxLayout* columns) {
  auto* buttons = new QGridLayout;
  for (int k = 0; k < ShapeCount; ++k) {
    const QString caption = qs(Shapes()[static_cast<std::size_t>(k)].caption);
    auto* b = new QPushButton(this);
    b->setObjectName(arrayName("AreaVolumecmd", k));
    b->setIcon(shapeIcon(k, 36));
    b->setIconSize(QSize(36, 36));
    b->setToolTip(caption);
    b->setFocusPolicy(Qt::StrongFocus);
    connect(b, &QPushButton::clicked, this, [this, k] { chooseShape(k); });
    // Two buttons a row, so the eight fill rows 0 to 3.
    buttons->addWidget(b, k / 2, k % 2);
  }
  // Row 4 is the first empty row; stretching it keeps the four rows of buttons packed at the top.
  buttons->setRowStretch(4, 1);
  columns->addLayout(buttons);

  auto* frame = new QGroupBox(QStringLiteral("Area to be Calculated"), this);
  frame->setObjectName(QStringLiteral("Frame2"));
  auto* stack = new QGridLayout(frame);
  for (int k = 0; k < ShapeCount; ++k) {
    const ShapeInfo& shape = Shapes()[static_cast<std::size_t>(k)];
    auto* panel = new QGroupBox(qs(shape.caption), frame);
    panel->setObjectName(arrayName("AreaVolumeFrame", k));
    auto* layout = new QVBoxLayout(panel);
    auto* picture = new ShapePicture(k, panel);
    picture->setObjectName(arrayName("Picture1", k));
    layout->addWidget(picture, 1);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    int row = 0;
    // The rows run over only this shape's own indices, so feet_, inches_ and the labels share
    // index j with the tables.
    for (int j = shape.firstDimension; j < shape.firstDimension + shape.dimensionCount;
         ++j, ++row) {
      const auto n = static_cast<std::size_t>(j);
      // Feet start at 1 and inches at 0, except the trapezoid's shorter side (j = 3), which starts
      // at 0.5 ft. Each shape therefore opens with a non-zero result: the rectangle computes 1 × 1
      // = 1, the trapezoid (1 + 0.5) / 2 × 1 = 0.75.
      feet_[n] = new shell::NumericField(arrayName("InputFt", j),
                                         j == 3 ? QStringLiteral(".5") : QStringLiteral("1"),
                                         fields::CharClass::Decimal, InputChars, panel);
      inches_[n] = new shell::NumericField(arrayName("Inputin", j), QStringLiteral("0"),
                                           fields::CharClass::Decimal, InputChars, panel);
      for (shell::NumericField* f : {feet_[n], inches_[n]}) {
        f->setFocusSelectLength(InputChars);
        f->setFixedWidth(44);
        // An edit of either field recomputes the shape that owns j.
        f->setValidation([this, j] { testInputFt(j); });
      }
      grid->addWidget(new QLabel(qs(DimensionName(j)), panel), row, 0);
      grid->addWidget(feet_[n], row, 1);
      grid->addWidget(new QLabel(QStringLiteral("ft"), panel), row, 2);
      grid->addWidget(inches_[n], row, 3);
      grid->addWidget(new QLabel(QStringLiteral("in"), panel), row, 4);
    }
    grid->addWidget(new QLabel(qs(shape.resultLabel), panel), row, 0);
    // Starts empty; the testInputFt call at the end of this panel's build fills it.
    results_[static_cast<std::size_t>(k)] = readOnlyBox(arrayName("Area", k), QString(), 90, panel);
    grid->addWidget(results_[static_cast<std::size_t>(k)], row, 1, 1, 3);
    grid->addWidget(new QLabel(qs(shape.unit), panel), row, 4);
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid);
    panels_[static_cast<std::size_t>(k)] = panel;
    // Every panel shares cell (0, 0), so they overlap and the frame takes the size of the largest;
    // ShowOneGraphic decides which one is seen.
    stack->addWidget(panel, 0, 0);
    // Fills this shape's result box at once; ShapeResult for shape k reads only k's own lengths.
    testInputFt(shape.firstDimension);
  }
  columns->addWidget(frame, 1);
}

void AreaVolumeCalc::buildOutputs(QHBoxLayout* columns) {
  auto* right = new QVBoxLayout;
  outputFrame_ = new QGroupBox(QStringLiteral("Update Room Areas/Volume"), this);
  outputFrame_->setObjectName(QStringLiteral("OutputFrame"));
  auto* grid = new QGridLayout(outputFrame_);
  grid->setVerticalSpacing(3);
  grid->addWidget(
      new QLabel(QStringLiteral("for  Room Heat Load Estimator         "), outputFrame_), 0, 0, 1,
      3);
  for (int n = 0; n < OutputCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const OutputInfo& output = Outputs()[i];
    auto* option = new QRadioButton(qs(output.caption), outputFrame_);
    option->setObjectName(arrayName("OutPutOption", n));
    option->setAutoFillBackground(true);
    // The dialog watches each option for focus, so tabbing onto one also selects it (see
    // eventFilter).
    option->installEventFilter(this);
    // Only the option that turns on triggers the repaint; the same call unpaints the option that
    // turned off.
    connect(option, &QRadioButton::toggled, this, [this, n](bool checked) {
      if (checked) markActiveOutput(n);
    });
    outputOptions_[i] = option;
    outputs_[i] =
        readOnlyBox(arrayName("RoomAreaOutput", n), QStringLiteral("0"), 100, outputFrame_);
    grid->addWidget(option, n + 1, 0);
    grid->addWidget(outputs_[i], n + 1, 1);
    grid->addWidget(new QLabel(qs(output.unit), outputFrame_), n + 1, 2);
  }
  auto* totals = new QHBoxLayout;
  auto* add = button(QStringLiteral("AddTotal"), QStringLiteral("Add to Total"),
                     QStringLiteral("ADD this Area/Volume to the Area/Volume indicated in RED"),
                     outputFrame_);
  auto* clear = button(QStringLiteral("ClearTotal"), QStringLiteral("Clear Total"),
                       QStringLiteral("Clear the Area/Volume indicated in RED"), outputFrame_);
  totals->addWidget(add);
  totals->addWidget(clear);
  grid->addLayout(totals, OutputCount + 1, 0, 1, 3);
  right->addWidget(outputFrame_);
  right->addStretch(1);

  auto* acceptButton =
      button(QStringLiteral("Acceptcmd"), QStringLiteral("Accept all changes   EXIT"),
             QStringLiteral("Accept all Changes and EXIT Area Volume Calculator"), this);
  auto* cancelButton =
      button(QStringLiteral("CancelButton"), QStringLiteral("Cancel all changes  EXIT"),
             QStringLiteral("Cancel all changes and EXIT Area Volume Calculator"), this);
  right->addWidget(acceptButton);
  right->addWidget(cancelButton);
  columns->addLayout(right);

  connect(add, &QPushButton::clicked, this, &AreaVolumeCalc::addToTotal);
  connect(clear, &QPushButton::clicked, this, &AreaVolumeCalc::clearTotal);
  connect(acceptButton, &QPushButton::clicked, this, &AreaVolumeCalc::accept);
  connect(cancelButton, &QPushButton::clicked, this, &AreaVolumeCalc::cancel);
}

void AreaVolumeCalc::open(int button, const QStringList& totals) {
  // Button 1 opens on the flat-ceiling room and any other value on the rectangle. Dimension 13
  // belongs to the flat-ceiling room and 0 to the rectangle, so the result recomputed is the one
  // on show.
  activeShape_ = button == 1 ? FlatCeilingRoom : Rectangle;
  ShowOneGraphic(activeShape_);
  testInputFt(button == 1 ? 13 : 0);
  // Copies as many totals as both lists hold: extra texts are ignored, and a missing one leaves
  // its box as it was.
  for (int n = 0; n < OutputCount && n < totals.size(); ++n)
    outputs_[static_cast<std::size_t>(n)]->setText(totals[n]);
  shell::kit::centreOn(this, parentWidget());  // over the middle of the room window
  showActive();
}

void AreaVolumeCalc::ShowOneGraphic(int k) {
  // A k out of range leaves every panel hidden.
  for (QGroupBox* panel : panels_) panel->hide();
  if (k >= 0 && k < ShapeCount) panels_[static_cast<std::size_t>(k)]->show();
}

void AreaVolumeCalc::testInputFt(int j) {
  // All eighteen lengths are gathered, though a shape uses at most four, because ShapeResult reads
  // them at fixed indices; a null field counts as 0.
  std::array<double, DimensionCount> lengths{};
  for (std::size_t n = 0; n < DimensionCount; ++n)
    lengths[n] =
        DimensionLength(feet_[n] ? feet_[n]->value() : 0.0, inches_[n] ? inches_[n]->value() : 0.0);
  // j maps back to its shape, so the box written is the one in the edited field's panel.
  const int k = ShapeOfDimension(j);
  results_[static_cast<std::size_t>(k)]->setText(qs(ShapeResultText(ShapeResult(k, lengths))));
}

void AreaVolumeCalc::chooseShape(int k) {
  activeShape_ = k;
  ShowOneGraphic(k);
  testInputFt(FirstDimension[static_cast<std::size_t>(k)]);
}

int AreaVolumeCalc::activeOutput() const {
  // The first checked option; with none checked yet this is 0, so Add and Clear then act on Wall
  // Area.
  for (int n = 0; n < OutputCount; ++n)
    if (outputOptions_[static_cast<std::size_t>(n)]->isChecked()) return n;
  return 0;
}

void AreaVolumeCalc::markActiveOutput(int n) {
  for (int i = 0; i < OutputCount; ++i) {
    QRadioButton* option = outputOptions_[static_cast<std::size_t>(i)];
    // Only option n is painted Marked, the mark the Add and Clear tooltips call red; an n out of
    // range unpaints them all.
    if (i == n) {
      shell::kit::paint(option, shell::kit::Tone::Marked);
    } else {
      shell::kit::unpaint(option);
    }
  }
}

void AreaVolumeCalc::addToTotal() {
  QLineEdit* total = outputs_[static_cast<std::size_t>(activeOutput())];
  // Takes the box's text rather than a recomputed value, so what is added is what the user sees: a
  // total of "250" plus a result of "12.5" becomes 262.5.
  const QString result = results_[static_cast<std::size_t>(activeShape_)]->text();
  total->setText(qs(AddToTotalText(str(total->text()), str(result))));
}

void AreaVolumeCalc::clearTotal() {
  // Written as "0.0", not the "0" the boxes start with.
  outputs_[static_cast<std::size_t>(activeOutput())]->setText(qs(ClearedTotalText));
}

QStringList AreaVolumeCalc::totals() const {
  QStringList texts;
  // Same order as the options and as open() reads them, so the accepted totals can be handed back
  // to open().
  for (const QLineEdit* output : outputs_) texts << output->text();
  return texts;
}

void AreaVolumeCalc::accept() {
  // The totals travel as the boxes' texts, not as numbers.
  acceptWith([this] { emit accepted(totals()); });
}

void AreaVolumeCalc::changeEvent(QEvent* event) {
  ToolDialog::changeEvent(event);
  // Each time the dialog becomes the active window while shown, the totals frame is shown and the
  // first option takes focus. Any FocusIn this brings reaches eventFilter, which checks and marks
  // Wall Area.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
    outputFrame_->show();
    outputOptions_[0]->setFocus(Qt::OtherFocusReason);
  }
}

bool AreaVolumeCalc::eventFilter(QObject* watched, QEvent* event) {
  // Focus on an option checks and marks it. Marking here as well covers an option that is already
  // checked, since setChecked then emits no toggled.
  if (event->type() == QEvent::FocusIn) {
    for (int n = 0; n < OutputCount; ++n) {
      QRadioButton* option = outputOptions_[static_cast<std::size_t>(n)];
      if (watched != option) continue;
      option->setChecked(true);
      markActiveOutput(n);
    }
  }
  // The event is passed on rather than consumed, so the option still gets its focus.
  return ToolDialog::eventFilter(watched, event);
}

}  // namespace vireloft::roomload
