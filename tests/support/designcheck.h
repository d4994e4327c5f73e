#pragma once
// Support for the design file tests and the fuzz run: a sample design with a non-default value in
// every tool, and a walk over every field a design keeps, to compare two designs field by field
// and to find values that are not finite.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "app/designfile.h"

namespace vireloft::app {

// A three-room house (framed, slab and basement floors), two baseboard zones of three and two
// rooms, a three-branch circuit with headers, balancing valves, the bypass valve and one emitter
// of each kind, a tank with four tube lines, 40 % propylene glycol in the fluids calculator, the
// living room linked to a baseboard and the basement den to the radiant floor. Every kind of field
// holds a value other than its start value somewhere.
Design SampleDesign();

using FieldValue = std::variant<double, bool, std::string>;

// Calls `visit` with the name and the two values of every field a design keeps
// ("roomLoad.Rooms[1].WallArea"), in the order of the file. Lists of different lengths are
// compared by their length, then entry by entry as far as both go.
void VisitDesignFields(
    const Design& a, const Design& b,
    const std::function<void(const std::string&, const FieldValue&, const FieldValue&)>& visit);

// "roomLoad.Rooms[1].WallArea: 320 != 500" for every field that differs.
std::vector<std::string> DesignDifferences(const Design& a, const Design& b);

// Field kinds (names without list positions, "roomLoad.Rooms[].WallArea") where `design` holds
// the value of `reference` in every entry.
std::vector<std::string> KindsLeftAsIn(const Design& design, const Design& reference);

// Names of the fields whose number is not finite.
std::vector<std::string> NonFiniteFields(const Design& design);

// Reads one tool's part of a design from a JSON text with the tool's reader; `corrections`
// receives what the reader changed. Throws what the reader throws.
template <typename Record>
Record ReadSection(const std::string& json, Record (*read)(const design::Value&, design::Reader&),
                   std::vector<design::Correction>& corrections) {
  const design::Json parsed = design::Json::parse(json);
  design::Reader reader("Tool", corrections);
  return read(design::Value(&parsed, "tool"), reader);
}

// "item: before -> after" for each correction, without the tool's name.
std::vector<std::string> CorrectionLines(const std::vector<design::Correction>& corrections);

// The text of a file in the source tree ("docs/example.vireloft").
std::string SourceFile(const std::string& path);

}  // namespace vireloft::app
