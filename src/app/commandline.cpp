/*
 * Turns the program's arguments into a CommandLine and holds the usage, version and no-display
 * texts. ParseCommandLine reads the arguments one at a time. Design files go to a list, known
 * options set fields, and Qt's own options are stepped over together with any value they take.
 * After the loop it checks the combination against the chosen action and keeps only the first
 * usage error. Then it returns either a Refuse line carrying that error, or the parsed line with
 * its files placed in designFile or designFiles.
 */
#include "app/commandline.h"

#include "app/platforms.h"
#include "text/version.h"

namespace vireloft::app {

const char* const NoDisplayText =
    "vireloft: cannot open a display: set DISPLAY, or QT_QPA_PLATFORM=offscreen";

// VIRELOFT_VERSION must expand to a string literal, since it is joined to "Vireloft " at compile
// time.
std::string VersionText() { return "Vireloft " VIRELOFT_VERSION; }

std::string UsageText() {
  return "Usage: vireloft [options] [design.vireloft]\n"
         "       vireloft --results [--format FORMAT] [--output FILE] design.vireloft...\n"
         "       vireloft --report [--output FILE] design.vireloft...\n"
         "\n"
         "Vireloft designs hot-water heating systems: room heat loss, series baseboard zones,\n"
         "parallel branch circuits with their circulator, expansion tanks and fluid properties.\n"
         "\n"
         "Arguments:\n"
         "  design.vireloft    A design file to open in the tools at the start (FILE, Save As).\n"
         "\n"
         "Options:\n"
         "  --results          Print every tool's inputs and results for each design file, as\n"
         "                     the tool windows show them, with their units. No window opens.\n"
         "  --format FORMAT    How --results prints them: text (the default: tool by tool, to\n"
         "                     read), json (one JSON document) or csv (lines of tool, item,\n"
         "                     value and unit for a spreadsheet; with several design files a\n"
         "                     first column names the file).\n"
         "  --report           Write the design report of each design file as a PDF file, the\n"
         "                     report the FILE menu's \"Export Report as PDF\" writes. No window\n"
         "                     opens.\n"
         "  -o, --output FILE  Write the results to FILE instead of printing them, or the\n"
         "                     report of the one design file given to FILE. Without it each\n"
         "                     report goes beside its design file, named like it, with \".pdf\".\n"
         "  -h, --help         Print this text and end.\n"
         "  -v, --version      Print the program's version and end.\n"
         "\n"
         "A design file that cannot be read or is not a design is named on the error output with\n"
         "the reason, and the other files are still calculated. Corrections made while reading\n"
         "a design (a value beyond its limits, as if it had been typed) are listed there too.\n"
         "\n"
         "Exit status: 0 when all went well; 1 for a usage error, or when the windows cannot\n"
         "open for want of a display; 2 when a design file could not be read or a file could\n"
         "not be written.\n"
         "\n"
         "Qt's own options (-platform, -style, ...) are accepted as well.\n";
}

namespace {

// Qt's options that take the next argument as their value ("-platform offscreen"), or the same
// after "=" ("-style=fusion").
constexpr const char* QtOptionsWithValue[] = {"-platform",        "-platformpluginpath",
                                              "-platformtheme",   "-plugin",
                                              "-qwindowgeometry", "-geometry",
                                              "-qwindowicon",     "-icon",
                                              "-qwindowtitle",    "-title",
                                              "-display",         "-name",
                                              "-session",         "-style",
                                              "-stylesheet"};
// Qt's options that stand alone, and those only ever given as "-option=value".
constexpr const char* QtFlags[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
constexpr const char* QtOnlyWithEquals[] = {"-qmljsdebugger", "-dialogs", "-fontengine"};

// A template, so that one function serves the three option tables of different lengths.
template <typename Names>
bool isOneOf(const std::string& name, const Names& names) {
  for (const char* known : names)
    if (name == known) return true;
  return false;
}

// Whether `argument` is one of Qt's options, and whether it takes the next argument as its
// value. Qt reads "--platform" as "-platform".
struct QtOption {
  bool known = false;
  bool takesNext = false;
};
// A leading "--" loses one dash, and the name ends at the first "=". For example, "--style=fusion"
// becomes "-style", which is known and takes no next argument; "-platform" takes the next one;
// "-reverse=x" is not known, because flags are matched only without "=".
QtOption qtOption(const std::string& argument) {
  const std::string option = argument.rfind("--", 0) == 0 ? argument.substr(1) : argument;
  const std::size_t equals = option.find('=');
  const std::string name = option.substr(0, equals);
  if (isOneOf(name, QtOptionsWithValue)) return {true, equals == std::string::npos};
  if (equals == std::string::npos) return {isOneOf(name, QtFlags), false};
  return {isOneOf(name, QtOnlyWithEquals), false};
}

// A fresh CommandLine with only its action set, so that options parsed before --help or --version
// leave no trace.
CommandLine only(CommandLine::Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

// Only Results gets "--results"; every other action is named "--report" in messages.
const char* optionOf(CommandLine::Action action) {
  return action == CommandLine::Action::Results ? "--results" : "--report";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  using Action = CommandLine::Action;
  CommandLine line;
  std::vector<std::string> files;
  std::string error;  // the first usage error met; --help and --version still win
  bool formatGiven = false;
  bool outputGiven = false;
  // Only the first failure is kept; later calls leave it as it stands.
  const auto fail = [&error](const std::string& text) {
    if (error.empty()) error = text;
  };
  bool options = true;
  // Index 0 is the program's own name, so reading starts at index 1.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // A lone "-" and anything not starting with "-" count as design files, as does every argument
    // after "--".
    if (!options || a.size() < 2 || a[0] != '-') {
      files.push_back(a);
      continue;
    }
    if (a == "--") {
      options = false;
      continue;
    }
    // Returns at once, so help or version wins over any error met earlier, and the arguments after
    // it go unread.
    if (a == "--help" || a == "-h") return only(Action::PrintHelp);
    if (a == "--version" || a == "-v") return only(Action::PrintVersion);
    // Only "--" options split at "=", so "-o=x" stays whole; it then matches no option and no Qt
    // option, and is refused as unknown.
    const std::size_t equals = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
    const std::string name = a.substr(0, equals);
    if (name == "--results" || name == "--report") {
      const Action action = name == "--results" ? Action::Results : Action::Report;
      if (line.action != Action::Start && line.action != action)
        fail("--results and --report do not go together");
      if (equals != std::string::npos) fail(name + " takes no value");
      line.action = action;
    } else if (name == "--format" || name == "--output" || name == "-o") {
      std::string value;
      if (equals != std::string::npos) {
        value = a.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      }
      if (value.empty()) fail(name + " needs a value");
      if (name == "--format") {
        formatGiven = true;
        line.format = value;
      } else {
        outputGiven = true;
        line.output = value;
      }
    } else if (const QtOption qt = qtOption(a); qt.known) {
      // When a value-taking Qt option comes last, the index steps past the end and the loop simply
      // stops.
      if (qt.takesNext) ++i;  // Qt's, with its value
    } else {
      fail("unknown option " + a);
    }
  }

  switch (line.action) {
    case Action::Start:
      // format starts as "text", so formatGiven, not the field itself, shows whether --format
      // appeared.
      if (formatGiven || outputGiven)
        fail(std::string(formatGiven ? "--format" : "--output") +
             " goes with --results or --report");
      if (files.size() > 1)
        fail("one design file at a time, not " + std::to_string(files.size()) +
             " (see vireloft --help)");
      break;
    case Action::Results:
      if (line.format != "text" && line.format != "json" && line.format != "csv")
        fail("unknown format \"" + line.format + "\": text, json or csv");
      break;
    case Action::Report:
      if (formatGiven) fail("--format goes with --results: a report is a PDF file");
      if (outputGiven && files.size() > 1)
        fail(
            "--output names one report: give one design file with it, or leave it out and "
            "each report goes beside its design file");
      break;
    default: break;
  }
  // Results and Report need at least one file. Start may have none, and the launcher then opens
  // with no design.
  if (line.action != Action::Start && files.empty())
    fail(std::string(optionOf(line.action)) + " needs at least one design file");

  // When refused, everything parsed is dropped, and only the prefixed error line is returned.
  if (!error.empty()) {
    CommandLine refused;
    refused.action = Action::Refuse;
    refused.error = "vireloft: " + error;
    return refused;
  }
  // Start keeps one file at most, because more than one has already failed above.
  if (line.action == Action::Start) {
    if (!files.empty()) line.designFile = files.front();
  } else {
    line.designFiles = std::move(files);
  }
  return line;
}

// An empty problem text from DisplayProblem means the window system can be reached.
bool DisplayAvailable(const std::vector<std::string>& arguments) {
  return DisplayProblem(arguments).empty();
}

}  // namespace vireloft::app
