#pragma once
// What the program makes of its command line before it opens any window.
//
//   vireloft                  start with the launcher
//   vireloft house.vireloft   start with the launcher, the design file opened in the tools
//   vireloft --help           print the usage and end
//   vireloft --version        print "Vireloft 1.02" and end
//   vireloft --results [--format text|json|csv] [--output FILE] a.vireloft b.vireloft ...
//                             print every tool's inputs and results of each design, no window
//   vireloft --report [--output FILE] a.vireloft ...
//                             write each design's report as a PDF file, no window
// Qt's own options are accepted (-platform, -style, -reverse, ...); the value of a Qt option that
// takes one ("-platform offscreen") is not a design file. Any other option is a usage error, as is
// more than one design file to start with, a missing or unknown format, or a file missing for
// --results or --report: the program prints one line and the usage, and ends with status 1.
// After "--" every argument is a design file. --help and --version win over everything else.
// The printing options and --results and --report work without a display. To start the windows
// without a display the program says so in one line and ends with status 1, instead of letting
// the window system abort it.

#include <string>
#include <vector>

namespace vireloft::app {

struct CommandLine {
  enum class Action { Start, PrintHelp, PrintVersion, Refuse, Results, Report };
  Action action = Action::Start;
  std::string designFile;  // Start: the design to open at the start, as given; empty: none
  std::vector<std::string> designFiles;  // Results, Report: the designs, as given
  std::string format = "text";           // Results: "text", "json" or "csv"
  std::string output;  // Results, Report: the file to write; empty: the standard output (Results)
                       // or, for each design, its name with ".pdf" beside it (Report)
  std::string error;   // Refuse: the line to print before the usage
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();  // "Vireloft 1.02"

// The line printed when no display can be opened.
extern const char* const NoDisplayText;

// Whether the window system Qt will use can be reached (platforms.h, DisplayProblem): the X11
// platform, named or Qt's default, needs a display that accepts a connection; a platform that does
// not exist cannot be reached; the others (offscreen, wayland, ...) are trusted.
bool DisplayAvailable(const std::vector<std::string>& arguments);

}  // namespace vireloft::app
