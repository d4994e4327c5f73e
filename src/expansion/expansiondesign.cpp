/*
 * Writes an ExpansionDesign to JSON and reads it back through design::Reader, using the same
 * ExpansionFieldRule limits as the window's fields, so an opened value obeys what typing would
 * allow. Tube lengths and tube choices are two parallel arrays of TubeLines entries, written in
 * one loop. On reading, an entry beyond a short or missing array counts as a missing value and
 * keeps the design's start value.
 */
#include "expansion/expansiondesign.h"

#include <nlohmann/json.hpp>
#include <string>

#include "expansion/expansionfields.h"
#include "models/fluids.h"

namespace vireloft::expansion {

// OrderedJson keeps keys in the order they are set here. The int16 tube and fluid numbers promote
// to int and are written as integers; the float temperatures are written by their shortest text.
void to_json(design::OrderedJson& json, const ExpansionDesign& design) {
  using design::number;
  json = design::OrderedJson::object();
  json["tubeLength"] = design::OrderedJson::array();
  json["tube"] = design::OrderedJson::array();
  for (int i = 0; i < TubeLines; ++i) {
    json["tubeLength"].push_back(number(design.tubeLength[i]));
    json["tube"].push_back(number(design.tube[i]));
  }
  json["miscVolume"] = number(design.miscVolume);
  json["staticPressure"] = number(design.staticPressure);
  json["heightAboveTank"] = number(design.heightAboveTank);
  json["reliefSetting"] = number(design.reliefSetting);
  json["maximumTemperature"] = number(design.maximumTemperature);
  json["fillTemperature"] = number(design.fillTemperature);
  json["fluid"] = number(design.fluid);
}

ExpansionDesign ReadExpansionDesign(const design::Value& value, design::Reader& reader) {
  ExpansionDesign design;
  const design::Value lengths = value["tubeLength"];
  const design::Value tubes = value["tube"];
  // Each list is cut to TubeLines entries, and an over-long list is reported once.
  const auto lengthEntries = reader.list(lengths, TubeLines, "tube lengths");
  const auto tubeEntries = reader.list(tubes, TubeLines, "tubes");
  for (std::size_t i = 0; i < TubeLines; ++i) {
    const std::string line = "tube line " + std::to_string(i + 1) + ", ";
    // A missing entry carries the list's path without an index and a null pointer, so the start
    // value is used and reported only if its rule changes it.
    const design::Value length =
        i < lengthEntries.size() ? lengthEntries[i] : design::Value(nullptr, lengths.path());
    design.tubeLength[i] = reader.real(length, design.tubeLength[i],
                                       ExpansionFieldRule(PipeLengthLimits), line + "length");
    const design::Value tube =
        i < tubeEntries.size() ? tubeEntries[i] : design::Value(nullptr, tubes.path());
    // Tube numbers outside 0..TubeCount-1, or not whole, are reported and replaced by the start
    // value.
    design.tube[i] = static_cast<std::int16_t>(
        reader.choice(tube, design.tube[i], 0, models::TubeCount - 1, line + "tube"));
  }
  design.miscVolume =
      reader.real(value["miscVolume"], design.miscVolume, ExpansionFieldRule(BoilerVolumeLimits),
                  "boiler and miscellaneous volumes");
  design.staticPressure = reader.real(value["staticPressure"], design.staticPressure,
                                      ExpansionFieldRule(StaticPressureLimits), "static pressure");
  design.heightAboveTank =
      reader.real(value["heightAboveTank"], design.heightAboveTank,
                  ExpansionFieldRule(DistanceTopLimits), "top of system above the tank");
  design.reliefSetting = reader.real(value["reliefSetting"], design.reliefSetting,
                                     ExpansionFieldRule(ReliefLimits), "relief valve setting");
  // The temperatures are read with single precision, matching their float members; the other
  // numbers keep double precision.
  design.maximumTemperature =
      reader.single(value["maximumTemperature"], design.maximumTemperature,
                    ExpansionFieldRule(MaximumTemperatureLimits), "maximum fluid temperature");
  design.fillTemperature =
      reader.single(value["fillTemperature"], design.fillTemperature,
                    ExpansionFieldRule(FillTemperatureLimits), "fill temperature");
  // The fluid number must be a whole entry in 0..FluidCount-1 of the list the window's fluid list
  // shows.
  design.fluid = static_cast<std::int16_t>(
      reader.choice(value["fluid"], design.fluid, 0, models::FluidCount - 1, "fluid"));
  return design;
}

}  // namespace vireloft::expansion
