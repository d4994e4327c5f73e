/*
 * Builds the fixed-pitch R-value reference text once from a table of sections and rows, then hands
 * out the same string. rowText places each row's material, value and basis at the columns set by
 * MaterialValueColumn and MaterialBasisColumn. buildText joins the headings, rows, blank lines and
 * the closing note on thickness.
 */
#include "roomload/materials.h"

#include <initializer_list>
#include <string_view>

namespace vireloft::roomload {
namespace {

struct Row {
  std::string_view material;
  std::string_view value;
  std::string_view basis;  // empty for an air film
};

struct Section {
  std::string_view heading;
  std::initializer_list<Row> rows;
  // Number of empty lines added after the section's last row.
  int blankLinesAfter;
};

// Pads with blanks up to width but never shortens, so a material longer than its column pushes the
// rest of its row to the right.
std::string padded(std::string_view s, std::size_t width) {
  std::string out(s);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::string rowText(const Row& row) {
  // Air-film rows have no basis, so their value starts at MaterialBasisColumn, where the other
  // rows put the basis.
  if (row.basis.empty())
    return padded(row.material, MaterialBasisColumn - 1) + std::string(row.value);
  // The value column runs from column 39 to 46; values stand after a blank, a full-width one
  // fills it.
  const std::size_t valueStart = MaterialValueColumn - 2;
  // valueStart is 38 (0-based, so column 39) and valueWidth is 8. "3.17" gets a leading blank and
  // fills columns 40–43. "0.8-0.94" has 8 characters, gets none and fills 39–46. In both cases the
  // basis starts at column 48.
  const std::size_t valueWidth = MaterialBasisColumn - 1 - valueStart - 1;
  std::string value(row.value.size() >= valueWidth ? 0 : 1, ' ');
  value.append(row.value);
  return padded(padded(row.material, valueStart) + value, MaterialBasisColumn - 1) +
         std::string(row.basis);
}

std::string buildText() {
  const std::initializer_list<Section> sections = {
      {"INSULATIONS:",
       {{"Fiberglass batts  (standard density)", "3.17", "per inch"},
        {"Fiberglass batts  (high density)", "3.5", "per inch"},
        {"Blown fiberglass", "2.45", "per inch"},
        {"Blown cellulose fiber", "3.1-3.7", "per inch"},
        {"foam in place urethane", "5.6-6.3", "per inch"},
        {"expanded polystyrene panels", "3.85", "per inch"},
        {"extruded polystyrene panels", "5.4", "per inch"},
        {"polyicocyanurate panels (aged)", "7.2", "per inch"},
        {"Phenolic foam panels (aged)", "8.3", "per inch"},
        {"Vermiculite", "2.1", "per inch"}},
       1},
      {"MASONRY AND CONCRETE:",
       {{"Concrete", "0.10", "per inch"},
        {"8\" concrete block", "1.11", "for 8\""},
        {"w/ vermiculite in cores", "2.1", "for 8\""},
        {"10\" concrete block", "1.20", "for 10\""},
        {"w/ vermiculite in cores", "2.9", "for 10\""},
        {"12\" concrete block", "1.28", "for 12\""},
        {"w/ vermiculite in cores", "3.7", "for 12\""},
        {"common brick", "0.2-0.4", "per inch"}},
       2},
      {"WOOD AND WOOD PANELS:",
       {{"Softwoods", "0.9-1.1", "per inch"},
        {"Hardwoods", "0.8-0.94", "per inch"},
        {"Plywood", "1.24", "per inch"},
        {"Waferboard or oriented strand board", "1.59", "per inch"}},
       1},
      {"FLOORING:",
       {{"carpet  ( 1/4\" nylon level loop)", "1.36", "for 1/4\""},
        {"carpet  (1/2\" polyester plush)", "1.92", "for 1/2\""},
        {"polyurethane foam padding  (8 PCF)", "4.4", "per inch"},
        {"vinyl tile or sheet flooring  (1/8\")", "0.21", "for 1/2\""},
        {"ceramic tile", "0.6", "per inch"}},
       1},
      {"MISCELLANEOUS:",
       {{"Drywall", "0.9", "per inch"},
        {"Vinyl clapboard siding", "0.61", "per inch"},
        {"Fiberboard sheathing", "2.18", "per inch"},
        {"Building felt (15 lb / 100 sq ft)", "0.06", "per inch"},
        {"Polyolefin housewrap", "0", "per inch"},
        {"Poly vapor barriers", "0", "per inch"}},
       1},
      {"INSIDE AIR FILMS:",
       {{"Horzntal surface w/upward heat flow (ceiling)", "0.61", ""},
        {"Horzntal surface w/ downward heat flow(floor)", "0.92", ""},
        {"Vertical surface w/ horizontal heat flow(wall)", "0.68", ""},
        {"45 degree sloped surface w/ upward heat flow", "0.62", ""}},
       1},
      {"OUTSIDE AIR FILMS:", {{"15 MPH wind on any surface  (winter condition)", "0.17", ""}}, 3},
  };

  // The text opens with a line holding only blanks, before the first heading.
  std::string text = std::string(22, ' ') + "\n";
  for (const Section& section : sections) {
    text += std::string(section.heading) + "\n";
    for (const Row& row : section.rows) text += rowText(row) + "\n";
    // These newlines follow the last row's own newline, so each one adds an empty line.
    text.append(static_cast<std::size_t>(section.blankLinesAfter), '\n');
  }
  text += "The R-value for a specific thickness of a material may \n";
  text += "be obtained by multiplying the R-value per inch by the \n";
  text += "thickness in inches, (or fractions of inches).\n";
  return text;
}

}  // namespace

const std::string& MaterialsRValueText() {
  // Built on the first call. The function-local static is initialised once, thread-safely under
  // C++11, and every caller gets a reference to that one string.
  static const std::string text = buildText();
  return text;
}

}  // namespace vireloft::roomload
