// The Fluid Properties Calculator: any fluid, any typed temperature through its field rule.

#include "fluids/fluidsfields.h"
#include "fluids/fluidstexts.h"
#include "fuzz/fuzzdriver.h"
#include "fuzz/fuzzinput.h"
#include "models/fluids.h"
#include "text/numbertext.h"

namespace {

// Uses two lines: the first picks the fluid and the second is the temperature text. The number the
// rule leaves is narrowed to float before the fluid is evaluated, and the four property texts are
// then checked.
void fluidsWindow(std::string_view data) {
  using namespace vireloft;
  fuzz::FuzzInput in(data);
  const auto fluid = static_cast<std::int16_t>(in.choice(models::FluidCount));
  const std::string typed = fields::validate(in.text(), fluids::TemperatureRule()).text;
  const auto temperature = static_cast<float>(text::readNumber(typed));
  const fluids::FluidsTexts t = fluids::MakeFluidsTexts(models::EvaluateFluid(fluid, temperature));
  for (const std::string* s : {&t.density, &t.viscosity, &t.specificHeat, &t.alpha})
    fuzz::CheckDisplayText(*s, "a fluid property");
}

}  // namespace

VIRELOFT_FUZZ_MAIN("fluids", fluidsWindow)
