#pragma once
// What the program makes of its command line before it opens any window.
//
//   vireloft                  start with the launcher
//   vireloft house.vireloft   start with the launcher, the design file opened in the tools
//   vireloft --help           print the usage and end
//   vireloft --version        print "Vireloft 1.02" and end
// Every other option is left to Qt (-platform, -style, ...), which ignores what it does not know;
// the value of a Qt option that takes one ("-platform offscreen") is not a design file. After
// "--" every argument is a design file. More than one design file is an error (status 2). Both
// printing options work without a display. Without a display the program says so in one line and
// ends with status 1, instead of letting the window system abort it.

#include <string>
#include <vector>

namespace vireloft::app {

struct CommandLine {
  enum class Action { Start, PrintHelp, PrintVersion, Refuse };
  Action action = Action::Start;
  std::string designFile;  // the design to open at the start, as given; empty: none
  std::string error;       // with Refuse: the line to print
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
