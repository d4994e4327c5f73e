#include "app/commandline.h"

#include "app/platforms.h"
#include "text/version.h"

namespace vireloft::app {

const char* const NoDisplayText =
    "vireloft: cannot open a display: set DISPLAY, or QT_QPA_PLATFORM=offscreen";

std::string VersionText() { return "Vireloft " VIRELOFT_VERSION; }

std::string UsageText() {
  return "Usage: vireloft [options] [design.vireloft]\n"
         "\n"
         "Vireloft designs hot-water heating systems: room heat loss, series baseboard zones,\n"
         "parallel branch circuits with their circulator, expansion tanks and fluid properties.\n"
         "\n"
         "Arguments:\n"
         "  design.vireloft  A design file to open in the tools at the start (FILE, Save As).\n"
         "\n"
         "Options:\n"
         "  --help       Print this text and end.\n"
         "  --version    Print the program's version and end.\n"
         "\n"
         "Qt's own options (-platform, -style, ...) are accepted as well.\n";
}

namespace {

// Qt's options that take the next argument as their value ("-platform offscreen").
bool takesValue(std::string option) {
  if (option.rfind("--", 0) == 0) option.erase(0, 1);
  static const char* const withValue[] = {"-platform",        "-platformpluginpath",
                                          "-platformtheme",   "-plugin",
                                          "-qwindowgeometry", "-geometry",
                                          "-qwindowicon",     "-icon",
                                          "-qwindowtitle",    "-title",
                                          "-display",         "-name",
                                          "-session",         "-style",
                                          "-stylesheet"};
  for (const char* known : withValue)
    if (option == known) return true;
  return false;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  bool options = true;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (options && a == "--") {
      options = false;
    } else if (options && a.size() > 1 && a[0] == '-') {
      if (a == "--help" || a == "-h") return {CommandLine::Action::PrintHelp, {}, {}};
      if (a == "--version" || a == "-v") return {CommandLine::Action::PrintVersion, {}, {}};
      if (takesValue(a)) ++i;  // Qt's, with its value
    } else {
      files.push_back(a);
    }
  }
  CommandLine line;
  if (files.size() > 1) {
    line.action = CommandLine::Action::Refuse;
    line.error = "vireloft: one design file at a time, not " + std::to_string(files.size()) +
                 " (see vireloft --help)";
  } else if (!files.empty()) {
    line.designFile = files.front();
  }
  return line;
}

bool DisplayAvailable(const std::vector<std::string>& arguments) {
  return DisplayProblem(arguments).empty();
}

}  // namespace vireloft::app
