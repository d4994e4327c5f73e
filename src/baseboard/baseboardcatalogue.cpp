/*
 * Holds the 52-model baseboard table and evaluates the heat output law given in the header.
 * BaseboardListText uses at() and throws on a bad index, while BaseboardRatedOutput returns 0
 * instead. Both temperature functions check the base of every fractional power first and return
 * "no heat" rather than NaN when it would be zero or negative.
 */
#include "baseboard/baseboardcatalogue.h"

#include <cmath>

namespace vireloft::baseboard {

// Models are addressed by position, and the trailing index comments mirror that. Inserting or
// reordering an entry moves the index of every later model, DefaultBaseboardType (3) included. The
// suffix spacing differs between entries and is kept exactly as listed.
const std::array<BaseboardModel, BaseboardModelCount> BaseboardCatalogue = {{
    {"American Design Heat (3/4", " / 720)", 720},             // 0
    {"ARGO Challenger (3/4", " / 710)", 710},                  // 1
    {"ARGO Designer Series (3/4", "/ 850)", 850},              // 2
    {"ARGO Designer Series (1", " / 810)", 810},               // 3
    {"ARGO Low Trim (3/4", "/ 690)", 690},                     // 4
    {"ARGO Panel Trim [AAA-3] (3/4", " / 910)", 910},          // 5
    {"ARGO Panel Trim [AHC]  (1", " / 900)", 900},             // 6
    {"Crown C-8 (3/4", " / 670)", 670},                        // 7
    {"Design Line DL-500 (1/2", " / 490)", 490},               // 8
    {"Embassy Type KPT-D (3/4", " / 670)", 670},               // 9
    {"Embassy System 6, SCE-632 (3/4", " / 920)", 920},        // 10
    {"Embassy System 6, SCE-633  (3/4", " / 1010)", 1010},     // 11
    {"Embassy System 6, SCE-642 (1", " / 880)", 880},          // 12
    {"Embassy System 6, SCE-643 (1", " / 980)", 980},          // 13
    {"Generic (3/4", "/ 550)", 550},                           // 14
    {"Generic (3/4", " / 600)", 600},                          // 15
    {"Generic (3/4", " / 650)", 650},                          // 16
    {"Generic (3/4", " / 700)", 700},                          // 17
    {"Generic (3/4", " / 750)", 750},                          // 18
    {"Generic (3/4", "/ 800)", 800},                           // 19
    {"Generic (3/4", "/ 850)", 850},                           // 20
    {"Generic (3/4", "/ 900)", 900},                           // 21
    {"Generic (3/4", "/ 950)", 950},                           // 22
    {"Generic (3/4", "/ 1000)", 1000},                         // 23
    {"Haydon Heat Base 750-1B (3/4", "/ 720)", 720},           // 24
    {"Haydon Hi Output 958-2 (3/4", "/ 1050)", 1050},          // 25
    {"Haydon SPUR-Heat 1000-1A (3/4", " / 1090)", 1090},       // 26
    {"Haydon Slope Top ST1200-1A (3/4", "/ 1000)", 1000},      // 27
    {"Rosmex BB-8 (3/4", "/ 720)", 720},                       // 28
    {"Rosmex BB-10 (3/4", " / 1110)", 1110},                   // 29
    {"Slant/Fin Baseline 2000 (1/2", "/ 700)", 700},           // 30
    {"Slant/Fin Baseline 2000 (3/4", " / 700)", 700},          // 31
    {"Slant/Fin Design Line DL-500 (1/2", " / 490)", 490},     // 32
    {"Slant/Fin Fine/line 15-50 (1/2", " / 680)", 680},        // 33
    {"Slant/Fin Fine/line 15-75E (3/4", " / 680)", 680},       // 34
    {"Slant/Fin Fine/line 30-75 & 30RR (3/4", "/ 710)", 710},  // 35
    {"Slant/Fin Multi/Pak 80, 81A (3/4", "/ 970)", 970},       // 36
    {"Slant/Fin Multi/Pak 80, 83-A2 (3/4", "/ 890)", 890},     // 37
    {"Slant/Fin Multi/Pak 80, 84-A3 (1", "/ 880)", 880},       // 38
    {"Sterling Heattrim R-500 (1/2", "/ 710)", 710},           // 39
    {"Sterling Heattrim R-750 (3/4", " / 690)", 690},          // 40
    {"Sterling KP-1/2-50-2 (1/2", "/ 740)", 740},              // 41
    {"Sterling KP-3/4-50-2 (3/4", "/ 720)", 720},              // 42
    {"Sterling Petite 7, P77A (3/4", "/ 690)", 690},           // 43
    {"Sterling SR-1-55 (1", "/ 850)", 850},                    // 44
    {"Sterling SR-3/4-60 (3/4", " / 890)", 890},               // 45
    {"Sterling LB-2 (3/4", "/ 890)", 890},                     // 46
    {"Sterling LB-2 (1", " / 870)", 870},                      // 47
    {"Suntemp Imperial 700-A1 (3/4", " / 690)", 690},          // 48
    {"Weil McLain Therma-Trim TT (3/4", " / 710)", 710},       // 49
    {"Weil McLain High Trim HT (3/4", " / 910)", 910},         // 50
    {"Weil McLain High Trim HT1 (1", "/ 900)", 900},           // 51
}};

// at() throws std::out_of_range outside 0..51. For example, index 3 gives ARGO Designer Series (1"
// / 810).
std::string BaseboardListText(int index) {
  const BaseboardModel& entry = BaseboardCatalogue.at(index);
  std::string text(entry.model);
  // The inch mark is kept out of both table strings and joins them here.
  text += '"';
  text += entry.suffix;
  return text;
}

std::int32_t BaseboardRatedOutput(int index) {
  // Unlike BaseboardListText, a bad index does not throw here; it yields 0 output.
  if (index < 0 || index >= BaseboardModelCount) return 0;
  return BaseboardCatalogue[index].ratedOutput;
}

float HeatingEffectFactor(bool useHeatingEffectFactor) {
  // 1.15f is a float literal, so a caller that widens it to double gets the float's nearest value,
  // not exactly 1.15.
  return useHeatingEffectFactor ? 1.15f : 1.0f;
}

double BaseboardOutputPerFoot(double meanWaterTemperature, double roomAirTemperature, double flow,
                              double ratedOutput, double hef) {
  const double difference = meanWaterTemperature - roomAirTemperature - 5.0;
  // The test is written as !(x > 0) so that NaN inputs also return 0. A negative base raised to
  // 1.4172 would give NaN.
  if (!(difference > 0.0) || !(flow > 0.0)) return 0.0;
  // Worked example: R 810, HEF 1, Q 1 gpm (Q^0.04 = 1), Tm 180, Ta 65. The difference is 110, and
  // 110^1.4172 ≈ 781.7, so q ≈ 0.00096865 × 810 × 781.7 ≈ 613 Btu/hr per ft.
  return 0.00096865 * hef * ratedOutput * std::pow(flow, 0.04) * std::pow(difference, 1.4172);
}

float BaseboardOutletTemperature(double inletTemperature, double roomAirTemperature, double flow,
                                 double length, double ratedOutput, double hef, double density,
                                 double specificHeat) {
  const double difference = inletTemperature - roomAirTemperature;
  const double heatCapacity = density * specificHeat;
  // If the water does not exceed the air temperature, there is no flow, or ρ·cp is not positive,
  // the inlet temperature is returned unchanged. This keeps the powers below off a zero or
  // negative base and avoids dividing by a zero heat capacity.
  if (!(difference > 0.0) || !(flow > 0.0) || !(heatCapacity > 0.0))
    return static_cast<float>(inletTemperature);
  // Gathers rated output, HEF and the fixed factors into one coefficient; divided by ρ·cp, it sets
  // how fast the length term grows.
  const double c = ratedOutput * 8.082e-7 * hef * 62.3084;
  // The length term is never negative, so s only grows with length. Because 0.4172 × 2.397 ≈ 1, a
  // length of 0 gives back about the inlet difference, and a longer baseboard drives s^-2.397
  // toward 0 without reaching it.
  const double s =
      std::pow(difference, -0.4172) + length * c / heatCapacity * std::pow(flow, -0.96);
  // The room temperature is added back to the remaining difference, and the result is rounded to
  // single precision.
  return static_cast<float>(roomAirTemperature + std::pow(s, -2.397));
}

}  // namespace vireloft::baseboard
