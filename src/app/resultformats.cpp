/*
 * Writes a list of designs' tool results in three forms: indented plain text, JSON and CSV. All
 * three walk the same nesting: design, tool, group, then inputs before results, then the tool's
 * warnings. JSON and CSV take numbers from report::ShownNumber. Where there is none, JSON writes
 * null and CSV writes the value's text. CsvField is the one quoting rule for every CSV cell, the
 * file column included.
 */
#include "app/resultformats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "text/numbertext.h"
#include "text/utf8.h"
#include "text/version.h"

namespace vireloft::app {
namespace {

using Json = nlohmann::ordered_json;
using report::ListedGroup;
using report::ListedValue;
using report::ToolResults;

// ---- Text

void appendBlock(std::string& out, const std::string& indent, const char* heading,
                 const std::vector<ListedValue>& values) {
  // An empty block adds neither its heading nor any lines.
  if (values.empty()) return;
  out += indent + heading + "\n";
  int width = 0;
  // The width is the longest item name counted in characters, not bytes. With "Flow" and "Head
  // loss" it is 9, so "Flow" is padded to 9 before the two-space gap and its value.
  for (const ListedValue& v : values) width = std::max(width, text::characterCount(v.item));
  for (const ListedValue& v : values) {
    const std::string shown = report::TextWithUnit(v);
    // An item with no shown text is written alone and unpadded, so the line has no trailing
    // spaces.
    std::string line = indent + "  " + (shown.empty() ? v.item : text::padRight(v.item, width));
    if (!shown.empty()) line += "  " + shown;
    out += line + "\n";
  }
}

void appendTool(std::string& out, const ToolResults& tool) {
  out += tool.tool + "\n";
  for (const ListedGroup& group : tool.groups) {
    // An unnamed group's blocks sit under the tool at four spaces. A named group's name takes the
    // two-space place and its blocks move to six.
    std::string indent = "  ";
    if (!group.name.empty()) {
      out += "  " + group.name + "\n";
      indent += "  ";
    }
    appendBlock(out, indent, "Inputs", group.inputs);
    appendBlock(out, indent, "Results", group.results);
  }
  if (!tool.warnings.empty()) {
    out += "  Warnings\n";
    for (const std::string& warning : tool.warnings) out += "    " + warning + "\n";
  }
}

// ---- JSON

Json numberJson(double number) {
  // Whole numbers below 9e15 in size lie where a double holds every integer exactly, so they are
  // written as integers: 12.0 appears as 12. Fractions and anything larger stay doubles.
  if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e15)
    return static_cast<std::int64_t>(number);
  return number;
}

Json itemJson(const ListedValue& value) {
  Json item = {{"item", value.item}, {"text", value.text}};
  if (value.quantity) {
    const std::optional<double> number = report::ShownNumber(value);
    // A quantity's number is stored under its unit as the key, or under "number" when it has no
    // unit, and is null when ShownNumber gives none. A value that is not a quantity has only item
    // and text.
    item[value.unit.empty() ? "number" : value.unit] = number ? numberJson(*number) : Json();
  }
  return item;
}

Json itemsJson(const std::vector<ListedValue>& values) {
  Json items = Json::array();
  for (const ListedValue& value : values) items.push_back(itemJson(value));
  return items;
}

Json toolJson(const ToolResults& tool) {
  Json json = {{"tool", tool.tool}, {"inputs", Json::array()}, {"results", Json::array()}};
  Json groups = Json::array();
  for (const ListedGroup& group : tool.groups) {
    // Items of unnamed groups join the tool's own inputs and results arrays. Named groups become
    // objects in "groups", which is always present even when empty.
    if (group.name.empty()) {
      for (const ListedValue& value : group.inputs) json["inputs"].push_back(itemJson(value));
      for (const ListedValue& value : group.results) json["results"].push_back(itemJson(value));
    } else {
      groups.push_back({{"group", group.name},
                        {"inputs", itemsJson(group.inputs)},
                        {"results", itemsJson(group.results)}});
    }
  }
  json["groups"] = std::move(groups);
  json["warnings"] = tool.warnings;
  return json;
}

// ---- CSV

void appendCsvLine(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += CsvField(fields[i]);
  }
  // Every CSV line, the header included, ends in CR LF.
  out += "\r\n";
}

std::string csvValue(const ListedValue& value) {
  const std::optional<double> number = report::ShownNumber(value);
  // A value with a shown number is written in canonical text, so the cell holds the number alone;
  // its unit has its own column.
  return number ? text::canonicalText(*number) : value.text;
}

}  // namespace

std::string ResultsText(const std::vector<DesignResults>& designs) {
  std::string out;
  for (const DesignResults& design : designs) {
    // Designs are separated by one blank line, and so are tools within a design. A design without
    // a file name gets no "Design:" line.
    if (!out.empty()) out += "\n";
    if (!design.file.empty()) out += "Design: " + design.file + "\n\n";
    for (std::size_t t = 0; t < design.tools.size(); ++t) {
      if (t > 0) out += "\n";
      appendTool(out, design.tools[t]);
    }
  }
  return out;
}

std::string ResultsJson(const std::vector<DesignResults>& designs) {
  Json list = Json::array();
  for (const DesignResults& design : designs) {
    Json tools = Json::array();
    for (const ToolResults& tool : design.tools) tools.push_back(toolJson(tool));
    list.push_back(
        {{"file", design.file}, {"corrections", design.corrections}, {"tools", std::move(tools)}});
  }
  // Keys keep their insertion order in ordered_json: "program" first, then "designs".
  const Json document = {{"program", "Vireloft " VIRELOFT_VERSION}, {"designs", std::move(list)}};
  // Texts that are not valid UTF-8 (a name cut inside a character) are written with U+FFFD.
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string ResultsCsv(const std::vector<DesignResults>& designs, bool nameFiles) {
  // The header gains a leading "file" column only when nameFiles is set. Every row then starts
  // with the quoted file name, so the columns stay aligned.
  std::string out = nameFiles ? "file," : "";
  appendCsvLine(out, {"tool", "item", "value", "unit"});
  for (const DesignResults& design : designs) {
    const std::string file = nameFiles ? CsvField(design.file) + "," : "";
    for (const ToolResults& tool : design.tools) {
      for (const ListedGroup& group : tool.groups) {
        // A named group's name prefixes each item, as in "Zone 1: Flow".
        const std::string prefix = group.name.empty() ? "" : group.name + ": ";
        for (const auto* values : {&group.inputs, &group.results}) {
          for (const ListedValue& value : *values) {
            out += file;
            appendCsvLine(out, {tool.tool, prefix + value.item, csvValue(value), value.unit});
          }
        }
      }
      // Warnings follow all of the tool's values, as rows with the item "Warning" and an empty
      // unit.
      for (const std::string& warning : tool.warnings) {
        out += file;
        appendCsvLine(out, {tool.tool, "Warning", warning, ""});
      }
    }
  }
  return out;
}

std::string CsvField(const std::string& text) {
  // Text without a comma, quote, CR or LF is returned unchanged. Otherwise it is wrapped in quotes
  // with each quote doubled, so a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace vireloft::app
