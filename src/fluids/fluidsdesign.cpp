/*
 * Writes and reads the calculator's design record: the fluid index and the temperature.
 */
#include "fluids/fluidsdesign.h"

#include <nlohmann/json.hpp>

#include "fluids/fluidsfields.h"
#include "models/fluids.h"

namespace vireloft::fluids {

void to_json(design::OrderedJson& json, const FluidsDesign& design) {
  // Both values are written as numbers under their record field names.
  json = {{"fluid", design::number(design.fluid)},
          {"temperature", design::number(design.temperature)}};
}

FluidsDesign ReadFluidsDesign(const design::Value& value, design::Reader& reader) {
  FluidsDesign design;
  // The reader receives the default fluid (0) and the valid range 0..FluidCount - 1.
  design.fluid = static_cast<std::int16_t>(
      reader.choice(value["fluid"], design.fluid, 0, models::FluidCount - 1, "fluid"));
  // The temperature default is 80; the value read goes through the same rule as the typed field.
  design.temperature =
      reader.single(value["temperature"], design.temperature, TemperatureRule(), "temperature");
  return design;
}

}  // namespace vireloft::fluids
