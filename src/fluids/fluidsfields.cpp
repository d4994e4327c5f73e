/*
 * Gives the typed temperature a 32..250 °F clamp.
 */
#include "fluids/fluidsfields.h"

namespace vireloft::fluids {

fields::FieldRule TemperatureRule() {
  return fields::clampRule(MinimumTemperature, MaximumTemperature);
}

}  // namespace vireloft::fluids
