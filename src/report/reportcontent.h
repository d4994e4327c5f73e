#pragma once
// Report content: what a tool puts into a design report and into "Copy Results", as texts.
//
// Each tool makes its section in its own Qt-free <tool>report.cpp from the tool's state, its
// inputs and its results, every number written as reportnumbers.h has it (the report's own
// presentation: one unit spelling, the value and its unit apart, thousands separated). A section
// is a sequence of parts; a part is either a list of rows or a table:
//   list   {"Expansion tank size", "0.77", "gal"}       reads  Expansion tank size | 0.77 | gal
//   table  columns {"Loss path", "Unit", "Living"}, cells {{"Windows", "Btu/hr", "1,021"}, ...}
// A table of quantities has a "Unit" column after its first; a table of items names the unit in
// a column of its own after each value. The warnings are those the window shows at the moment.
// Beside its parts a section gives what the report alone prints: the design conditions the tool
// works to and what its models assume (gathered in the report's "Design conditions and
// assumptions"), and its formulas, each worked with the design's own numbers.
//
// The report layout (src/app) and the clipboard texts below only arrange these texts.
//   TabSeparatedText: the section's title, then per part its heading and one line per row or
//     table row, the cells separated by tabs (label, text, unit for a list), a blank line between
//     parts, and the warnings ("None" without any): pasted into a spreadsheet it fills rows and
//     columns, every value a number of its own.
//   SectionHtml: the same as HTML headings and tables, every text escaped.

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace vireloft::report {

struct Row {
  std::string label;  // the caption, without a closing "=" or ":"
  std::string text;   // the text the window shows, or the list entry chosen
  std::string unit;   // written after the text; empty where the text carries its own or has none
};

// "text unit"; the text alone when the unit is empty or the text holds no digit: for a sentence.
std::string ValueText(const Row& row);

struct Part {
  std::string heading;
  std::vector<Row> rows;                        // a list: caption, text and unit
  std::vector<std::string> columns;             // or a table: its column headings
  std::vector<std::vector<std::string>> cells;  // and its rows, a cell per column
  bool isTable() const { return !columns.empty(); }
};

// How a figure is found: the rule in words and in symbols, then one example worked with the
// design's own numbers, an equation a line.
struct Working {
  std::string title;                 // "Heat loss through a surface"
  std::string words;                 // the rule in a sentence
  std::string symbols;               // "q = A ÷ R × ΔT"
  std::vector<std::string> example;  // "q = 470 ft² ÷ 11 × 70 °F = 2,991 Btu/hr"
};

struct Section {
  std::string title;                  // the tool's name: "Room Heat Load Estimator"
  std::vector<Part> parts;            // inputs first, then results
  std::vector<std::string> warnings;  // each warning the window shows, its whole text
  // For the report alone:
  std::string model;                     // the models its figures come from, named
  std::vector<Part> conditions;          // the design conditions the tool works to
  std::vector<std::string> assumptions;  // what its models assume, a sentence each
  std::vector<Working> workings;         // its formulas, worked
};

// A list part headed `heading`.
Part ListPart(std::string heading, std::vector<Row> rows);
// A table part headed `heading`.
Part TablePart(std::string heading, std::vector<std::string> columns,
               std::vector<std::vector<std::string>> cells);

// Entry `index` of a list of texts (a selection list's entries), empty outside the list.
template <typename List>
std::string Entry(const List& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(list)) return {};
  return std::string(list[static_cast<std::size_t>(index)]);
}

// The heading under which TabSeparatedText and SectionHtml list the warnings, and the line that
// stands under it when the window shows none.
inline constexpr std::string_view WarningsHeading = "Warnings";
inline constexpr std::string_view NoWarnings = "None";

// The column of a table of quantities that holds their units.
inline constexpr std::string_view UnitColumn = "Unit";

std::string TabSeparatedText(const Section& section);

struct HtmlStyle {
  int titleLevel = 2;      // <h2> for the section's title; the parts' headings one level below
  bool unitColumn = true;  // a list's unit in a column of its own; else after the text
  std::string tableAttributes = "border=\"1\" cellspacing=\"0\" cellpadding=\"3\"";
};
std::string SectionHtml(const Section& section, const HtmlStyle& style = {});

// `text` with &, <, > and " written as entities.
std::string HtmlEscaped(std::string_view text);

}  // namespace vireloft::report
