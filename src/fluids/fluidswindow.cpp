#include "fluids/fluidswindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "fluids/fluidillustration.h"
#include "fluids/fluidresults.h"
#include "models/fluids.h"
#include "shell/numericfield.h"
#include "shell/qtext.h"
#include "shell/selectionlist.h"

namespace vireloft::fluids {

using shell::arrayName;
using shell::qs;

namespace {

QLabel* label(const QString& name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

FluidsWindow::FluidsWindow(shell::Shell& shell) : ModuleWindow(shell::ModuleId::Fluids, shell) {
  buildControls();
  ShowFluidProperties();
}

void FluidsWindow::buildControls() {
  QWidget* area = moduleArea();
  auto* columns = new QHBoxLayout(area);
  auto* left = new QVBoxLayout;

  auto* inputs = new QGroupBox(QStringLiteral("Specify Fluid"), area);
  inputs->setObjectName(QStringLiteral("FrameTemp"));
  auto* inputGrid = new QGridLayout(inputs);
  fluidCombo_ = new shell::SelectionList(QStringLiteral("FluidCombo"),
                                         shell::listTexts(models::FluidNames), 0, inputs);
  inputGrid->addWidget(fluidCombo_, 0, 0, 1, 3);
  inputGrid->addWidget(
      label(QStringLiteral("Label7"), QStringLiteral("Fluid Temperature="), inputs), 1, 0);
  temperature_ = new shell::NumericField(arrayName("SYSTEMP", 1), QStringLiteral("80"),
                                         fields::CharClass::Decimal, 0, inputs);
  temperature_->setRule(fields::clampRule(MinimumTemperature, MaximumTemperature));
  temperature_->setMaximumWidth(80);
  inputGrid->addWidget(temperature_, 1, 1);
  inputGrid->addWidget(label(QStringLiteral("Label5"), QStringLiteral("° F"), inputs), 1, 2);
  left->addWidget(inputs);

  auto* results = new QGroupBox(QStringLiteral("RESULTS:"), area);
  results->setObjectName(QStringLiteral("Frameresults"));
  auto* resultGrid = new QGridLayout(results);
  const char* captions[4] = {"DENSITY of Fluid=", "Dynamic VISCOSITY of Fluid=",
                             "SPECIFIC HEAT of Fluid=", "ALPHA Value of Fluid="};
  const char* units[3] = {"lb/cubic ft", "lb/ft/sec.", "Btu/lb/° F"};
  for (int i = 0; i < 4; ++i) {
    resultGrid->addWidget(
        label(arrayName("Labelresults", i), QString::fromUtf8(captions[i]), results), i, 0);
    auto* box = new QLineEdit(QStringLiteral("0"), results);
    box->setObjectName(arrayName("TextResults", i));
    box->setReadOnly(true);
    box->setMaximumWidth(110);
    box->setStyleSheet(QStringLiteral("background: #cfe8ff;"));
    results_[i] = box;
    resultGrid->addWidget(box, i, 1);
    if (i < 3)
      resultGrid->addWidget(
          label(arrayName("Labelresultsunit", i), QString::fromUtf8(units[i]), results), i, 2);
  }
  left->addWidget(results);
  left->addStretch(1);
  columns->addLayout(left, 3);

  auto* picture = new FluidIllustration(area);
  picture->setObjectName(QStringLiteral("Image1"));
  columns->addWidget(picture, 2);

  connect(temperature_, &shell::NumericField::committed, this, &FluidsWindow::ShowFluidProperties);
  connect(fluidCombo_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index == rememberedFluid_) return;
    rememberedFluid_ = static_cast<std::int16_t>(index);
    ShowFluidProperties();
  });
  connect(fluidCombo_, &shell::SelectionList::focusLost, this, &FluidsWindow::ShowFluidProperties);
}

void FluidsWindow::ShowFluidProperties() {
  const auto temperature = static_cast<float>(temperature_->value());
  const auto fluid = static_cast<std::int16_t>(fluidCombo_->currentIndex());
  const auto texts = FluidResultTexts(fluid, temperature);
  for (int i = 0; i < 4; ++i) results_[i]->setText(qs(texts[i]));
}

}  // namespace vireloft::fluids
