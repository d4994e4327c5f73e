/*
 * Builds the Fluid Properties Calculator's controls inside one area and returns pointers to the
 * ones the window reads and writes. The controls are laid out in two columns: on the left, the
 * input frame (fluid list and temperature field) above the results frame; on the right, the flask
 * picture. Every widget gets an object name.
 */
#include "fluids/fluidscontrols.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "fluids/fluidillustration.h"
#include "fluids/fluidsfields.h"
#include "models/fluids.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"

namespace vireloft::fluids {

using shell::arrayName;
using shell::qs;
namespace kit = shell::kit;

namespace {

// The field and result-box widths are pixel caps.
constexpr int FieldWidth = 80;    // px
constexpr int ResultWidth = 110;  // px

}  // namespace

FluidsControls buildFluidsControls(QWidget* area) {
  FluidsControls c;
  auto* columns = new QHBoxLayout(area);
  auto* left = new QVBoxLayout;

  QGroupBox* inputs =
      kit::frame(area, QStringLiteral("FrameTemp"), QStringLiteral("Specify Fluid"));
  auto* inputGrid = new QGridLayout(inputs);
  // The fluid list starts on index 0, the same default as FluidsInputs.
  c.fluid = new shell::SelectionList(QStringLiteral("FluidCombo"),
                                     shell::listTexts(models::FluidNames), 0, inputs);
  inputGrid->addWidget(c.fluid, 0, 0, 1, 3);
  inputGrid->addWidget(
      kit::caption(inputs, QStringLiteral("Fluid Temperature="), QStringLiteral("Label7")), 1, 0);
  // The starting text "80" matches FluidsInputs' default temperature, so the first calculation
  // agrees with a default design.
  c.temperature = new shell::NumericField(arrayName("SYSTEMP", 1), QStringLiteral("80"),
                                          fields::CharClass::Decimal, 0, inputs);
  // The rule bounds a typed temperature to 32..250 °F.
  c.temperature->setRule(TemperatureRule());
  c.temperature->setMaximumWidth(FieldWidth);
  inputGrid->addWidget(c.temperature, 1, 1);
  inputGrid->addWidget(kit::caption(inputs, QStringLiteral("° F"), QStringLiteral("Label5")), 1, 2);
  left->addWidget(inputs);

  QGroupBox* results = kit::frame(area, QStringLiteral("Frameresults"), QStringLiteral("RESULTS:"));
  auto* resultGrid = new QGridLayout(results);
  const char* captions[4] = {"DENSITY of Fluid=", "Dynamic VISCOSITY of Fluid=",
                             "SPECIFIC HEAT of Fluid=", "ALPHA Value of Fluid="};
  // Only three units: the alpha value has none, which is why only rows 0 to 2 get a unit caption
  // below.
  const char* units[3] = {"lb/cubic ft", "lb/ft/sec.", "Btu/lb/° F"};
  for (int i = 0; i < 4; ++i) {
    resultGrid->addWidget(kit::caption(results, qs(captions[i]), arrayName("Labelresults", i)), i,
                          0);
    c.results[i] = kit::resultBox(results, arrayName("TextResults", i), ResultWidth);
    // Each result box shows "0" until the window's first calculation.
    c.results[i]->setResult(QStringLiteral("0"));
    resultGrid->addWidget(c.results[i], i, 1);
    if (i < 3)
      resultGrid->addWidget(kit::caption(results, qs(units[i]), arrayName("Labelresultsunit", i)),
                            i, 2);
  }
  left->addWidget(results);
  // The stretch keeps both frames at the top of the column when the area is taller than they need.
  left->addStretch(1);
  // The left column and the picture share the width 3 : 2.
  columns->addLayout(left, 3);

  auto* picture = new FluidIllustration(area);
  picture->setObjectName(QStringLiteral("Image1"));
  columns->addWidget(picture, 2);
  return c;
}

}  // namespace vireloft::fluids
