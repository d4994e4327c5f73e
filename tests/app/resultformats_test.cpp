/*
 * Checks three exports of a list of designs: CSV, JSON and aligned text. Each design is given as a
 * file name, its corrections and its tools' results. The sample tool's values cover quoting, N/A,
 * an empty value, a unitless number, a leading-dot decimal and a thousands separator. CSV and JSON
 * write numbers in normal form, while the text export keeps each value exactly as it was typed.
 */
#include "app/resultformats.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace vireloft::app {
namespace {

using report::Choice;
using report::Quantity;

// A tool with its own group, a named group and a warning: every kind of item once.
report::ToolResults tank() {
  // The unnamed group holds the tool's own items. In CSV the named group's name prefixes each of
  // its items, and in JSON that group is listed under groups.
  report::ToolResults tool;
  tool.tool = "Tank";
  report::ListedGroup own;
  own.inputs = {Quantity("Static pressure", "5", "psi"), Choice("Fluid", "Water, 30% \"glycol\""),
                Quantity("Lines", "1")};
  own.results = {Quantity("Tank size", "N/A", "gallons"), Quantity("Air", ".8", "psi")};
  report::ListedGroup line;
  line.name = "Line 1";
  line.inputs = {Quantity("Length", "1,234.5", "ft")};
  line.results = {Quantity("Volume", "", "gallons")};
  tool.groups = {own, line};
  tool.warnings = {"Pressure high, see the valve"};
  return tool;
}

TEST(ResultsCsvTest, OneLinePerItemQuotedWhereNeeded) {
  // The false flag leaves out the file column, and lines end in CRLF. The fluid's comma and quotes
  // force quoting, with each quote doubled. ".8" is written 0.8, "1,234.5" loses its separator,
  // and an empty value is written 0.
  EXPECT_EQ(ResultsCsv({{"a.vireloft", {}, {tank()}}}, false),
            "tool,item,value,unit\r\n"
            "Tank,Static pressure,5,psi\r\n"
            "Tank,Fluid,\"Water, 30% \"\"glycol\"\"\",\r\n"
            "Tank,Lines,1,\r\n"
            "Tank,Tank size,N/A,gallons\r\n"
            "Tank,Air,0.8,psi\r\n"
            "Tank,Line 1: Length,1234.5,ft\r\n"
            "Tank,Line 1: Volume,0,gallons\r\n"
            "Tank,Warning,\"Pressure high, see the valve\",\r\n");
}

TEST(ResultsCsvTest, SeveralFilesNameTheFileOnEveryLine) {
  report::ToolResults small;
  small.tool = "Fluids";
  small.groups = {{"", {Choice("Fluid", "Water")}, {}}};
  // With the flag true, every line starts with the file name, quoted when that name holds a comma.
  EXPECT_EQ(ResultsCsv({{"a.vireloft", {}, {small}}, {"dir/b,c.vireloft", {}, {small}}}, true),
            "file,tool,item,value,unit\r\n"
            "a.vireloft,Fluids,Fluid,Water,\r\n"
            "\"dir/b,c.vireloft\",Fluids,Fluid,Water,\r\n");
}

TEST(ResultsCsvTest, FieldsQuotedAsRfc4180Asks) {
  EXPECT_EQ(CsvField("plain text"), "plain text");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(CsvField("cr\r"), "\"cr\r\"");
  // An empty field stays empty rather than becoming a pair of quotes.
  EXPECT_EQ(CsvField(""), "");
}

TEST(ResultsJsonTest, NumbersUnderTheirUnitsBesideTheTexts) {
  const auto json = nlohmann::json::parse(ResultsJson({{"a.vireloft", {"x: 1 -> 2"}, {tank()}}}));
  EXPECT_EQ(json["program"], "Vireloft 1.02");
  ASSERT_EQ(json["designs"].size(), 1u);
  const auto& design = json["designs"][0];
  EXPECT_EQ(design["file"], "a.vireloft");
  EXPECT_EQ(design["corrections"], nlohmann::json::array({"x: 1 -> 2"}));
  const auto& tool = design["tools"][0];
  EXPECT_EQ(tool["tool"], "Tank");
  // A value with a unit gets a key named after that unit, holding the number, which stays an
  // integer when the text is whole. A unitless number goes under "number", and a choice has text
  // only.
  EXPECT_EQ(tool["inputs"][0],
            nlohmann::json::parse(R"({"item": "Static pressure", "text": "5", "psi": 5})"));
  EXPECT_TRUE(tool["inputs"][0]["psi"].is_number_integer());
  EXPECT_EQ(tool["inputs"][1],
            nlohmann::json::parse(R"({"item": "Fluid", "text": "Water, 30% \"glycol\""})"));
  EXPECT_EQ(tool["inputs"][2], nlohmann::json::parse(R"({"item": "Lines", "text": "1",
                                                         "number": 1})"));
  // N/A under a unit gives null, while an empty value gives 0.
  EXPECT_EQ(tool["results"][0],
            nlohmann::json::parse(R"({"item": "Tank size", "text": "N/A", "gallons": null})"));
  EXPECT_DOUBLE_EQ(tool["results"][1]["psi"].get<double>(), 0.8);
  // Only the named group is listed under groups; the own group's items are the tool's inputs and
  // results.
  ASSERT_EQ(tool["groups"].size(), 1u);
  EXPECT_EQ(tool["groups"][0]["group"], "Line 1");
  EXPECT_EQ(tool["groups"][0]["inputs"][0]["ft"], 1234.5);
  EXPECT_EQ(tool["groups"][0]["results"][0]["gallons"], 0);
  EXPECT_EQ(tool["warnings"], nlohmann::json::array({"Pressure high, see the valve"}));
}

TEST(ResultsJsonTest, NoDesignIsStillOneDocument) {
  // An empty list still gives one document, with an empty designs array.
  const auto json = nlohmann::json::parse(ResultsJson({}));
  EXPECT_EQ(json["designs"], nlohmann::json::array());
}

TEST(ResultsTextTest, ToolByToolWithTheUnitsAndTheItemsAligned) {
  // Each level indents two more spaces, and item names are padded to the longest name in their
  // list plus two. A value is followed by its unit, N/A drops its unit, and an empty value prints
  // the name alone.
  EXPECT_EQ(ResultsText({{"a.vireloft", {}, {tank()}}}),
            "Design: a.vireloft\n"
            "\n"
            "Tank\n"
            "  Inputs\n"
            "    Static pressure  5 psi\n"
            "    Fluid            Water, 30% \"glycol\"\n"
            "    Lines            1\n"
            "  Results\n"
            "    Tank size  N/A\n"
            "    Air        .8 psi\n"
            "  Line 1\n"
            "    Inputs\n"
            "      Length  1,234.5 ft\n"
            "    Results\n"
            "      Volume\n"
            "  Warnings\n"
            "    Pressure high, see the valve\n");
}

}  // namespace
}  // namespace vireloft::app
