#include "expansion/expansionwindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "expansion/tankillustration.h"
#include "models/fluids.h"
#include "models/tubing.h"
#include "shell/numericfield.h"
#include "shell/qtext.h"
#include "shell/selectionlist.h"

namespace vireloft::expansion {

using shell::arrayName;
using shell::qs;

namespace {

// Limits of the typed inputs; out-of-range entries become the nearest limit, with a beep.
struct Limits {
  double lower;
  double upper;
};
constexpr Limits StaticPressureLimits{0, 10};         // psi
constexpr Limits DistanceTopLimits{0, 100};           // ft
constexpr Limits ReliefLimits{30, 50};                // psi
constexpr Limits MaximumTemperatureLimits{100, 250};  // °F
constexpr Limits FillTemperatureLimits{40, 90};       // °F
constexpr Limits PipeLengthLimits{0, 10000};          // ft
constexpr Limits BoilerVolumeLimits{0, 1000};         // gal

constexpr int DefaultTube = 3;  // 1" M copper
constexpr int FieldWidth = 60;
constexpr int BoxWidth = 60;

const QString DegreesF = QStringLiteral("\u00b0F");

QLabel* label(const QString& text, QWidget* parent, const QString& name = {}) {
  auto* l = new QLabel(text, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

QLineEdit* outputBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  box->setFixedWidth(BoxWidth);
  box->setStyleSheet(QStringLiteral("background: #cfe8ff;"));
  return box;
}

QStringList tubeTexts() {
  QStringList texts;
  for (int i = 0; i < models::TubeCount; ++i) texts << qs(models::TubeListText(i));
  return texts;
}

}  // namespace

ExpansionTankWindow::ExpansionTankWindow(shell::Shell& shell)
    : ModuleWindow(shell::ModuleId::Expansion, shell) {
  auto* columns = new QHBoxLayout(moduleArea());
  columns->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  left->addWidget(buildPressureInputs());
  left->addWidget(buildTemperatureFrame());
  left->addWidget(buildVolumeFrame());
  left->addStretch(1);
  columns->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(buildResultsFrame());
  right->addWidget(buildWarningFrame());
  picture_ = new TankIllustration(moduleArea());
  picture_->setObjectName(QStringLiteral("Image1"));
  right->addWidget(picture_, 1);
  columns->addLayout(right, 1);

  for (shell::SelectionList* list : tubes_)
    connect(list, &QComboBox::currentIndexChanged, this,
            &ExpansionTankWindow::ExpansionRecalculate);
  connect(fluid_, &QComboBox::currentIndexChanged, this,
          &ExpansionTankWindow::ExpansionRecalculate);

  ExpansionRecalculate();
}

shell::NumericField* ExpansionTankWindow::addField(const QString& name, const QString& text,
                                                   double lower, double upper, QWidget* parent) {
  auto* field = new shell::NumericField(name, text, fields::CharClass::Decimal, 0, parent);
  field->setRule(fields::clampRule(lower, upper).reselecting().normalising());
  field->setFixedWidth(FieldWidth);
  connect(field, &shell::NumericField::committed, this, &ExpansionTankWindow::ExpansionRecalculate);
  connect(field, &shell::NumericField::focusGained, this,
          &ExpansionTankWindow::ExpansionRecalculate);
  return field;
}

QWidget* ExpansionTankWindow::buildPressureInputs() {
  auto* frame = new QWidget(moduleArea());
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(4);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(label(QStringLiteral("Desired static pressure      @ top of system"), frame), 0,
                  0);
  staticPressure_ = addField(QStringLiteral("StaticPressure"), QStringLiteral("5"),
                             StaticPressureLimits.lower, StaticPressureLimits.upper, frame);
  grid->addWidget(staticPressure_, 0, 1);
  grid->addWidget(label(QStringLiteral("PSI"), frame), 0, 2);

  grid->addWidget(label(QStringLiteral("Distance:     top of system above tank connection"), frame),
                  1, 0);
  distanceTop_ = addField(QStringLiteral("DistanceTop"), QStringLiteral("10"),
                          DistanceTopLimits.lower, DistanceTopLimits.upper, frame);
  grid->addWidget(distanceTop_, 1, 1);
  grid->addWidget(label(QStringLiteral("Feet"), frame), 1, 2);

  grid->addWidget(label(QStringLiteral("Pressure relief valve setting"), frame), 2, 0);
  relief_ = addField(QStringLiteral("Relief"), QStringLiteral("30"), ReliefLimits.lower,
                     ReliefLimits.upper, frame);
  grid->addWidget(relief_, 2, 1);
  grid->addWidget(label(QStringLiteral("PSI"), frame), 2, 2);

  auto* fluidLine = new QHBoxLayout;
  fluidLine->setSpacing(8);
  fluidLine->addWidget(label(QStringLiteral("System fluid"), frame));
  fluid_ = new shell::SelectionList(QStringLiteral("Fluidexpansion"),
                                    shell::listTexts(models::FluidNames), 0, frame);
  fluidLine->addWidget(fluid_);
  fluidLine->addStretch(1);
  grid->addLayout(fluidLine, 3, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  return frame;
}

QGroupBox* ExpansionTankWindow::buildTemperatureFrame() {
  auto* frame = new QGroupBox(QStringLiteral(" System Temperature"), moduleArea());
  frame->setObjectName(QStringLiteral("FrameTemp"));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(4);
  grid->addWidget(label(QStringLiteral("Maximun fluid temperature ="), frame), 0, 0);
  temperatures_[0] =
      addField(arrayName("SYSTEMP", 0), QStringLiteral("180"), MaximumTemperatureLimits.lower,
               MaximumTemperatureLimits.upper, frame);
  grid->addWidget(temperatures_[0], 0, 1);
  grid->addWidget(label(DegreesF, frame, QStringLiteral("Label4")), 0, 2);
  grid->addWidget(label(QStringLiteral("Fluid temperature when filled ="), frame), 1, 0);
  temperatures_[1] = addField(arrayName("SYSTEMP", 1), QStringLiteral("60"),
                              FillTemperatureLimits.lower, FillTemperatureLimits.upper, frame);
  grid->addWidget(temperatures_[1], 1, 1);
  grid->addWidget(label(DegreesF, frame, QStringLiteral("Label5")), 1, 2);
  grid->setColumnStretch(3, 1);
  return frame;
}

QGroupBox* ExpansionTankWindow::buildVolumeFrame() {
  auto* frame = new QGroupBox(QStringLiteral(" System Volume"), moduleArea());
  frame->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(4);
  grid->addWidget(label(QStringLiteral("The system contains:"), frame, QStringLiteral("Label8")), 0,
                  0, 1, 2);
  grid->addWidget(label(QStringLiteral("Feet of"), frame, QStringLiteral("Label9")), 1, 0);
  grid->addWidget(label(QStringLiteral("Tubing Volume"), frame, QStringLiteral("Label3")), 1, 2, 1,
                  2);

  const QStringList tubes = tubeTexts();
  for (int i = 0; i < TubeLines; ++i) {
    lengths_[i] = addField(arrayName("PipeLengthExp", i), QStringLiteral("0"),
                           PipeLengthLimits.lower, PipeLengthLimits.upper, frame);
    grid->addWidget(lengths_[i], i + 2, 0);
    tubes_[i] =
        new shell::SelectionList(arrayName("pipingsizeExpansion", i), tubes, DefaultTube, frame);
    tubes_[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    tubes_[i]->setMinimumContentsLength(14);
    grid->addWidget(tubes_[i], i + 2, 1);
    tubeVolumes_[i] = outputBox(arrayName("TubingVolume", i), frame);
    grid->addWidget(tubeVolumes_[i], i + 2, 2);
    grid->addWidget(label(QStringLiteral("gallons"), frame), i + 2, 3);
  }

  const int boilerRow = TubeLines + 2;
  auto* boilerLine = new QHBoxLayout;
  boilerLine->addStretch(1);
  boilerLine->addWidget(label(QStringLiteral("Boiler + misc. volumes ="), frame));
  grid->addLayout(boilerLine, boilerRow, 0, 1, 2);
  boilerVolume_ = addField(QStringLiteral("BoilerVolumeMisc"), QStringLiteral("10"),
                           BoilerVolumeLimits.lower, BoilerVolumeLimits.upper, frame);
  grid->addWidget(boilerVolume_, boilerRow, 2);
  grid->addWidget(label(QStringLiteral("gallons"), frame), boilerRow, 3);

  auto* zero = new QPushButton(QStringLiteral("Set Alll Tubingl Lengths to Zero"), frame);
  zero->setObjectName(QStringLiteral("ZeroTubelength"));
  zero->setFocusPolicy(Qt::StrongFocus);
  connect(zero, &QPushButton::clicked, this, &ExpansionTankWindow::zeroTubeLengths);
  grid->addWidget(zero, boilerRow + 1, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  return frame;
}

QGroupBox* ExpansionTankWindow::buildResultsFrame() {
  auto* frame = new QGroupBox(QStringLiteral("RESULTS:"), moduleArea());
  frame->setObjectName(QStringLiteral("Frameresults"));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(4);
  const std::array<QString, 4> captions = {
      QStringLiteral("Estimated system volume ="), QStringLiteral("Expansion Tank Size ="),
      QStringLiteral("Required volume of antifreeze ="),
      QStringLiteral("Required pressurization of air in tank =")};
  const std::array<QString, 4> units = {QStringLiteral("gallons"), QStringLiteral("gallons"),
                                        QStringLiteral("gallons"), QStringLiteral("PSI")};
  int row = 0;
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(label(captions[i], frame), row, 0);
    results_[i] = outputBox(arrayName("TextResults", i), frame);
    grid->addWidget(results_[i], row, 1);
    grid->addWidget(label(units[i], frame), row, 2);
    ++row;
    if (i == TankSizeBox) {
      auto* note = label(QStringLiteral("(Minimum expansion tank volume)"), frame);
      QFont small = note->font();
      small.setPointSizeF(small.pointSizeF() * 0.85);
      note->setFont(small);
      grid->addWidget(note, row++, 0);
    }
  }
  grid->setColumnStretch(3, 1);
  return frame;
}

QGroupBox* ExpansionTankWindow::buildWarningFrame() {
  warning_ = new QGroupBox(QStringLiteral("Warning"), moduleArea());
  warning_->setObjectName(QStringLiteral("Pressurewarning"));
  warning_->setStyleSheet(QStringLiteral("QGroupBox { color: #b00000; font-weight: bold; }"));
  auto* column = new QVBoxLayout(warning_);
  auto* text =
      label(QStringLiteral("Static Head pressure is larger then pressure relief valve setting."),
            warning_, QStringLiteral("Labelvelocity"));
  text->setWordWrap(true);
  column->addWidget(text);
  warning_->setVisible(false);
  return warning_;
}

TankInputs ExpansionTankWindow::readInputs() const {
  TankInputs in;
  for (int i = 0; i < TubeLines; ++i) {
    in.tubeLength[i] = lengths_[i]->value();
    in.tube[i] = static_cast<std::int16_t>(tubes_[i]->currentIndex());
  }
  in.miscVolume = boilerVolume_->value();
  in.staticPressure = staticPressure_->value();
  in.heightAboveTank = distanceTop_->value();
  in.reliefSetting = relief_->value();
  in.maximumTemperature = static_cast<float>(temperatures_[0]->value());
  in.fillTemperature = static_cast<float>(temperatures_[1]->value());
  in.fluid = static_cast<std::int16_t>(fluid_->currentIndex());
  return in;
}

void ExpansionTankWindow::ExpansionRecalculate() {
  const TankResults r = ExpansionCalculate(readInputs());
  for (int i = 0; i < TubeLines; ++i) tubeVolumes_[i]->setText(qs(r.tubeVolumeTexts[i]));
  for (int i = 0; i < 4; ++i) results_[i]->setText(qs(r.resultTexts[i]));
  warning_->setVisible(r.pressureWarning);
  picture_->setPressureWarning(r.pressureWarning);
}

void ExpansionTankWindow::zeroTubeLengths() {
  for (shell::NumericField* field : lengths_) {
    const QSignalBlocker quiet(field);
    field->setTextWhole(QStringLiteral("0"));
  }
  ExpansionRecalculate();
}

}  // namespace vireloft::expansion
