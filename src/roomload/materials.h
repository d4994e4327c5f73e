#pragma once
// The reference list of R-values of common building materials, air films and the thickness rule.
//
// One fixed text of 59 lines, each ended by a line break, laid out for a fixed-pitch font: the
// material from column 1, the value from column 40 (an 8-character value wider than the others
// starts at column 39 so that it ends with them), the basis ("per inch", "for 8\"") from column
// 48. Air-film rows have no basis; their value stands at column 48.

#include <string>

namespace vireloft::roomload {

constexpr int MaterialValueColumn = 40;  // 1-based
constexpr int MaterialBasisColumn = 48;  // 1-based
constexpr int MaterialListLines = 59;

const std::string& MaterialsRValueText();

}  // namespace vireloft::roomload
