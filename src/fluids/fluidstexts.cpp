/*
 * Formats the computed properties into the four result texts, one fixed pattern each, in
 * result-box order.
 */
#include "fluids/fluidstexts.h"

#include "text/numbertext.h"

namespace vireloft::fluids {

FluidsTexts MakeFluidsTexts(const models::FluidProperties& p) {
  return {text::formatNumber(p.density, "###.0"), text::formatNumber(p.viscosity, "#.00000"),
          text::formatNumber(p.specificHeat, "##.00"), text::formatNumber(p.alpha, "#.0000")};
}

}  // namespace vireloft::fluids
