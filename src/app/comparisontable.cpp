/*
 * Lists what differs between two designs, tool by tool, and formats the difference of two numeric
 * texts. CompareDesigns gathers tool titles from both designs in first-seen order and calls
 * addRows twice per tool, inputs then results. addRows keys each item by group, item and
 * occurrence so the n-th same-named item pairs with the n-th. It emits this design's differing or
 * unmatched items first, then those only the other has. DifferenceText reads each text's first
 * number through firstNumber. ComparisonSection turns consecutive rows with one heading into one
 * table part.
 */
#include "app/comparisontable.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "text/numbertext.h"

namespace vireloft::app {
namespace {

// Compares against '0'..'9' directly, so bytes of UTF-8 text such as a degree sign never count as
// digits.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The first number of a text, as the windows write numbers: an optional sign, digits with
// thousands separators, a point and decimals.
struct ShownFigure {
  // The number read with its thousands separators removed.
  double value = 0.0;
  // Digits after the point; 0 when there is no point.
  int decimals = 0;
  std::string rest;  // what follows the number, without the blanks before it
};

// Returns nullopt when no number starts anywhere in the text. For example, "1,250.75 Btu/h" gives
// value 1250.75, decimals 2 and rest "Btu/h".
std::optional<ShownFigure> firstNumber(const std::string& text) {
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    // A minus counts only when the number starts right after it, so "a - 5" reads 5, not -5.
    const std::size_t at = text[i] == '-' ? i + 1 : i;
    if (at < text.size() &&
        (isDigit(text[at]) || (text[at] == '.' && at + 1 < text.size() && isDigit(text[at + 1]))))
      break;
  }
  if (i == text.size()) return std::nullopt;
  std::string plain;
  if (text[i] == '-') plain += text[i++];
  bool digits = false;
  bool point = false;
  int decimals = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      plain += c;
      digits = true;
      if (point) ++decimals;
    } else if (c == ',' && digits && !point) {
      continue;  // a thousands separator
    } else if (c == '.' && !point) {
      plain += c;
      point = true;
    } else {
      break;
    }
  }
  ShownFigure number;
  // plain holds only an optional sign, digits and at most one point.
  number.value = text::readNumber(plain);
  number.decimals = decimals;
  // Only spaces are skipped; when nothing follows, rest stays empty.
  const std::size_t rest = text.find_first_not_of(' ', i);
  if (rest != std::string::npos) number.rest = text.substr(rest);
  return number;
}

// An item of one kind (inputs or results) of a tool's list, named so that the same item of
// another design's list has the same key.
struct Entry {
  std::string key;
  std::string label;
  // Points into the list passed to entries, which must outlive the entry.
  const report::ListedValue* value = nullptr;
};

std::vector<Entry> entries(const report::ToolResults* list, bool results) {
  std::vector<Entry> all;
  if (!list) return all;
  std::map<std::string, int> seen;
  for (const report::ListedGroup& group : list->groups) {
    for (const report::ListedValue& value : results ? group.results : group.inputs) {
      std::string label = group.name.empty() ? value.item : group.name + ": " + value.item;
      // A newline joins group and item, then the count of earlier entries with the same group and
      // item. The second "area" of group "Windows" gets count 1 and pairs with the other design's
      // second.
      std::string key = group.name + '\n' + value.item;
      key += '\n' + std::to_string(seen[key]++);
      all.push_back({std::move(key), std::move(label), &value});
    }
  }
  return all;
}

const report::ToolResults* listNamed(const std::vector<report::ToolResults>& design,
                                     const std::string& tool) {
  // The first list of that tool; null, and so no entries, when the design lacks the tool.
  for (const report::ToolResults& list : design)
    if (list.tool == tool) return &list;
  return nullptr;
}

void addRows(std::vector<ComparisonRow>& rows, const std::string& tool,
             const report::ToolResults* mine, const report::ToolResults* theirs, bool results) {
  const std::vector<Entry> thisEntries = entries(mine, results);
  const std::vector<Entry> otherEntries = entries(theirs, results);
  std::map<std::string, const Entry*> others;
  // Matched keys are erased below, so what remains afterwards is only in the other design.
  for (const Entry& entry : otherEntries) others[entry.key] = &entry;
  const auto row = [&](const Entry* here, const Entry* there) {
    ComparisonRow r;
    r.tool = tool;
    r.result = results;
    // With both sides present, the labels are equal, since group and item form both the key and
    // the label.
    r.item = (here ? here : there)->label;
    if (here) r.thisText = report::TextWithUnit(*here->value);
    if (there) r.otherText = report::TextWithUnit(*there->value);
    if (here && there) r.difference = DifferenceText(*here->value, *there->value);
    rows.push_back(std::move(r));
  };
  for (const Entry& entry : thisEntries) {
    const auto other = others.find(entry.key);
    if (other == others.end()) {
      row(&entry, nullptr);
    } else {
      // Identical texts give no row, but the match is still erased so the item is not listed as
      // the other's alone.
      if (other->second->value->text != entry.value->text) row(&entry, other->second);
      others.erase(other);
    }
  }
  // Walks otherEntries rather than the map so these rows keep the other list's order, not the
  // keys' sorted order.
  for (const Entry& entry : otherEntries)
    if (others.count(entry.key)) row(nullptr, &entry);
}

}  // namespace

std::string DifferenceText(const report::ListedValue& thisValue,
                           const report::ListedValue& otherValue) {
  // Only items marked as quantities on both sides get a difference.
  if (!thisValue.quantity || !otherValue.quantity) return {};
  const std::optional<ShownFigure> mine = firstNumber(thisValue.text);
  const std::optional<ShownFigure> theirs = firstNumber(otherValue.text);
  if (!mine || !theirs) return {};
  // "5.6 gpm" against "5.7 gpm" gives 1 decimal, pattern "#,##0.0", and difference 0.1, shown as
  // "+0.1 gpm".
  const int decimals = std::max(mine->decimals, theirs->decimals);
  // Built piece by piece: GCC 12 at -O3 warns falsely on "literal" + string.
  std::string pattern = "#,##0";
  if (decimals > 0) pattern.append(1, '.').append(static_cast<std::size_t>(decimals), '0');
  const double difference = theirs->value - mine->value;
  // The magnitude is formatted and the sign added apart, so a difference that rounds to zero shows
  // no sign.
  const std::string number = text::formatNumber(std::fabs(difference), pattern);
  std::string text;
  // A difference of 0.004 at one decimal shows "0.0" with no "+" or "-".
  if (number.find_first_not_of("0.,") != std::string::npos)
    text.append(1, difference < 0 ? '-' : '+');
  text.append(number);
  // The other value's unit; otherwise what follows the number in the other text, such as "°F" in
  // "160 °F".
  const std::string& unit = !otherValue.unit.empty() ? otherValue.unit : theirs->rest;
  if (!unit.empty()) text.append(1, ' ').append(unit);
  return text;
}

std::vector<ComparisonRow> CompareDesigns(const std::vector<report::ToolResults>& thisDesign,
                                          const std::vector<report::ToolResults>& otherDesign) {
  std::vector<std::string> tools;
  // This design's tools come first, then those only the other design has.
  for (const auto* design : {&thisDesign, &otherDesign})
    for (const report::ToolResults& list : *design)
      if (std::find(tools.begin(), tools.end(), list.tool) == tools.end())
        tools.push_back(list.tool);
  std::vector<ComparisonRow> rows;
  for (const std::string& tool : tools) {
    for (const bool results : {false, true})
      addRows(rows, tool, listNamed(thisDesign, tool), listNamed(otherDesign, tool), results);
  }
  return rows;
}

std::string ComparisonHeading(const std::string& tool, bool result) {
  return tool + (result ? ": results" : ": inputs");
}

std::vector<std::string> ComparisonColumns() {
  return {"Item", "This design", "Other design", "Difference"};
}

report::Section ComparisonSection(const std::vector<ComparisonRow>& rows,
                                  const std::string& otherName, bool resultsOnly) {
  report::Section section;
  section.title = "Design comparison with " + otherName;
  for (const ComparisonRow& row : rows) {
    if (resultsOnly && !row.result) continue;
    const std::string heading = ComparisonHeading(row.tool, row.result);
    if (section.parts.empty() || section.parts.back().heading != heading)
      section.parts.push_back(report::TablePart(heading, ComparisonColumns(), {}));
    section.parts.back().cells.push_back({row.item, row.thisText, row.otherText, row.difference});
  }
  return section;
}

}  // namespace vireloft::app
