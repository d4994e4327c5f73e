/*
 * Checks the design file format: WriteDesign turns a Design into JSON text, and ReadDesign turns
 * text back into a DesignReading holding either a design with its corrections or an error text.
 * Round trips are checked against SampleDesign, the start Design{} and the checked-in example
 * file, using DesignDifferences to compare. Two tables drive parameterised suites: RefusedCases
 * must be refused with an exact message or a prefix, and CorrectedCases each replace one value of
 * the sample's file through a JSON pointer and expect the listed corrections with nothing else
 * changed. Further tests cover encodings, nesting limits, missing values, unknown keys and the
 * heating season block.
 */
#include "app/designfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "support/designcheck.h"

namespace vireloft::app {
namespace {

using nlohmann::json;

// Corrections become their display strings, so whole lists compare with EXPECT_EQ and failures
// print readable text.
std::vector<std::string> correctionTexts(const DesignReading& reading) {
  std::vector<std::string> texts;
  for (const design::Correction& c : reading.corrections) texts.push_back(CorrectionText(c));
  return texts;
}

// The sample design's file with one value replaced.
std::string sampleWith(const std::string& pointer, const json& value) {
  // Starts from the writer's own output for the sample, so each case differs from a valid file in
  // one place; a pointer ending in "/-" appends to the array it names.
  json file = json::parse(WriteDesign(SampleDesign()));
  file[json::json_pointer(pointer)] = value;
  return file.dump(2);
}

TEST(DesignFileTest, ASampleWithEveryKindOfFieldSetRoundTripsExactly) {
  const Design sample = SampleDesign();
  // Every kind of field must differ from Design{} in the sample, so a round trip proves each kind
  // is both written and read.
  ASSERT_TRUE(KindsLeftAsIn(sample, Design{}).empty())
      << "the sample leaves a field at its start value everywhere, so a writer that forgot it "
         "would pass: "
      << testing::PrintToString(KindsLeftAsIn(sample, Design{}));

  const DesignReading reading = ReadDesign(WriteDesign(sample));
  ASSERT_TRUE(reading.design) << reading.error;
  EXPECT_EQ(reading.error, "");
  EXPECT_TRUE(reading.corrections.empty()) << testing::PrintToString(correctionTexts(reading));
  // An empty difference list means every compared field came back as written.
  EXPECT_EQ(DesignDifferences(*reading.design, sample), std::vector<std::string>{});
}

TEST(DesignFileTest, TheStartDesignRoundTripsAndAFileWithoutToolsOpensTheStart) {
  const DesignReading written = ReadDesign(WriteDesign(Design{}));
  ASSERT_TRUE(written.design) << written.error;
  EXPECT_TRUE(written.corrections.empty());
  EXPECT_EQ(DesignDifferences(*written.design, Design{}), std::vector<std::string>{});

  // Only the two header keys: every tool left out takes its start value, with no corrections.
  const DesignReading bare = ReadDesign(R"({"format": "vireloft-design", "version": 1})");
  ASSERT_TRUE(bare.design) << bare.error;
  EXPECT_TRUE(bare.corrections.empty());
  EXPECT_EQ(DesignDifferences(*bare.design, Design{}), std::vector<std::string>{});
}

TEST(DesignFileTest, TheExampleFileIsTheSampleAsWrittenAndOpensWithoutCorrections) {
  const std::string example = SourceFile("docs/example.vireloft");
  ASSERT_FALSE(example.empty()) << "docs/example.vireloft is missing";
  // Compared byte for byte, so any change to the writer's layout or to SampleDesign must be
  // matched in the example file.
  EXPECT_EQ(example, WriteDesign(SampleDesign()))
      << "docs/example.vireloft is no longer what the program writes for SampleDesign()";
  const DesignReading reading = ReadDesign(example);
  ASSERT_TRUE(reading.design) << reading.error;
  EXPECT_TRUE(reading.corrections.empty()) << testing::PrintToString(correctionTexts(reading));
  EXPECT_EQ(DesignDifferences(*reading.design, SampleDesign()), std::vector<std::string>{});
}

TEST(DesignFileTest, AFileWrittenBeforeLinksExistedOpensAsBeforeWithoutLinks) {
  // The example as it was written before designs had links: the same house.
  const DesignReading reading = ReadDesign(SourceFile("tests/app/data/before-links.vireloft"));
  ASSERT_TRUE(reading.design) << reading.error;
  EXPECT_TRUE(reading.corrections.empty()) << testing::PrintToString(correctionTexts(reading));
  EXPECT_TRUE(reading.design->links.rooms.empty());
  EXPECT_EQ(reading.design->links.tankVolumeAdded, 0.0);
  Design expected = SampleDesign();
  expected.links = {};
  expected.baseboard.system.zones[0].rooms[0].designLoad = 9500;  // typed then, linked now
  // Nor had the circuit its temperatures, mixing valves and valve settings then.
  expected.circuit.showTemperatures = false;
  for (auto& emitter : expected.circuit.emitters) {
    // The mixing fields fall back to a default-made BranchEmitter's values, which is what the
    // reader gives when they are absent.
    emitter.mixedSupply = vireloft::circuit::BranchEmitter{}.mixedSupply;
    emitter.mixedSupplyTemperature = vireloft::circuit::BranchEmitter{}.mixedSupplyTemperature;
  }
  expected.circuit.valveResistances = {};
  EXPECT_EQ(DesignDifferences(*reading.design, expected), std::vector<std::string>{});
}

TEST(DesignFileTest, TheLinksAreWrittenAfterTheToolsByRoomKeyAndEmitter) {
  const json file = json::parse(WriteDesign(SampleDesign()));
  // Each link is keyed by the room's key as the file stores it and names either a baseboard zone
  // and position or a circuit branch.
  EXPECT_EQ(file["links"], json::parse(R"({"rooms": [
      {"room": "Room  2   ", "baseboardZone": 1, "baseboardPosition": 1},
      {"room": "Room  4   ", "circuitBranch": 2}], "tankVolumeAdded": 0.75})"));
  // With no links the block is still written, as an empty list and a zero volume.
  EXPECT_EQ(json::parse(WriteDesign(Design{}))["links"],
            json::parse(R"({"rooms": [], "tankVolumeAdded": 0})"));
}

TEST(DesignFileTest, TheFileStartsWithItsFormatAndKeepsNamesAsUtf8) {
  Design design;
  // The name holds characters outside ASCII.
  design.roomLoad.Rooms[0].Name = "Küche – Süd";
  const std::string text = WriteDesign(design);
  // rfind from position 0 can only match at 0, so this checks that the text begins with format and
  // then version, indented by two spaces.
  EXPECT_EQ(text.rfind("{\n  \"format\": \"vireloft-design\",\n  \"version\": 1,\n", 0), 0u)
      << text.substr(0, 80);
  // Such names are written as raw UTF-8, not as escape sequences, and read back unchanged.
  EXPECT_NE(text.find("\"Name\": \"Küche – Süd\""), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
  const DesignReading reading = ReadDesign(text);
  ASSERT_TRUE(reading.design) << reading.error;
  EXPECT_EQ(reading.design->roomLoad.Rooms[0].Name, "Küche – Süd");
}

TEST(DesignFileTest, AByteOrderMarkAndWindowsLineEndsAreAccepted) {
  std::string text = WriteDesign(SampleDesign());
  // Each LF becomes CR LF; the next search starts at at + 2, just past the pair, so no LF is
  // replaced twice: an LF at 10 becomes CR at 10 and LF at 11, and the search resumes at 12.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.replace(at, 1, "\r\n");
  // The UTF-8 byte order mark goes before the text.
  const DesignReading reading = ReadDesign("\xEF\xBB\xBF" + text);
  ASSERT_TRUE(reading.design) << reading.error;
  EXPECT_TRUE(reading.corrections.empty());
  EXPECT_EQ(DesignDifferences(*reading.design, SampleDesign()), std::vector<std::string>{});
}

TEST(DesignFileTest, ANameThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  Design design;
  // A 0xFF byte is never valid UTF-8; the written name carries U+FFFD in its place and reads back
  // that way.
  design.baseboard.system.zones[0].rooms[0].roomName = "Den \xff";
  const DesignReading reading = ReadDesign(WriteDesign(design));
  ASSERT_TRUE(reading.design) << reading.error;
  EXPECT_EQ(reading.design->baseboard.system.zones[0].rooms[0].roomName, "Den \uFFFD");
}

struct RefusedCase {
  const char* name;
  // A function, so the megabyte texts and the sample are built only when the case runs.
  std::function<std::string()> text;
  std::string error;  // the message, or its start when it ends with "..."
};

// Lets googletest print a failing case by its name instead of its bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// A minimal valid envelope; rest, which starts with a comma, goes before the closing brace.
std::string header(const std::string& rest) {
  return R"({"format": "vireloft-design", "version": 1)" + rest + "}";
}

const std::string NotADesign = "This file is not a Vireloft design: ";

// Size wins over nesting: ten million brackets give the 1 MB message, while 500000 brackets, under
// 1 MB, give the nesting one.
const RefusedCase RefusedCases[] = {
    {"Empty", [] { return std::string(); },
     NotADesign + "it is not JSON text (it ends too early)."},
    {"Truncated",
     [] {
       const std::string full = WriteDesign(SampleDesign());
       // Half the writer's text ends inside the JSON, which the reader reports as ending too
       // early, like the empty text.
       return full.substr(0, full.size() / 2);
     },
     NotADesign + "it is not JSON text (it ends too early)."},
    {"NotJson", [] { return std::string("Living room 70 F\n"); },
     NotADesign + "it is not JSON text (syntax error at line 1, column 1)."},
    {"SyntaxErrorOnALaterLine",
     [] { return std::string("{\n  \"format\": \"vireloft-design\",\n  x\n}"); },
     NotADesign + "it is not JSON text (syntax error at line 3, column 3)."},
    {"NaNLiteral", [] { return header(R"(, "fluids": {"temperature": NaN})"); },
     NotADesign + "it is not JSON text (syntax error at line 1, column ..."},
    {"InfinityLiteral", [] { return header(R"(, "fluids": {"temperature": -Infinity})"); },
     NotADesign + "it is not JSON text (syntax error at line 1, column ..."},
    {"NumberBeyondDoubleRange", [] { return header(R"(, "fluids": {"temperature": 1e999})"); },
     NotADesign + "it holds a number too large to be read."},
    {"NotAnObject", [] { return std::string("[1, 2, 3]"); },
     NotADesign + "it does not start with \"format\": \"vireloft-design\"."},
    {"NoFormat", [] { return std::string(R"({"version": 1})"); },
     NotADesign + "it has no \"format\": \"vireloft-design\"."},
    {"WrongFormat", [] { return std::string(R"({"format": "tank-sizer", "version": 1})"); },
     NotADesign + "its format is \"tank-sizer\", not \"vireloft-design\"."},
    {"NoVersion", [] { return std::string(R"({"format": "vireloft-design"})"); },
     NotADesign + "it has no version number."},
    {"VersionAsText",
     [] { return std::string(R"({"format": "vireloft-design", "version": "1"})"); },
     NotADesign + "it has no version number."},
    {"VersionZero", [] { return std::string(R"({"format": "vireloft-design", "version": 0})"); },
     NotADesign + "there is no version 0."},
    {"VersionFraction",
     [] { return std::string(R"({"format": "vireloft-design", "version": 1.5})"); },
     NotADesign + "there is no version 1.5."},
    {"NewerVersion", [] { return std::string(R"({"format": "vireloft-design", "version": 2})"); },
     "This design was saved by a newer version of Vireloft (design file version 2); this version "
     "opens version 1 files."},
    {"TextWhereANumberBelongs", [] { return sampleWith("/roomLoad/Rooms/1/WallArea", "240"); },
     NotADesign + "\"roomLoad.Rooms[1].WallArea\" should be a number, not a text."},
    {"NumberWhereAListBelongs", [] { return sampleWith("/baseboard/zones", 2); },
     NotADesign + "\"baseboard.zones\" should be a list, not a number."},
    {"ListWhereAToolBelongs", [] { return sampleWith("/circuit", json::array()); },
     NotADesign + "\"circuit\" should be an object, not a list."},
    {"NumberWhereAnOptionBelongs", [] { return sampleWith("/circuit/bypassOn", 1); },
     NotADesign + "\"circuit.bypassOn\" should be true or false, not a number."},
    {"NullWhereANameBelongs",
     [] { return sampleWith("/baseboard/zones/1/rooms/0/roomName", nullptr); },
     NotADesign + "\"baseboard.zones[1].rooms[0].roomName\" should be a text, not null."},
    {"BytesThatAreNotUtf8",
     [] { return header(std::string(R"(, "roomLoad": {"Rooms": [{"Name": "Den )") + "\xff\"}]}"); },
     NotADesign + "it is not JSON text (syntax error at line 1, column ..."},
    {"TextInAList", [] { return sampleWith("/expansion/tube/2", "4"); },
     NotADesign + "\"expansion.tube[2]\" should be a number, not a text."},
    {"LargerThanAMegabyte",
     [] { return header(", \"notes\": \"" + std::string(1 << 20, 'x') + "\""); },
     NotADesign + "it is larger than 1 MB, and a design takes a few kilobytes."},
    {"TenMegabytesOfNesting", [] { return std::string(10'000'000, '['); },
     NotADesign + "it is larger than 1 MB, and a design takes a few kilobytes."},
    {"DeepNestingWithinTheSizeLimit",
     [] { return header(", \"fluids\": " + std::string(500'000, '[')); },
     NotADesign + "its values are nested more than 32 deep."},
    {"NestingOneLevelTooDeep",
     [] { return header(", \"notes\": " + std::string(32, '[') + std::string(32, ']')); },
     NotADesign + "its values are nested more than 32 deep."},
};

class RefusedFileTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFileTest, IsRefusedWithItsReasonAndGivesNothing) {
  const RefusedCase& c = GetParam();
  const DesignReading reading = ReadDesign(c.text());
  // A refused file yields neither a design nor any corrections.
  EXPECT_FALSE(reading.design.has_value());
  EXPECT_TRUE(reading.corrections.empty());
  const std::string& e = c.error;
  // An expected message ending in "..." is a prefix: only what comes before the dots must match
  // the start of the error, so the NaN case need not fix the column.
  if (e.size() > 3 && e.compare(e.size() - 3, 3, "...") == 0) {
    EXPECT_EQ(reading.error.substr(0, e.size() - 3), e.substr(0, e.size() - 3)) << reading.error;
  } else {
    EXPECT_EQ(reading.error, e);
  }
}

// The case names become test names, so each must be unique and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(BadFiles, RefusedFileTest, testing::ValuesIn(RefusedCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DesignFileTest, NestingUpToTheLimitAndBracketsInTextsAreAccepted) {
  // The outer object and 31 arrays make 32 levels, the deepest allowed; NestingOneLevelTooDeep's
  // 32 arrays make 33.
  const DesignReading deepest =
      ReadDesign(header(", \"notes\": " + std::string(31, '[') + std::string(31, ']')));
  EXPECT_TRUE(deepest.design) << deepest.error;

  // Brackets, a quote and braces inside a text don't count as nesting: the name is 40 brackets, an
  // escaped quote and two braces, 43 characters, and opens cut to its first 16, all brackets.
  const std::string brackets(40, '[');
  const DesignReading named =
      ReadDesign(header(R"(, "roomLoad": {"Rooms": [{"Name": ")" + brackets + R"(\"{{"}]})"));
  ASSERT_TRUE(named.design) << named.error;
  EXPECT_EQ(named.design->roomLoad.Rooms[0].Name, std::string(16, '['));
}

struct CorrectedCase {
  const char* name;
  std::string pointer;  // the value replaced in the sample's file
  json value;
  // The correction texts expected, in order.
  std::vector<std::string> corrections;
  std::function<void(Design&)> expected;  // the sample as it opens
};

void PrintTo(const CorrectedCase& c, std::ostream* out) { *out << c.name; }

// Each case sets one value of the sample's file to one a rule corrects: lists longer than the tool
// holds are cut, a name longer than 16 characters is shortened, and links that point nowhere are
// dropped.
const CorrectedCase CorrectedCases[] = {
    {"IndoorTemperatureAboveLimit",
     "/roomLoad/Rooms/0/IndoorTemp",
     95,
     {"Room Heat Load Estimator: room 1 \"Living room\", indoor temperature: 95 -> 90"},
     [](Design& d) { d.roomLoad.Rooms[0].IndoorTemp = 90; }},
    {"WindowsLargerThanTheWallWidenTheWall",
     "/roomLoad/Rooms/1/WindowArea",
     300,
     {"Room Heat Load Estimator: room 2 \"Kitchen\", wall area: 240 -> 300"},
     [](Design& d) {
       // The windows stay at 300 and the wall is widened to hold them, rather than the windows
       // being clamped.
       d.roomLoad.Rooms[1].WindowArea = 300;
       d.roomLoad.Rooms[1].WallArea = 300;
     }},
    {"UnderfloorWarmerThanTheRoom",
     "/roomLoad/Rooms/0/UnderfloorTemp",
     75,
     {"Room Heat Load Estimator: room 1 \"Living room\", underfloor temperature: 75 -> 68"},
     [](Design& d) { d.roomLoad.Rooms[0].UnderfloorTemp = 68; }},
    {"MoreRoomsThanTheListHolds",
     "/roomLoad/Rooms/-",
     json::parse(R"({"Name": "Attic"})"),
     {"Room Heat Load Estimator: rooms: 4 entries -> 3 entries"},
     [](Design&) {}},
    {"DisplayedZoneBeyondTheZones",
     "/baseboard/displayedZone",
     5,
     {"Series Baseboard Simulator: zone shown: 5 -> 2"},
     [](Design& d) { d.baseboard.system.displayedZone = 2; }},
    {"RoomNameLongerThanTyping",
     "/baseboard/zones/0/rooms/0/roomName",
     "Living room and hall",
     {"Series Baseboard Simulator: zone 1, position 1, name: \"Living room and hall\" -> "
      "\"Living room and \""},
     [](Design& d) { d.baseboard.system.zones[0].rooms[0].roomName = "Living room and "; }},
    {"FittingCountWithAFraction",
     "/baseboard/zones/0/pipingCounts/1",
     2.5,
     {"Series Baseboard Simulator: zone 1, number of 90 Deg. Elbows: 2.5 -> 2"},
     [](Design& d) { d.baseboard.system.zones[0].pipingCounts[1] = 2; }},
    {"CirculatorOutsideTheCatalogue",
     "/baseboard/zones/0/circulatorIndex",
     105,
     {"Series Baseboard Simulator: zone 1, circulator: 105 (no such entry) -> 87"},
     [](Design& d) { d.baseboard.system.zones[0].circulatorIndex = 87; }},
    {"ThresholdBeyondTheValvesRange",
     "/circuit/threshold",
     8,
     {"Hydronic Circuit Simulator: bypass threshold: 8 -> 7.3"},
     [](Design& d) { d.circuit.inputs.threshold = 7.3; }},
    {"FinishFloorRValueToTwoDecimals",
     "/circuit/branches/1/emitter/finishFloorR",
     0.123,
     {"Hydronic Circuit Simulator: branch 2, heat emitter, finish floor R-value: 0.123 -> 0.12"},
     [](Design& d) { d.circuit.emitters[1].finishFloorR = 0.12f; }},
    {"SliderBelowTheBottom",
     "/circuit/branches/0/balanceSlider",
     900,
     {"Hydronic Circuit Simulator: branch 1, balancing valve setting: 900 -> 500"},
     [](Design& d) { d.circuit.balanceSliders[0] = 500; }},
    {"ReliefSettingBelowLimit",
     "/expansion/reliefSetting",
     20,
     {"Expansion Tank Sizer: relief valve setting: 20 -> 30"},
     [](Design& d) { d.expansion.reliefSetting = 30; }},
    {"LongerTubeLineList",
     "/expansion/tubeLength",
     json::parse("[150, 60, 20, 0" +
                 [] {
                   // 1000 extra entries after the four listed make 1004, cut back to the 4 the
                   // tool holds.
                   std::string more;
                   for (int i = 0; i < 1000; ++i) more += ", 7";
                   return more;
                 }() +
                 "]"),
     {"Expansion Tank Sizer: tube lengths: 1004 entries -> 4 entries"},
     [](Design&) {}},
    {"HugeTemperature",
     "/fluids/temperature",
     1e300,
     {"Fluid Properties Calculator: temperature: 1e+300 -> 250"},
     [](Design& d) { d.fluids.temperature = 250; }},
    {"NegativeFluidIndex",
     "/fluids/fluid",
     -1,
     {"Fluid Properties Calculator: fluid: -1 (no such entry) -> 0"},
     [](Design& d) { d.fluids.fluid = 0; }},
    {"LinkToARoomTheDesignDoesNotHave",
     "/links/rooms/0/room",
     "Room  9   ",
     {"Design Summary: link of room \"Room  9   \": baseboard zone 1, position 1 -> not "
      "assigned"},
     [](Design& d) { d.links.rooms.erase(d.links.rooms.begin()); }},
    {"LinkToAPositionBeyondItsZone",
     "/links/rooms/0/baseboardPosition",
     4,
     {"Design Summary: link of room \"Living room\": baseboard zone 1, position 4 -> not "
      "assigned"},
     [](Design& d) { d.links.rooms.erase(d.links.rooms.begin()); }},
    {"LinkToABranchBeyondTheBranches",
     "/links/rooms/1/circuitBranch",
     4,
     {"Design Summary: link of room \"Basement den\": circuit branch 4 -> not assigned"},
     [](Design& d) { d.links.rooms.pop_back(); }},
    {"LinkNamingNeitherAPositionNorABranch",
     "/links/rooms/1",
     json::parse(R"({"room": "Room  4   ", "branch": 2})"),
     {"Design Summary: link of room \"Basement den\": baseboard zone 0, position 0 -> not "
      "assigned"},
     [](Design& d) { d.links.rooms.pop_back(); }},
    {"TwoRoomsOnOneBaseboard",
     "/links/rooms/1",
     json::parse(R"({"room": "Room  3   ", "baseboardZone": 1, "baseboardPosition": 1})"),
     {"Design Summary: link of room \"Kitchen\": baseboard zone 1, position 1 -> not assigned"},
     [](Design& d) { d.links.rooms.pop_back(); }},
    {"TankVolumeAddedBeyondTheField",
     "/links/tankVolumeAdded",
     5000,
     {"Design Summary: volume added by sending the piping to the tank sizer: 5000 -> 1000"},
     [](Design& d) { d.links.tankVolumeAdded = 1000; }},
};

class CorrectedFileTest : public testing::TestWithParam<CorrectedCase> {};

TEST_P(CorrectedFileTest, OpensWithTheCorrectionListedAndNothingElseChanged) {
  const CorrectedCase& c = GetParam();
  const DesignReading reading = ReadDesign(sampleWith(c.pointer, c.value));
  ASSERT_TRUE(reading.design) << reading.error;
  EXPECT_EQ(reading.error, "");
  EXPECT_EQ(correctionTexts(reading), c.corrections);
  // The case's lambda edits the sample into the design the file should open as, so any change
  // beyond the corrections shows in DesignDifferences.
  Design expected = SampleDesign();
  c.expected(expected);
  EXPECT_EQ(DesignDifferences(*reading.design, expected), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, CorrectedFileTest, testing::ValuesIn(CorrectedCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DesignFileTest, AMissingValueRunsThroughItsRuleAgainstTheValuesGiven) {
  // Valve 6 takes 3..17 psi: the start threshold, 1.42 psi, is pulled up to 3.
  const DesignReading reading = ReadDesign(header(R"(, "circuit": {"bypassIndex": 6})"));
  ASSERT_TRUE(reading.design) << reading.error;
  // A value absent from the file takes its start value and still goes through its rule, and the
  // correction says it was missing.
  EXPECT_EQ(correctionTexts(reading),
            std::vector<std::string>{"Hydronic Circuit Simulator: bypass threshold: missing "
                                     "(start value 1.42) -> 3"});
  EXPECT_EQ(reading.design->circuit.inputs.threshold, 3.0);
}

TEST(DesignFileTest, UnknownKeysAreIgnored) {
  // "notes" at the top and "colour" inside fluids are not design keys; they are skipped without a
  // correction while the known temperature is still read.
  const DesignReading reading = ReadDesign(
      header(R"(, "notes": "north wing", "fluids": {"temperature": 100, "colour": "blue"})"));
  ASSERT_TRUE(reading.design) << reading.error;
  EXPECT_TRUE(reading.corrections.empty());
  EXPECT_EQ(reading.design->fluids.temperature, 100.0f);
}

TEST(DesignFileTest, AWrongKindAfterCorrectionsRefusesTheWholeFile) {
  // The indoor temperature alone would open with a correction; one value of the wrong kind refuses
  // the whole file and drops the corrections gathered so far.
  json file = json::parse(sampleWith("/roomLoad/Rooms/0/IndoorTemp", 95));
  // A boolean where a number belongs is a wrong kind, which is refused rather than corrected.
  file["fluids"]["fluid"] = true;
  const DesignReading reading = ReadDesign(file.dump());
  EXPECT_FALSE(reading.design);
  EXPECT_TRUE(reading.corrections.empty());
  EXPECT_EQ(reading.error, NotADesign + "\"fluids.fluid\" should be a number, not true or false.");
}

}  // namespace
}  // namespace vireloft::app

namespace vireloft::app {
namespace {

TEST(DesignFileTest, HeatingSeasonSettingsAreWrittenWhenSetAndReadThroughTheirRules) {
  Design design;
  // The start design's file holds no season block at all.
  EXPECT_EQ(WriteDesign(design).find("\"season\""), std::string::npos);
  // Values set inside the limits come back unchanged and without corrections.
  design.season = {58.5f, 120.0f};
  const DesignReading again = ReadDesign(WriteDesign(design));
  ASSERT_TRUE(again.design) << again.error;
  EXPECT_TRUE(again.corrections.empty());
  EXPECT_EQ(again.design->season, design.season);

  // The design outdoor temperature of 0 °F puts the balance point at 1 .. 70 °F.
  const DesignReading beyond =
      ReadDesign(header(R"(, "season": {"balancePoint": -20, "minimumSupply": 300})"));
  ASSERT_TRUE(beyond.design) << beyond.error;
  // Both values are pulled into range, each listed as its own correction.
  EXPECT_EQ(correctionTexts(beyond),
            (std::vector<std::string>{"Heating Season: balance point: -20 -> 1",
                                      "Heating Season: minimum supply: 300 -> 250"}));
  EXPECT_EQ(beyond.design->season, (SeasonSettings{1.0f, 250.0f}));
  // With no season block the settings open at their defaults.
  const DesignReading without = ReadDesign(header(""));
  ASSERT_TRUE(without.design) << without.error;
  EXPECT_EQ(without.design->season, SeasonSettings{});
}

}  // namespace
}  // namespace vireloft::app
