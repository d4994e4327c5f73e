/*
 * Checks how ParseCommandLine turns an argument list into an action, the design file or files, a
 * result format, an output path and an error text, using tables of cases run through a few shared
 * test bodies. It also checks the version and usage texts. It then checks DisplayAvailable,
 * DisplayProblem and AvailablePlatforms under a fixture that clears the display-related
 * environment before each test and restores it afterwards, so each test sets only the variables it
 * means to.
 */
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "app/platforms.h"

namespace vireloft::app {
namespace {

using Action = CommandLine::Action;

// One interactive line: designFile defaults to empty, so help, version and refused cases expect no
// design file.
struct LineCase {
  std::vector<std::string> arguments;
  Action action;
  std::string designFile = {};
};

class ParseCommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLineTest, PicksTheActionAndTheDesignFile) {
  const CommandLine line = ParseCommandLine(GetParam().arguments);
  EXPECT_EQ(line.action, GetParam().action);
  EXPECT_EQ(line.designFile, GetParam().designFile);
  // A line carries an error text exactly when it is refused; every other action leaves the error
  // empty.
  EXPECT_EQ(line.error.empty(), line.action != Action::Refuse);
}

// Qt options such as -platform take the next word as their value, so "offscreen" is never read as
// a design file; "--" ends the options, letting a name start with '-'; help wins even after a
// file; two files are refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCommandLineTest,
    ::testing::Values(
        LineCase{{"vireloft"}, Action::Start}, LineCase{{"vireloft", "--help"}, Action::PrintHelp},
        LineCase{{"vireloft", "-h"}, Action::PrintHelp},
        LineCase{{"vireloft", "--version"}, Action::PrintVersion},
        LineCase{{"vireloft", "-platform", "offscreen", "--version"}, Action::PrintVersion},
        LineCase{{"vireloft", "-style", "fusion"}, Action::Start},
        LineCase{{"vireloft", "house.vireloft"}, Action::Start, "house.vireloft"},
        LineCase{{"vireloft", "-platform", "offscreen", "/tmp/a b.vireloft"},
                 Action::Start,
                 "/tmp/a b.vireloft"},
        LineCase{{"vireloft", "--platform", "offscreen", "house"}, Action::Start, "house"},
        LineCase{{"vireloft", "-reverse", "house.vireloft", "-style=fusion"},
                 Action::Start,
                 "house.vireloft"},
        LineCase{{"vireloft", "--", "-odd-name.vireloft"}, Action::Start, "-odd-name.vireloft"},
        LineCase{{"vireloft", "house.vireloft", "--help"}, Action::PrintHelp},
        LineCase{{"vireloft", "a.vireloft", "b.vireloft"}, Action::Refuse}));

// Qt's own options are Qt's, with their values; every other option is refused.
INSTANTIATE_TEST_SUITE_P(
    QtOptions, ParseCommandLineTest,
    ::testing::Values(LineCase{{"vireloft", "-widgetcount", "-nograb", "-stylesheet", "a.qss",
                                "house"},
                               Action::Start,
                               "house"},
                      LineCase{{"vireloft", "-qmljsdebugger=port:1234", "-session", "s1", "house"},
                               Action::Start,
                               "house"},
                      LineCase{{"vireloft", "--frobnicate"}, Action::Refuse},
                      LineCase{{"vireloft", "-x", "house.vireloft"}, Action::Refuse},
                      LineCase{{"vireloft", "-qmljsdebugger"}, Action::Refuse},
                      LineCase{{"vireloft", "--bogus", "--help"}, Action::PrintHelp}));

// One batch line: with no --format the format is "text", and with no --output the output stays
// empty.
struct BatchCase {
  std::vector<std::string> arguments;
  Action action;
  std::vector<std::string> files;
  std::string format = "text";
  std::string output = {};
};

class ParseBatchLineTest : public ::testing::TestWithParam<BatchCase> {};

// A failing action check prints the parser's error text, so a wrong refusal shows its reason.
TEST_P(ParseBatchLineTest, PicksTheFilesTheFormatAndTheOutput) {
  const CommandLine line = ParseCommandLine(GetParam().arguments);
  EXPECT_EQ(line.action, GetParam().action) << line.error;
  EXPECT_EQ(line.designFiles, GetParam().files);
  EXPECT_EQ(line.format, GetParam().format);
  EXPECT_EQ(line.output, GetParam().output);
  // Batch lines put their files in designFiles and leave the single designFile empty.
  EXPECT_EQ(line.designFile, "");
}

// Files are gathered in order from both sides of --results or --report; --format and --output take
// a separate word or "=value", -o stands for --output, and "--" lets a file begin with '-'.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseBatchLineTest,
    ::testing::Values(
        BatchCase{{"vireloft", "--results", "a.vireloft"}, Action::Results, {"a.vireloft"}},
        BatchCase{{"vireloft", "a", "--results", "b", "--format", "csv"},
                  Action::Results,
                  {"a", "b"},
                  "csv"},
        BatchCase{{"vireloft", "--format=json", "--results", "a", "--output=out.json"},
                  Action::Results,
                  {"a"},
                  "json",
                  "out.json"},
        BatchCase{{"vireloft", "--results", "-o", "r.txt", "--", "-a.vireloft"},
                  Action::Results,
                  {"-a.vireloft"},
                  "text",
                  "r.txt"},
        BatchCase{
            {"vireloft", "-platform", "xcb", "--report", "a", "b"}, Action::Report, {"a", "b"}},
        BatchCase{{"vireloft", "--report", "a", "--output", "a report.pdf"},
                  Action::Report,
                  {"a"},
                  "text",
                  "a report.pdf"}));

// A refused line with the exact message it must carry, "vireloft: " included.
struct RefusedCase {
  std::vector<std::string> arguments;
  std::string error;
};

class RefusedLineTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLineTest, SaysWhatIsWrong) {
  const CommandLine line = ParseCommandLine(GetParam().arguments);
  EXPECT_EQ(line.action, Action::Refuse);
  EXPECT_EQ(line.error, GetParam().error);
}

// An empty "--output=" counts as a missing value; --format and --output need a batch action; a
// report takes no format, and a single output path is refused for several reports.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedLineTest,
    ::testing::Values(
        RefusedCase{{"vireloft", "--frobnicate", "house"}, "vireloft: unknown option --frobnicate"},
        RefusedCase{{"vireloft", "--results"},
                    "vireloft: --results needs at least one design file"},
        RefusedCase{{"vireloft", "--report"}, "vireloft: --report needs at least one design file"},
        RefusedCase{{"vireloft", "--results", "a", "--format", "xml"},
                    "vireloft: unknown format \"xml\": text, json or csv"},
        RefusedCase{{"vireloft", "--results", "a", "--format"}, "vireloft: --format needs a value"},
        RefusedCase{{"vireloft", "--results", "a", "--output="},
                    "vireloft: --output needs a value"},
        RefusedCase{{"vireloft", "--results", "--report", "a"},
                    "vireloft: --results and --report do not go together"},
        RefusedCase{{"vireloft", "--results=yes", "a"}, "vireloft: --results takes no value"},
        RefusedCase{{"vireloft", "--format", "csv", "a"},
                    "vireloft: --format goes with --results or --report"},
        RefusedCase{{"vireloft", "-o", "x.pdf", "a"},
                    "vireloft: --output goes with --results or --report"},
        RefusedCase{{"vireloft", "--report", "a", "--format", "csv"},
                    "vireloft: --format goes with --results: a report is a PDF file"},
        RefusedCase{{"vireloft", "--report", "a", "b", "-o", "x.pdf"},
                    "vireloft: --output names one report: give one design file with it, or "
                    "leave it out and each report goes beside its design file"}));

// The message gives the number of files found, here 2.
TEST(CommandLineTest, TwoDesignFilesAreOneTooMany) {
  EXPECT_EQ(ParseCommandLine({"vireloft", "a.vireloft", "b.vireloft"}).error,
            "vireloft: one design file at a time, not 2 (see vireloft --help)");
}

TEST(CommandLineTextsTest, VersionAndUsage) {
  EXPECT_EQ(VersionText(), "Vireloft 1.02");
  EXPECT_NE(UsageText().find("--version"), std::string::npos);
  EXPECT_NE(UsageText().find("--help"), std::string::npos);
  // rfind with start 0 matches only at position 0, so this checks that the usage text begins with
  // this line.
  EXPECT_EQ(UsageText().rfind("Usage: vireloft [options] [design.vireloft]\n", 0), 0u);
  // Each listed option, format name and the exit-status section must appear somewhere in the
  // usage; a failure names the missing text.
  for (const char* option : {"--results", "--format FORMAT", "--report", "--output FILE", "text",
                             "json", "csv", "Exit status"})
    EXPECT_NE(UsageText().find(option), std::string::npos) << option;
}

// The environment decides where Qt will look for its display.
class DisplayAvailableTest : public ::testing::Test {
 protected:
  // Records each variable's value, or that it was unset, before removing it, so every test starts
  // with no platform and no display named.
  void SetUp() override {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      unsetenv(name);
    }
  }
  // Undoes every setenv and unsetenv made by the test: variables that were set get their old
  // values back, and the rest are unset again.
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  // Each variable's name with its earlier value; nullopt marks one that was not set at all.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DisplayAvailableTest, NoDisplayAtAllIsRefused) {
  EXPECT_FALSE(DisplayAvailable({"vireloft"}));
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // Naming the X11 platform in the environment does not help when no DISPLAY is set.
  EXPECT_FALSE(DisplayAvailable({"vireloft"}));
}

TEST_F(DisplayAvailableTest, AnXDisplayThatRefusesTheConnectionIsRefused) {
  // A set DISPLAY is not enough by itself; the check tries to connect and fails.
  setenv("DISPLAY", ":97", 1);  // no server listens there
  EXPECT_FALSE(DisplayAvailable({"vireloft"}));
}

TEST_F(DisplayAvailableTest, AnExplicitPlatformOrAWaylandDisplayIsTrusted) {
  // A non-X platform given as an argument, or set in QT_QPA_PLATFORM, needs no display; a set
  // WAYLAND_DISPLAY is accepted without trying to connect.
  EXPECT_TRUE(DisplayAvailable({"vireloft", "-platform", "offscreen"}));
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EXPECT_TRUE(DisplayAvailable({"vireloft"}));
  unsetenv("QT_QPA_PLATFORM");
  setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  EXPECT_TRUE(DisplayAvailable({"vireloft"}));
}

TEST_F(DisplayAvailableTest, ANamedX11PlatformNeedsADisplayToo) {
  // Both the single- and double-dash forms are read, and options after a colon still name xcb.
  EXPECT_EQ(DisplayProblem({"vireloft", "-platform", "xcb"}), NoDisplayText);
  EXPECT_EQ(DisplayProblem({"vireloft", "--platform", "xcb:nograb"}), NoDisplayText);
  setenv("DISPLAY", ":97", 1);  // no server listens there
  EXPECT_EQ(DisplayProblem({"vireloft", "-platform", "xcb"}), NoDisplayText);
  // A -display argument naming a display where no server listens fails in the same way.
  EXPECT_EQ(DisplayProblem({"vireloft", "-platform", "xcb", "-display", ":98"}), NoDisplayText);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  EXPECT_EQ(DisplayProblem({"vireloft"}), NoDisplayText);
  // The argument wins over the environment, and a list falls back to its next platform.
  EXPECT_EQ(DisplayProblem({"vireloft", "-platform", "offscreen"}), "");
  EXPECT_EQ(DisplayProblem({"vireloft", "-platform", "xcb;offscreen"}), "");
}

TEST_F(DisplayAvailableTest, APlatformThatDoesNotExistIsNamedWithThoseThatDo) {
  // The platforms must include these three and be in sorted order, since the message lists them in
  // that order.
  const std::vector<std::string> platforms = AvailablePlatforms({"vireloft"});
  for (const char* known : {"offscreen", "minimal", "xcb"})
    EXPECT_NE(std::find(platforms.begin(), platforms.end(), known), platforms.end()) << known;
  EXPECT_TRUE(std::is_sorted(platforms.begin(), platforms.end()));
  std::string list;
  // Joins the names with ", " exactly as the expected message does.
  for (const std::string& name : platforms) list += (list.empty() ? "" : ", ") + name;
  EXPECT_EQ(DisplayProblem({"vireloft", "-platform", "nosuch"}),
            "vireloft: there is no platform \"nosuch\"; the platforms are: " + list);
  // A semicolon list with no known platform is quoted whole, just as it was given.
  setenv("QT_QPA_PLATFORM", "NoSuch;Other", 1);
  EXPECT_EQ(DisplayProblem({"vireloft"}),
            "vireloft: there is no platform \"NoSuch;Other\"; the platforms are: " + list);
  // The problem found here also makes DisplayAvailable false.
  EXPECT_FALSE(DisplayAvailable({"vireloft"}));
}

}  // namespace
}  // namespace vireloft::app
