/*
 * Exercises the design reader, which turns parsed JSON values into clamped numbers, cut names,
 * bounded lists and choices, and records each change it makes as a Correction. The fixture shares
 * one corrections vector between a Reader labelled "Tool" and the lines() helper. Each test reads
 * values through root and then compares the full ordered list of correction texts. Reads that keep
 * a value add nothing. A value changed by a rule, by rounding, by cutting or by standing in for a
 * missing entry adds one line. A value of the wrong kind throws FormatError naming its JSON path,
 * and the number helpers are checked for how values are written to files and to correction text.
 */
#include "design/designreader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace vireloft::design {
namespace {

// Each test gets a fresh fixture, so corrections starts empty and holds only the reads made in
// that test.
struct ReaderTest : testing::Test {
  std::vector<Correction> corrections;
  // The reader appends into corrections, which is declared first so it exists before the reader is
  // built.
  Reader reader{"Tool", corrections};

  // Each value covers an edge case: 2.5 needs rounding to a whole, 1e300 is far beyond any limit,
  // the name holds a multi-byte ü, the list is longer than the tests allow, and text is a number
  // written as a string.
  Json file =
      Json::parse(R"({"value": 0.1, "half": 2.5, "big": 1e300, "name": "Küchenzeile und Essplatz",
                              "list": [1, 2, 3, 4, 5], "flag": true, "text": "70"})");
  // The root has an empty path, so its children report bare keys such as "text" and nested paths
  // join with dots.
  Value root{&file, ""};

  // Renders every correction in order, so tests compare exact messages prefixed with the reader's
  // label.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const Correction& c : corrections) out.push_back(CorrectionText(c));
    return out;
  }
};

TEST_F(ReaderTest, AValueWithinItsRuleIsKeptAtTheRecordsPrecision) {
  // 0.1 lies inside 0..1, so the single keeps float 0.1 and the real keeps double 0.1 with no
  // correction. The start value 5 is unused because the key exists.
  EXPECT_EQ(reader.single(root["value"], 5, fields::clampRule(0, 1), "a"), 0.1f);
  EXPECT_EQ(reader.real(root["value"], 5, fields::clampRule(0, 1), "b"), 0.1);
  EXPECT_TRUE(corrections.empty());
}

TEST_F(ReaderTest, WhatTheRuleOrTheRoundingChangesIsReported) {
  // 2.5 becomes 2 for a whole and is reported because rounding changed it; 1e300 ends at the upper
  // limit 10.
  EXPECT_EQ(reader.whole(root["half"], 0, fields::clampRule(0, 10), "count"), 2);
  EXPECT_EQ(reader.whole(root["big"], 0, fields::clampRule(0, 10), "count"), 10);
  EXPECT_EQ(reader.single(root["value"], 0, fields::clampRule(0.5, 1), "share"), 0.5f);
  // Messages show the value as read, written in exponent form for 1e300.
  EXPECT_EQ(lines(), (std::vector<std::string>{"Tool: count: 2.5 -> 2", "Tool: count: 1e+300 -> 10",
                                               "Tool: share: 0.1 -> 0.5"}));
}

TEST_F(ReaderTest, AMissingValueRunsItsStartValueThroughTheRule) {
  // A missing key takes the start value and still passes it through the rule: 3 is clamped to 1
  // and reported, while 0.5 fits and adds nothing.
  EXPECT_EQ(reader.real(root["absent"], 3, fields::clampRule(0, 1), "x"), 1.0);
  EXPECT_EQ(reader.real(root["absent"], 0.5, fields::clampRule(0, 1), "y"), 0.5);
  EXPECT_EQ(lines(), std::vector<std::string>{"Tool: x: missing (start value 3) -> 1"});
}

TEST_F(ReaderTest, NamesAreCutByCharactersNotBytes) {
  // A 16-character cut keeps "Küchenzeile und " with its trailing space; a 16-byte cut would end
  // one character earlier because ü takes two bytes in UTF-8.
  EXPECT_EQ(reader.name(root["name"], "", 16, "name"), "Küchenzeile und ");
  // A short name is kept as is, and a missing name falls back to its start value with no
  // correction.
  EXPECT_EQ(reader.name(root["text"], "", 16, "short"), "70");
  EXPECT_EQ(reader.name(root["absent"], "start", 16, "missing"), "start");
  EXPECT_EQ(lines(), std::vector<std::string>{
                         "Tool: name: \"Küchenzeile und Essplatz\" -> \"Küchenzeile und \""});
}

TEST_F(ReaderTest, AVeryLongNameIsQuotedByItsStart) {
  // A value outside the parsed file, given its own path "n", holding 1000 ASCII characters.
  const Json longName = std::string(1000, 'a');
  EXPECT_EQ(reader.name(Value(&longName, "n"), "", 16, "name"), std::string(16, 'a'));
  // Appended piece by piece: GCC 12 at -O3 sees a false bounds overflow in a chain of "+".
  std::string expected = "Tool: name: \"";
  // The message quotes only the first 40 characters, followed by ... and the full character count,
  // then the 16-character result.
  expected.append(40, 'a').append("...\" (1000 characters) -> \"").append(16, 'a').append("\"");
  EXPECT_EQ(lines(), std::vector<std::string>{expected});
}

TEST_F(ReaderTest, ListsLoseWhatTheProgramCannotHoldAndChoicesTakeTheirStart) {
  // Five entries are cut to the first three with one correction, and each entry's path adds its
  // index in brackets.
  const auto entries = reader.list(root["list"], 3, "list");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2].path(), "list[2]");
  // Entry 2 holds 3, beyond the upper bound 2, so the start 0 is returned instead of a clamp and
  // reported as no such entry; entry 1 holds 2 and is kept silently.
  EXPECT_EQ(reader.choice(entries[2], 0, 0, 2, "pick"), 0);
  EXPECT_EQ(reader.choice(entries[1], 0, 0, 2, "pick"), 2);
  // A missing list gives an empty result without a correction.
  EXPECT_TRUE(reader.list(root["absent"], 3, "none").empty());
  EXPECT_EQ(lines(), (std::vector<std::string>{"Tool: list: 5 entries -> 3 entries",
                                               "Tool: pick: 3 (no such entry) -> 0"}));
}

TEST_F(ReaderTest, AValueOfTheWrongKindNamesItsPlace) {
  // Runs a read and returns the FormatError text, or "no error" if nothing throws.
  const auto message = [this](const std::function<void()>& read) {
    try {
      read();
    } catch (const FormatError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  // A number stored as text is not converted: "70" throws instead of being read as 70.
  EXPECT_EQ(message([&] { reader.real(root["text"], 0, {}, ""); }),
            "\"text\" should be a number, not a text");
  EXPECT_EQ(message([&] { reader.option(root["value"], false); }),
            "\"value\" should be true or false, not a number");
  EXPECT_EQ(message([&] { reader.name(root["flag"], "", 16, ""); }),
            "\"flag\" should be a text, not true or false");
  EXPECT_EQ(message([&] { reader.list(root["name"], 3, ""); }),
            "\"name\" should be a list, not a text");
  // Indexing a list by key throws at the index itself, before any read.
  EXPECT_EQ(message([&] { (void)root["list"]["x"]; }), "\"list\" should be an object, not a list");
  // Indexing under a missing key does not throw, and the path still grows to absent.deeper, so a
  // later read can name the full place.
  EXPECT_EQ(message([&] { (void)root["absent"]["deeper"]; }), "no error");
  EXPECT_EQ(root["absent"]["deeper"].path(), "absent.deeper");
}

// number() builds the JSON value that is written out. Integral values dump without a decimal
// point, and floats dump by their shortest float text, so 0.2f gives 0.2 and not the digits of its
// double widening.
TEST(DesignNumberTest, WholeValuesAreWrittenAsIntegersAndSinglesByTheirShortestText) {
  EXPECT_EQ(number(70.0f).dump(), "70");
  EXPECT_EQ(number(0.2f).dump(), "0.2");
  EXPECT_EQ(number(2.2f).dump(), "2.2");
  EXPECT_EQ(number(1.42).dump(), "1.42");
  EXPECT_EQ(number(-5.0).dump(), "-5");
  EXPECT_EQ(number(3100.5f).dump(), "3100.5");
  // A large whole value still uses exponent notation.
  EXPECT_EQ(number(1e20).dump(), "1e+20");
}

// numberText formats values for correction messages: plain decimals for ordinary sizes and
// exponents for extremes in either direction.
TEST(DesignNumberTest, CorrectionsShowPlainDecimalsAndExponentsForExtremes) {
  EXPECT_EQ(numberText(0), "0");
  EXPECT_EQ(numberText(0.12), "0.12");
  EXPECT_EQ(numberText(-60), "-60");
  EXPECT_EQ(numberText(250000), "250000");
  EXPECT_EQ(numberText(1e300), "1e+300");
  EXPECT_EQ(numberText(-1e-30), "-1e-30");
}

}  // namespace
}  // namespace vireloft::design
