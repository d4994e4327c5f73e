/*
 * Passes the window's fluid index and temperature straight to models::EvaluateFluid.
 */
#include "fluids/fluids.h"

namespace vireloft::fluids {

models::FluidProperties FluidsCalculate(const FluidsInputs& inputs) {
  return models::EvaluateFluid(inputs.fluid, inputs.temperature);
}

}  // namespace vireloft::fluids
