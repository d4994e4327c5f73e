/*
 * Tests the report builders that turn a Section (a title, list and table parts, and warnings) into
 * tab-separated text and HTML. TabSeparatedText output is split back into rows and cells by
 * rowsAndColumns, so each expectation is the grid a spreadsheet paste would give. SectionHtml
 * output is checked by searching for fragments, with the default HtmlStyle and with a changed one.
 * ValueText and Entry are checked on their own.
 */
#include "report/reportcontent.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace vireloft::report {
namespace {

// Splits text at line breaks into rows, then each row at tabs into cells. A line with no tab gives
// one cell, and an empty line gives one empty cell, which is why blank separator rows appear as
// {""} in the expectations. For example "a\tb\t" gives {"a", "b", ""}.
std::vector<std::vector<std::string>> rowsAndColumns(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    // from moves past each tab found; once no tab is left, the remainder after the last tab
    // becomes the final cell.
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      cells.push_back(line.substr(from, tab - from));
    cells.push_back(line.substr(from));
    lines.push_back(cells);
  }
  return lines;
}

Section sample() {
  Section s;
  s.title = "Expansion Tank Sizer";
  s.parts.push_back(ListPart("Results", {{"Expansion Tank Size", ".8", "gallons"},
                                         {"Tank size", "N/A", "gallons"},
                                         {"Fluid", "Water", ""}}));
  s.parts.push_back(
      TablePart("Tubing", {"Line", "Tube"}, {{"1", "3/4\"    M Copper Tube"}, {"2", "a\tb\nc"}}));
  s.warnings = {"Static Head pressure is larger then pressure relief valve setting."};
  return s;
}

struct ValueCase {
  const char* text;
  const char* unit;
  const char* expected;
};

TEST(ReportContentTest, AUnitFollowsOnlyATextWithADigit) {
  // A unit is joined with one space only after a text that has a digit, so "N/A" and "" stay bare,
  // and "5.9 gpm" with an empty unit is left as it is.
  const ValueCase cases[] = {
      {"4,134", "Btu/hr", "4,134 Btu/hr"},
      {".8", "gallons", ".8 gallons"},
      {"5.9 gpm", "", "5.9 gpm"},
      {"N/A", "gallons", "N/A"},
      {"", "Btu/hr", ""},
      {"Water", "", "Water"},
  };
  for (const ValueCase& c : cases)
    EXPECT_EQ(ValueText({"x", c.text, c.unit}), c.expected) << c.text;
}

TEST(ReportContentTest, TabSeparatedTextPastesAsRowsAndColumns) {
  const auto lines = rowsAndColumns(TabSeparatedText(sample()));
  // The expected order is the title, then a blank row before each part and before Warnings; each
  // part starts with its heading, and a table's header row comes before its body rows.
  const std::vector<std::vector<std::string>> expected = {
      {"Expansion Tank Sizer"},
      {""},
      {"Results"},
      {"Expansion Tank Size", ".8", "gallons"},
      {"Tank size", "N/A", "gallons"},
      {"Fluid", "Water", ""},
      {""},
      {"Tubing"},
      {"Line", "Tube"},
      {"1", "3/4\"    M Copper Tube"},
      {"2", "a b c"},  // a tab or line break in a cell would start another cell or row
      {""},
      {"Warnings"},
      {"Static Head pressure is larger then pressure relief valve setting."}};
  EXPECT_EQ(lines, expected);
}

TEST(ReportContentTest, ASectionWithoutWarningsSaysSo) {
  Section s;
  s.title = "Fluid Properties Calculator";
  s.parts.push_back(ListPart("Results", {{"Density of fluid", "62.13", "lb/ft\u00b3"}}));
  const auto lines = rowsAndColumns(TabSeparatedText(s));
  // Asserting first keeps lines.size() - 2 from wrapping below zero when the output is short.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], std::vector<std::string>{"Warnings"});
  EXPECT_EQ(lines.back(), std::vector<std::string>{"None"});
  // With no warnings, the text and the HTML both show a "None" line under the Warnings heading.
  EXPECT_NE(SectionHtml(s).find("<h3>Warnings</h3>\n<p>None</p>"), std::string::npos);
}

TEST(ReportContentTest, HtmlHasATableRowPerRowAndEscapesEveryText) {
  Section s;
  s.title = "A <b> & \"c\"";
  s.parts.push_back(ListPart("Inputs", {{"x < y", "1", "ft"}}));
  s.parts.push_back(TablePart("T", {"h1", "h2"}, {{"a", "b&c"}}));
  const std::string html = SectionHtml(s);
  EXPECT_NE(html.find("<h2>A &lt;b&gt; &amp; &quot;c&quot;</h2>"), std::string::npos) << html;
  EXPECT_NE(html.find("<h3>Inputs</h3>"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>x &lt; y</td><td>1</td><td>ft</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("<thead><tr><th>h1</th><th>h2</th></tr>\n</thead>"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>a</td><td>b&amp;c</td></tr>"), std::string::npos);
  // No raw "<b>" anywhere shows that the title's markup was escaped rather than passed through.
  EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST(ReportContentTest, HtmlCanJoinTheUnitToTheTextAndNamesTheWarnings) {
  HtmlStyle style;
  style.titleLevel = 3;
  style.unitColumn = false;
  // titleLevel 3 turns the title into h3, and the Warnings heading becomes h4. With unitColumn
  // off, the unit goes into the value cell, following the same digit rule, so "N/A" stays bare.
  const std::string html = SectionHtml(sample(), style);
  EXPECT_NE(html.find("<h3>Expansion Tank Sizer</h3>"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>Expansion Tank Size</td><td>.8 gallons</td></tr>"),
            std::string::npos);
  EXPECT_NE(html.find("<tr><td>Tank size</td><td>N/A</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("<h4>Warnings</h4>\n<p>Static Head pressure"), std::string::npos);
}

TEST(ReportContentTest, EntryOfAListIsEmptyOutsideIt) {
  const std::array<std::string_view, 2> list = {"Water", "Glycol"};
  // Entry gives the element at the index, and an empty text for an index past the end or below
  // zero.
  EXPECT_EQ(Entry(list, 1), "Glycol");
  EXPECT_EQ(Entry(list, 2), "");
  EXPECT_EQ(Entry(list, -1), "");
}

}  // namespace
}  // namespace vireloft::report
