/*
 * Turns a Section into its two clipboard texts and supplies the small Row and Part helpers that
 * tools build sections with. TabSeparatedText and SectionHtml walk a section in the same order:
 * the title, then each part's heading and its rows, then the warnings, with "None" standing in for
 * an empty list. Every text they take from a section passes through cell for the tab-separated
 * text or HtmlEscaped for the HTML. A table part gives its column headings and then its rows as
 * given. A list part gives label, text and unit as three cells, or, in HTML without a unit column,
 * label and ValueText as two.
 */
#include "report/reportcontent.h"

#include <algorithm>

namespace vireloft::report {
namespace {

// True when the text holds an ASCII digit; ValueText uses it to tell a number from a sentence such
// as "N/A".
bool holdsDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A cell of a tab-separated line: a tab or a line break inside it would start another cell or
// row, so each becomes a blank.
std::string cell(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return out;
}

// One line of cells joined by tabs and ended by a newline; a one-cell call, as for a title,
// heading or warning, gives a line with no tab.
void appendLine(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += '\t';
    out += cell(cells[i]);
  }
  out += '\n';
}

// Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
std::string tag(std::string_view name, std::string_view content) {
  // Builds <name>escaped content</name>; only the content is escaped, and the callers here pass
  // only h1 to h6, th, td and p as names.
  std::string out(1, '<');
  out.append(name).append(1, '>').append(HtmlEscaped(content)).append("</").append(name);
  return out.append(1, '>');
}

std::string heading(int level, std::string_view text) {
  std::string name(1, 'h');
  // The clamp keeps the level in HTML's 1..6: a titleLevel of 6 gives <h6> for the title and,
  // since 7 clamps back to 6, for the part headings too; a titleLevel of 0 gives <h1> for both.
  name.append(std::to_string(std::clamp(level, 1, 6)));
  return tag(name, text).append(1, '\n');
}

std::string tableRow(const std::vector<std::string>& cells, std::string_view cellTag) {
  std::string row = "<tr>";
  for (const std::string& c : cells) row += tag(cellTag, c);
  return row + "</tr>\n";
}

}  // namespace

std::string ValueText(const Row& row) {
  // {"Tank size", "0.77", "gal"} gives "0.77 gal"; {"Tank size", "N/A", "gal"} gives "N/A"; an
  // empty unit always gives the text alone.
  if (row.unit.empty() || !holdsDigit(row.text)) return row.text;
  return row.text + " " + row.unit;
}

Part ListPart(std::string heading, std::vector<Row> rows) {
  Part part;
  part.heading = std::move(heading);
  part.rows = std::move(rows);
  return part;
}

Part TablePart(std::string heading, std::vector<std::string> columns,
               std::vector<std::vector<std::string>> cells) {
  Part part;
  part.heading = std::move(heading);
  part.columns = std::move(columns);
  part.cells = std::move(cells);
  return part;
}

std::string TabSeparatedText(const Section& section) {
  std::string out;
  appendLine(out, {section.title});
  for (const Part& part : section.parts) {
    // A blank line before each part, and again before the warnings, keeps the blocks apart as
    // empty rows when pasted into a spreadsheet.
    out += '\n';
    appendLine(out, {part.heading});
    if (part.isTable()) {
      appendLine(out, part.columns);
      for (const std::vector<std::string>& row : part.cells) appendLine(out, row);
    } else {
      // A list row always yields three cells, the unit cell empty when the row has none, so values
      // stay in the second column across parts.
      for (const Row& row : part.rows) appendLine(out, {row.label, row.text, row.unit});
    }
  }
  out += '\n';
  appendLine(out, {std::string(WarningsHeading)});
  // "None" appears only when there are no warnings, so the warnings block is never just a heading.
  if (section.warnings.empty()) appendLine(out, {std::string(NoWarnings)});
  for (const std::string& warning : section.warnings) appendLine(out, {warning});
  return out;
}

std::string SectionHtml(const Section& section, const HtmlStyle& style) {
  std::string out = heading(style.titleLevel, section.title);
  // Built once and reused for every part; the attributes are copied in as the style holds them.
  const std::string table = "<table " + style.tableAttributes + ">\n";
  for (const Part& part : section.parts) {
    // Part headings sit one level below the title, clamped by heading.
    out += heading(style.titleLevel + 1, part.heading);
    out += table;
    if (part.isTable()) {
      out += "<thead>";
      out += tableRow(part.columns, "th");
      out += "</thead>\n";
      for (const std::vector<std::string>& row : part.cells) out += tableRow(row, "td");
    } else {
      for (const Row& row : part.rows) {
        // With a unit column: three cells, label, "0.77", "gal". Without one: two cells, label and
        // ValueText's "0.77 gal".
        out += style.unitColumn ? tableRow({row.label, row.text, row.unit}, "td")
                                : tableRow({row.label, ValueText(row)}, "td");
      }
    }
    out += "</table>\n";
  }
  // The warnings heading takes the part level, and each warning becomes a paragraph of its own.
  out += heading(style.titleLevel + 1, WarningsHeading);
  if (section.warnings.empty()) out += tag("p", NoWarnings) + "\n";
  for (const std::string& warning : section.warnings) out += tag("p", warning) + "\n";
  return out;
}

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The reserve is only a lower bound, since each escaped character grows to four to six
  // characters.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace vireloft::report
