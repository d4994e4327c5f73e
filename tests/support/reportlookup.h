#pragma once
// Looking up the parts of a report section in a test: a part by heading, a row by label, a table
// row by its first cell. Each returns null when there is none, so that a test can say so.

#include <string>
#include <string_view>

#include "report/reportcontent.h"

namespace vireloft::testing {

inline const report::Part* FindPart(const report::Section& section, std::string_view heading) {
  for (const report::Part& part : section.parts)
    if (part.heading == heading) return &part;
  return nullptr;
}

inline const report::Row* FindRow(const report::Section& section, std::string_view label) {
  for (const report::Part& part : section.parts)
    for (const report::Row& row : part.rows)
      if (row.label == label) return &row;
  return nullptr;
}

// The value a row shows (number and unit), or a text naming the missing row.
inline std::string RowValue(const report::Section& section, std::string_view label) {
  const report::Row* row = FindRow(section, label);
  return row ? report::ValueText(*row) : "(no row " + std::string(label) + ")";
}

inline const std::vector<std::string>* FindTableRow(const report::Part& table,
                                                    std::string_view first) {
  for (const std::vector<std::string>& row : table.cells)
    if (!row.empty() && row.front() == first) return &row;
  return nullptr;
}

}  // namespace vireloft::testing
