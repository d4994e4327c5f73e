#pragma once
// The result lists of designs (report/resultlist.h) written out for people and for programs:
// what vireloft --results prints and "Export Results as CSV…" writes.
//
// Text: per design its file, then tool by tool each group's inputs and results, one per line,
//   "Total heat loss of building  25,431 Btu/hr", the items of a block aligned, then the warnings.
// JSON: one document, {"program": "Vireloft 1.02", "designs": [{"file", "corrections", "tools"}]};
//   a tool is {"tool", "inputs", "results", "groups": [{"group", "inputs", "results"}],
//   "warnings"}; an item is {"item", "text"} with, for a quantity, the number its text shows under
//   a key named by its unit ({"item": "Expansion tank size (minimum tank volume)", "text": ".8",
//   "gallons": 0.8}), under "number" for a count, and null for a text without a number ("N/A").
// CSV (RFC 4180: lines end in CR LF; a field with a comma, a quote or a line break is quoted, its
//   quotes doubled): a heading line, then a line per item, "tool,item,value,unit": the item is
//   "group: item" within a group, the value the number the text shows (plain, "25431", "0.8")
//   or the text itself for a choice or a text without a number; a warning is a line of item
//   "Warning". With the files named, every line starts with the design's file.

#include <string>
#include <vector>

#include "report/resultlist.h"

namespace vireloft::app {

struct DesignResults {
  std::string file;                      // as named on the command line; empty for the windows'
  std::vector<std::string> corrections;  // what reading the file corrected, one line each
  std::vector<report::ToolResults> tools;
};

std::string ResultsText(const std::vector<DesignResults>& designs);
std::string ResultsJson(const std::vector<DesignResults>& designs);
// `nameFiles`: a first column with each design's file.
std::string ResultsCsv(const std::vector<DesignResults>& designs, bool nameFiles);

// One CSV field, quoted when it must be (RFC 4180).
std::string CsvField(const std::string& text);

}  // namespace vireloft::app
