#pragma once
// Two designs side by side: what differs, tool by tool, as the comparison window lists it and as
// its copy puts it on the clipboard.
//
// The designs are compared through their result lists (report/resultlist.h): every input and
// result whose text differs between this design and the other is a row: the item (its group
// first: "Kitchen: Windows: area"), its text in this design and in the other (with the unit),
// and the difference, the other less this, where both are quantities whose texts hold a number:
//   Supply temperature              170 °F         160 °F          -10 °F
//   Zone 2: Flow rate               5.6 gpm        5.7 gpm         +0.1 gpm
//   Circulator                      Taco 007       Taco 008
// Items are paired by tool, group and item (the n-th of a name with the n-th). The difference has
// as many decimals as the more precise of the two texts and the unit of the item, or else
// whatever follows the number in the text. An item one design lacks (a room the other has not)
// shows an empty text on that side.
//
// The rows come tool by tool in the order of the lists, each tool's inputs first, then its
// results, each kind in the order of this design's list and then the items only the other has;
// ComparisonSection arranges them as one table per tool and kind for the clipboard
// (report::TabSeparatedText, report::SectionHtml).

#include <string>
#include <vector>

#include "report/reportcontent.h"
#include "report/resultlist.h"

namespace vireloft::app {

struct ComparisonRow {
  std::string tool;        // the tool's title: "Room Heat Load Estimator"
  bool result = false;     // a result; otherwise an input
  std::string item;        // "Kitchen: Windows: area"; the item alone in the tool's own group
  std::string thisText;    // with its unit; empty where this design has no such item
  std::string otherText;   // the same for the other design
  std::string difference;  // the other less this, for two numbers; empty otherwise
};

// The rows of every item that differs.
std::vector<ComparisonRow> CompareDesigns(const std::vector<report::ToolResults>& thisDesign,
                                          const std::vector<report::ToolResults>& otherDesign);

// "-10 °F": the other less this, when both are quantities whose texts hold a number; empty
// otherwise.
std::string DifferenceText(const report::ListedValue& thisValue,
                           const report::ListedValue& otherValue);

// The heading of a tool's inputs or results: "Series Baseboard Simulator: inputs".
std::string ComparisonHeading(const std::string& tool, bool result);

// The columns of every table.
std::vector<std::string> ComparisonColumns();

// The rows as one table per tool and kind, titled "Design comparison with `otherName`"; only the
// results when `resultsOnly`.
report::Section ComparisonSection(const std::vector<ComparisonRow>& rows,
                                  const std::string& otherName, bool resultsOnly);

}  // namespace vireloft::app
