#pragma once
// Result lists: every input and result of a tool as its window shows them, for the command line
// (vireloft --results) and "Export Results as CSV…".
//
// Each tool makes its list in its own Qt-free <tool>results.cpp from the records its window holds
// and the tool's display texts (<tool>texts.h), so that every text is the one the window shows:
//   {"Expansion Tank Size", ".8", "gallons"}       a quantity: the box's text and its unit
//   {"Length", "Length= 9 ft", "ft"}               a quantity whose text carries its unit
//   {"System fluid", "Water"}                      a choice: the list entry or option chosen
// A list is made of groups: the tool's own inputs and results first (a group without a name),
// then one group per room, zone, baseboard, branch or tube line, each with its inputs and its
// results. The warnings are those the window shows.
//
// A quantity's number is the number its text shows (ShownNumber): "1,021" is 1021, ".8" is 0.8,
// "177°F" is 177, an empty box or a lone point (a zero under a "#" pattern) is 0, "N/A" is none.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireloft::report {

// The units of the lists, one spelling each.
namespace units {
inline constexpr std::string_view Degrees = "\u00b0F";
inline constexpr std::string_view Feet = "ft";
inline constexpr std::string_view SquareFeet = "sq ft";
inline constexpr std::string_view CubicFeet = "cubic ft";
inline constexpr std::string_view RValue = "\u00b0F hr sq ft/Btu";
inline constexpr std::string_view AirChanges = "air changes/hr";
inline constexpr std::string_view Heat = "Btu/hr";
inline constexpr std::string_view HeatPerFoot = "Btu/hr/ft";
inline constexpr std::string_view Percent = "%";
inline constexpr std::string_view Flow = "gpm";
inline constexpr std::string_view Velocity = "ft/s";
inline constexpr std::string_view Head = "ft";
inline constexpr std::string_view Pressure = "psi";
inline constexpr std::string_view Gallons = "gallons";
inline constexpr std::string_view Resistance = "ft/gpm^1.75";
inline constexpr std::string_view ValveCv = "gpm/psi^0.5";
inline constexpr std::string_view Density = "lb/cubic ft";
inline constexpr std::string_view Viscosity = "lb/ft/s";
inline constexpr std::string_view SpecificHeat = "Btu/lb/\u00b0F";
}  // namespace units

struct ListedValue {
  std::string item;       // what it is: "Total heat loss of room"
  std::string text;       // the text the window shows
  std::string unit;       // a quantity's unit; empty for a count, a name or a choice
  bool quantity = false;  // whether the text shows a number
};

// A quantity (or a count, without a unit) and a choice.
ListedValue Quantity(std::string item, std::string text, std::string_view unit = {});
ListedValue Choice(std::string item, std::string text);

// The number a quantity's text shows: its first number, thousands separators skipped; 0 for an
// empty text or a lone point; none for a text without a number ("N/A") or a choice.
std::optional<double> ShownNumber(const ListedValue& value);

// The text followed by its unit, as a reader wants it: "9.3 psi"; the text alone when it holds
// no digit or already ends with its unit ("5.9 gpm").
std::string TextWithUnit(const ListedValue& value);

struct ListedGroup {
  std::string name;  // "" for the tool's own; "Living room", "Zone 2", "Branch 1", ...
  std::vector<ListedValue> inputs;
  std::vector<ListedValue> results;
};

struct ToolResults {
  std::string tool;  // the tool's title: "Expansion Tank Sizer"
  std::vector<ListedGroup> groups;
  std::vector<std::string> warnings;  // each warning the window shows, its whole text
};

}  // namespace vireloft::report
