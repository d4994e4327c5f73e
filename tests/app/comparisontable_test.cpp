#include "app/comparisontable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/designresults.h"
#include "report/resultlist.h"
#include "support/designcheck.h"

namespace vireloft::app {
namespace {

using nlohmann::json;

// A quantity, or a choice for a text that names something.
report::ListedValue valueWith(const std::string& text, const std::string& unit) {
  if (text.starts_with("Taco")) return report::Choice("Circulator", text);
  return report::Quantity("Item", text, unit);
}

struct DifferenceCase {
  const char* mine;
  const char* theirs;
  const char* unit;
  const char* difference;
};

class DifferenceTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(DifferenceTest, IsTheOtherLessThisInTheFinerOfTheTwoTexts) {
  const DifferenceCase& c = GetParam();
  EXPECT_EQ(DifferenceText(valueWith(c.mine, c.unit), valueWith(c.theirs, c.unit)), c.difference);
}

// clang-format off
const DifferenceCase DifferenceCases[] = {
  {"170",           "160",           "\u00b0F", "-10 \u00b0F"},
  {"4,774",         "4,943",         "Btu/hr",  "+169 Btu/hr"},
  {"1,246 Btu/hr",  "1,212 Btu/hr",  "",        "-34 Btu/hr"},
  {"5.6 gpm",       "5.7 gpm",       "",        "+0.1 gpm"},
  {"168\u00b0F",    "158\u00b0F",    "",        "-10 \u00b0F"},
  {"Length= 9 ft",  "Length= 11 ft", "ft",      "+2 ft"},      // a caption before the number
  {".5",            "1.25",          "",        "+0.75"},
  {"-5",            "10",            "\u00b0F", "+15 \u00b0F"},
  {"80",            "0080",          "\u00b0F", "0 \u00b0F"},   // the same number, written otherwise
  {"N/A",           "1.2",           "",        ""},
  {"Taco 007",      "Taco 008",      "",        ""},
  {"",              "3",             "",        ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Texts, DifferenceTest, ::testing::ValuesIn(DifferenceCases));

// The example design beside a copy with another baseboard supply temperature (170 -> 160 F) and
// a larger kitchen window (24 -> 30 sq ft). Worked out by hand from the room loss and series loop
// formulas (python, single precision where the model rounds):
//   Kitchen, 70 F inside, -5 F outside (75 F), slab edge 30 ft with R 5, 0.75 changes of 1800 cu
//   ft:
//     wall   216/13*75 = 1246.15 -> 210/13*75 = 1211.54     share 26 -> 25
//     window 24/2.2*75 = 818.18  -> 30/2.2*75 = 1022.73     share 17 -> 21
//     slab   75*30/2.5375 = 886.70, air 0.018*0.75*1800*75 = 1822.5 (unchanged; shares 19 -> 18,
//     38 -> 37); total 4773.53 -> 4943.47
//   Building: living room 6626.74 + kitchen + basement den 2753.59 = 14153.86 -> 14323.80
//   Zone 2 (IBR, 90 ft of 3/4" M copper, Taco 007, 20 % ethylene glycol at supply - 10 F, factor
//   1.15, two rooms of R 910 at 65 F, 3800 and 3100.5 Btu/hr):
//     flow 5.605 -> 5.553 gpm (both "5.6 gpm"), lengths 6, 5 -> 7, 6 ft (total 11 -> 13),
//     leaving 168.25, 166.82 -> 158.21, 156.72 F, drop 3.18 -> 3.28 F, velocity 3.48 -> 3.44 ft/s
TEST(ComparisonTableTest, TheExampleBesideACopyListsExactlyTheInputsChangedAndTheirResults) {
  const std::string example = SourceFile("docs/example.vireloft");
  json copy = json::parse(example);
  copy["baseboard"]["supply"]["temperature"] = 160;
  copy["roomLoad"]["Rooms"][1]["WindowArea"] = 30;
  const DesignReading mine = ReadDesign(example);
  const DesignReading theirs = ReadDesign(copy.dump());
  ASSERT_TRUE(mine.design && theirs.design);

  const std::vector<ComparisonRow> rows = CompareDesigns(ResultLists(SolveDesign(*mine.design)),
                                                         ResultLists(SolveDesign(*theirs.design)));
  struct Expected {
    const char* tool;
    bool result;
    const char* item;
    const char* mine;
    const char* theirs;
    const char* difference;
  };
  const char* rooms = "Room Heat Load Estimator";
  const char* baseboard = "Series Baseboard Simulator";
  // clang-format off
  const Expected expected[] = {
    {rooms, false, "Kitchen: Windows: area", "24 sq ft", "30 sq ft", "+6 sq ft"},
    {rooms, true, "Total heat loss of building", "14,154 Btu/hr", "14,324 Btu/hr", "+170 Btu/hr"},
    {rooms, true, "Kitchen: Total heat loss of room", "4,774 Btu/hr", "4,943 Btu/hr",
     "+169 Btu/hr"},
    {rooms, true, "Kitchen: Exposed wall: heat loss", "1,246 Btu/hr", "1,212 Btu/hr", "-34 Btu/hr"},
    {rooms, true, "Kitchen: Exposed wall: share", "26 %", "25 %", "-1 %"},
    {rooms, true, "Kitchen: Windows: heat loss", "818 Btu/hr", "1,023 Btu/hr", "+205 Btu/hr"},
    {rooms, true, "Kitchen: Windows: share", "17 %", "21 %", "+4 %"},
    {rooms, true, "Kitchen: Exposed floor: share", "19 %", "18 %", "-1 %"},
    {rooms, true, "Kitchen: Air leakage: share", "38 %", "37 %", "-1 %"},
    {baseboard, false, "Supply temperature", "170 \u00b0F", "160 \u00b0F", "-10 \u00b0F"},
    {baseboard, true, "Zone 2: Total baseboard in circuit", "11 ft", "13 ft", "+2 ft"},
    {baseboard, true, "Zone 2: Circuit temperature drop", "3.2 \u00b0F", "3.3 \u00b0F",
     "+0.1 \u00b0F"},
    {baseboard, true, "Zone 2 baseboard 1: Length", "Length= 6 ft", "Length= 7 ft", "+1 ft"},
    {baseboard, true, "Zone 2 baseboard 1: Water leaving", "168\u00b0F", "158\u00b0F",
     "-10 \u00b0F"},
    {baseboard, true, "Zone 2 baseboard 2: Length", "Length= 5 ft", "Length= 6 ft", "+1 ft"},
    {baseboard, true, "Zone 2 baseboard 2: Water leaving", "166\u00b0F", "156\u00b0F",
     "-10 \u00b0F"},
  };
  // clang-format on
  // Zone 1 (three baseboards on 120 ft of tube with fittings) is listed too: the colder supply
  // leaves each baseboard about 10 F colder and makes it longer; the flow, the drop and the
  // velocity (shown with its warning) follow the fluid's properties. Only those results may differ.
  std::vector<ComparisonRow> handWorked;
  for (const ComparisonRow& row : rows) {
    if (!row.item.starts_with("Zone 1")) {
      handWorked.push_back(row);
      continue;
    }
    SCOPED_TRACE(row.item);
    EXPECT_TRUE(row.result);
    if (row.item.ends_with("Water leaving")) {
      ASSERT_TRUE(row.difference.ends_with(" \u00b0F"));
      const double colder = std::stod(row.difference);
      EXPECT_TRUE(colder <= -9 && colder >= -11) << row.difference;
    } else if (row.item.ends_with("Length") || row.item.ends_with("Total baseboard in circuit")) {
      EXPECT_EQ(row.difference.front(), '+');
    } else {
      EXPECT_TRUE(row.item.ends_with("Flow rate") || row.item.ends_with("temperature drop") ||
                  row.item.ends_with("Current velocity"));
    }
  }
  ASSERT_EQ(handWorked.size(), std::size(expected));
  for (std::size_t i = 0; i < handWorked.size(); ++i) {
    SCOPED_TRACE(expected[i].item);
    EXPECT_EQ(handWorked[i].tool, expected[i].tool);
    EXPECT_EQ(handWorked[i].result, expected[i].result);
    EXPECT_EQ(handWorked[i].item, expected[i].item);
    EXPECT_EQ(handWorked[i].thisText, expected[i].mine);
    EXPECT_EQ(handWorked[i].otherText, expected[i].theirs);
    EXPECT_EQ(handWorked[i].difference, expected[i].difference);
  }

  // On the clipboard: a table per tool and kind, the inputs left out for results only.
  const report::Section all = ComparisonSection(rows, "other.vireloft", false);
  EXPECT_EQ(all.title, "Design comparison with other.vireloft");
  ASSERT_EQ(all.parts.size(), 4u);
  EXPECT_EQ(all.parts[0].heading, "Room Heat Load Estimator: inputs");
  EXPECT_EQ(all.parts[3].heading, "Series Baseboard Simulator: results");
  EXPECT_EQ(all.parts[0].columns, ComparisonColumns());
  EXPECT_EQ(all.parts[3].cells.size(),
            static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [&](const auto& row) {
              return row.result && row.tool == baseboard;
            })));
  const report::Section results = ComparisonSection(rows, "other.vireloft", true);
  ASSERT_EQ(results.parts.size(), 2u);
  EXPECT_EQ(results.parts[0].heading, "Room Heat Load Estimator: results");
  EXPECT_NE(report::TabSeparatedText(results).find(
                "Kitchen: Windows: heat loss\t818 Btu/hr\t1,023 Btu/hr\t+205 Btu/hr\n"),
            std::string::npos);
}

TEST(ComparisonTableTest, ADesignBesideItselfHasNoRowAndARoomOnlyOneHasShowsOnOneSide) {
  const DesignReading example = ReadDesign(SourceFile("docs/example.vireloft"));
  ASSERT_TRUE(example.design);
  const std::vector<report::ToolResults> lists = ResultLists(SolveDesign(*example.design));
  EXPECT_TRUE(CompareDesigns(lists, lists).empty());

  Design fewer = *example.design;
  fewer.roomLoad.Rooms.pop_back();  // without the basement den
  const std::vector<ComparisonRow> rows = CompareDesigns(lists, ResultLists(SolveDesign(fewer)));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].item, "Rooms");
  EXPECT_EQ(rows[0].difference, "-1");
  bool denShown = false;
  for (const ComparisonRow& row : rows) {
    if (row.item != "Basement den: Room volume") continue;
    denShown = true;
    EXPECT_EQ(row.thisText, "2400 cubic ft");
    EXPECT_EQ(row.otherText, "");
    EXPECT_EQ(row.difference, "");
  }
  EXPECT_TRUE(denShown);
}

}  // namespace
}  // namespace vireloft::app
