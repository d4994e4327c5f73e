/*
 * Evaluates a fluid at a temperature and formats density, viscosity, specific heat and alpha, each
 * with its own display pattern, in that order.
 */
#include "fluids/fluidresults.h"

#include "models/fluids.h"
#include "shell/numbertext.h"

namespace vireloft::fluids {

std::array<std::string, 4> FluidResultTexts(std::int16_t fluidIndex, float temperature) {
  const models::FluidProperties p = models::EvaluateFluid(fluidIndex, temperature);
  return {text::formatNumber(p.density, "###.0"), text::formatNumber(p.viscosity, "#.00000"),
          text::formatNumber(p.specificHeat, "##.00"), text::formatNumber(p.alpha, "#.0000")};
}

}  // namespace vireloft::fluids
