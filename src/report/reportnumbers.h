#pragma once
// The report's numbers: how a design report and "Copy Results" write each quantity, whatever
// pattern its window shows it with (the windows keep theirs).
//
// - A value and its unit stand apart (a row's text and unit, a table's "Unit" column), so that a
//   spreadsheet reads the value as a number.
// - One spelling per unit: gpm, psi, °F, Btu/hr, ft, ft², ft³, gal, ft/s, ...
// - A digit always stands before the point and the thousands are separated: ".79 GPM" in a
//   window is "0.79" gpm here, "4134" Btu/hr is "4,134".
// - A result has the decimals its quantity needs (Quantity::decimals): a heat rate in whole
//   Btu/hr, a flow to a hundredth of a gpm, a temperature to a tenth of a degree. A property
//   whose size varies by powers of ten has significant digits instead.
// - An input reads as it was typed (its shortest text), with its thousands separated.
//
//   ResultText(5.934f, Flow)       == "5.93"       ResultText(4133.66, HeatRate) == "4,134"
//   ResultText(0.00057891, Viscosity) == "0.000579" InputText(0.2f) == "0.2"
//   InputText(5000.0f)              == "5,000"

#include <initializer_list>
#include <string>
#include <string_view>

#include "report/reportcontent.h"

namespace vireloft::report {

struct Quantity {
  std::string_view unit;  // its one spelling; empty for a pure number
  int decimals = 0;       // of a result; Significant: SignificantDigits significant digits
};

inline constexpr int Significant = -1;
inline constexpr int SignificantDigits = 3;

inline constexpr Quantity HeatRate{"Btu/hr", 0};
inline constexpr Quantity HeatPerFoot{"Btu/hr per ft", 1};
inline constexpr Quantity Flow{"gpm", 2};
inline constexpr Quantity Head{"ft", 2};
inline constexpr Quantity Pressure{"psi", 2};
inline constexpr Quantity Temperature{"\u00b0F", 1};
inline constexpr Quantity WholeFeet{"ft", 0};  // baseboard and tube lengths
inline constexpr Quantity Feet{"ft", 1};       // heights
inline constexpr Quantity Area{"ft\u00b2", 0};
inline constexpr Quantity Volume{"ft\u00b3", 0};
inline constexpr Quantity Gallons{"gal", 2};
inline constexpr Quantity Velocity{"ft/s", 2};
inline constexpr Quantity RValue{"\u00b0F\u00b7ft\u00b2\u00b7hr/Btu", 2};
inline constexpr Quantity AirChanges{"1/hr", 2};
inline constexpr Quantity Resistance{"ft/gpm^1.75", 4};
inline constexpr Quantity Density{"lb/ft\u00b3", 2};
inline constexpr Quantity Viscosity{"lb/(ft\u00b7s)", Significant};
inline constexpr Quantity SpecificHeat{"Btu/(lb\u00b7\u00b0F)", 4};
inline constexpr Quantity Alpha{"(ft\u00b2/s)^0.25", 4};
inline constexpr Quantity ValveCv{"gpm/psi^0.5", 3};
inline constexpr Quantity Percent{"%", 0};
inline constexpr Quantity Count{"", 0};

// A result: `value` with the quantity's decimals.
std::string ResultText(double value, const Quantity& quantity);
// An input as typed: its shortest text.
std::string InputText(float value);
std::string InputText(double value);

// A list row of a result or of an input, with the quantity's unit.
Row ResultRow(std::string label, double value, const Quantity& quantity);
Row InputRow(std::string label, float value, const Quantity& quantity);
Row InputRow(std::string label, double value, const Quantity& quantity);
// A row of text: a name, a choice, "N/A".
Row TextRow(std::string label, std::string text);

// "4,134 Btu/hr": a value and its unit in one text, for the sentences of a worked example.
std::string WithUnit(const std::string& text, const Quantity& quantity);

// A number taken away in a worked example, as typed: "5", or "(−5)" for a negative one.
std::string Operand(float value);

// " + 0.2 × 5.93" or " − 0.2 × 5.93": a term of a sum in a worked example, `value` as typed
// (InputText) without its sign, then `rest`.
std::string PlusTerm(float value, std::string_view rest);

// The texts one after another (appended piece by piece: GCC 12 at -O3 warns falsely, with
// -Wrestrict, on "literal" + a temporary string).
std::string Cat(std::initializer_list<std::string_view> pieces);

}  // namespace vireloft::report
