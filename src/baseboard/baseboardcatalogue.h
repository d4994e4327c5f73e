#pragma once
// Fin-tube baseboards: the catalogue of 52 models and the heat output law.
//
// A baseboard's output per foot depends on the mean water temperature Tm, the room air
// temperature Ta and the loop flow Q:
//   q = 0.00096865 · HEF · R · Q^0.04 · (Tm − Ta − 5)^1.4172      (Btu/hr per ft)
// with R the model's rated output and HEF the heating effect factor (1.15 or 1). The water
// leaving a baseboard of known length L follows in closed form:
//   Tout = Ta + [(Tin − Ta)^−0.4172 + L · C / (ρ · cp) · Q^−0.96]^−2.397,
//   C = R · 8.082e-7 · HEF · 62.3084.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vireloft::baseboard {

constexpr int BaseboardModelCount = 52;
constexpr int DefaultBaseboardType = 3;  // "ARGO Designer Series (1" / 810

struct BaseboardModel {
  std::string_view model;    // model text, up to the nominal pipe size ("... (3/4")
  std::string_view suffix;   // text after the inch mark (" / 810)"), blanks as listed
  std::int32_t ratedOutput;  // Btu/hr per ft at 200 °F and 1 gpm, 490..1110
};

extern const std::array<BaseboardModel, BaseboardModelCount> BaseboardCatalogue;

// Model text, inch mark, suffix: the text of the baseboard type list.
std::string BaseboardListText(int index);

// Rated output of entry `index` (Btu/hr per ft); 0 outside 0..51.
std::int32_t BaseboardRatedOutput(int index);

// The heating effect factor: 1.15 (single precision) when used, else 1.
float HeatingEffectFactor(bool useHeatingEffectFactor);

// Heat output per foot (Btu/hr per ft) at mean water temperature `meanWaterTemperature` °F in a
// room at `roomAirTemperature` °F with `flow` gpm. The law has no value when the water is not
// more than 5 °F above the air (or without flow): the result is then 0, no heat.
double BaseboardOutputPerFoot(double meanWaterTemperature, double roomAirTemperature, double flow,
                              double ratedOutput, double hef);

// Water temperature (°F) leaving a baseboard of `length` ft entered at `inletTemperature` °F,
// for a loop fluid of `density` lb/ft³ and `specificHeat` Btu/(lb·°F). Rounded to single
// precision. It stays above the room air temperature however long the baseboard; water that
// enters at or below the room air temperature, a flow of 0 or less and a fluid without density
// or specific heat give no heat: the result is then the inlet temperature.
float BaseboardOutletTemperature(double inletTemperature, double roomAirTemperature, double flow,
                                 double length, double ratedOutput, double hef, double density,
                                 double specificHeat);

}  // namespace vireloft::baseboard
