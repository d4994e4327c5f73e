#pragma once
// What the program makes of its command line before it opens any window.
//
//   vireloft              start with the launcher
//   vireloft --help       print the usage and end
//   vireloft --version    print "Vireloft 1.02" and end
// Every other argument is left to Qt (-platform, -style, ...), which ignores what it does not
// know. Both printing options
// work without a display. Without a display the program says so in one line and ends with
// status 1, instead of letting the window system abort it.

#include <string>
#include <vector>

namespace vireloft::app {

struct CommandLine {
  enum class Action { Start, PrintHelp, PrintVersion };
  Action action = Action::Start;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();  // "Vireloft 1.02"

// The line printed when no display can be opened.
extern const char* const NoDisplayText;

// Whether the window system Qt will use can be reached: an explicit platform (offscreen,
// wayland, ...) is trusted; the default X11 platform needs a display that accepts a connection.
bool DisplayAvailable(const std::vector<std::string>& arguments);

}  // namespace vireloft::app
