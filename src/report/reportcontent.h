#pragma once
// Report content: what a tool puts into a design report and into "Copy Results", as texts.
//
// Each tool makes its section in its own Qt-free <tool>report.cpp, from the tool's state and its
// display texts (<tool>texts.h), so that every number reads exactly as the window shows it. A
// section is a sequence of parts; a part is either a list of rows or a table:
//   list   {"Expansion Tank Size", ".8", "gallons"}         reads  Expansion Tank Size | .8 gallons
//   table  columns {"Loss path", "Living Room"}, cells {{"Windows", "1,021 Btu/hr (25 %)"}, ...}
// A row's unit is written after its text (ValueText) only when the text holds a digit, so that
// "N/A" and an empty box stand alone. The warnings are those the window shows at the moment.
//
// The report layout (src/app) and the clipboard texts below only arrange these texts.
//   TabSeparatedText: the section's title, then per part its heading and one line per row or
//     table row, the cells separated by tabs (label, text, unit for a list), a blank line between
//     parts: pasted into a spreadsheet it fills rows and columns.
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

// "text unit"; the text alone when the unit is empty or the text holds no digit.
std::string ValueText(const Row& row);

struct Part {
  std::string heading;
  std::vector<Row> rows;                        // a list: caption, text and unit
  std::vector<std::string> columns;             // or a table: its column headings
  std::vector<std::vector<std::string>> cells;  // and its rows, a cell per column
  bool isTable() const { return !columns.empty(); }
};

struct Section {
  std::string title;                  // the tool's name: "Room Heat Load Estimator"
  std::vector<Part> parts;            // inputs first, then results
  std::vector<std::string> warnings;  // each warning the window shows, its whole text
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

// The heading under which TabSeparatedText and SectionHtml list the warnings.
inline constexpr std::string_view WarningsHeading = "Warnings";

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
