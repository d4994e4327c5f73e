#pragma once
// The window system Qt will use, checked before the program opens any window, so that a platform
// that cannot work ends the program with one line instead of Qt's abort.
//
// Qt takes its platform from "-platform NAME" or, without it, from QT_QPA_PLATFORM; a list
// ("wayland;xcb") is tried in turn, and options follow a colon ("xcb:nograb"). Without either it
// uses Wayland in a Wayland session and X11 otherwise. The X11 platform ("xcb") needs an X server
// that accepts a connection (DISPLAY, or "-display NAME"); the others are trusted.

#include <string>
#include <vector>

namespace vireloft::app {

// The platforms Qt can load here: the names its platform plugins give, in lower case, sorted.
// Read from the plugins' metadata (nothing is loaded), in Qt's plugin folders and those of
// QT_QPA_PLATFORM_PLUGIN_PATH and "-platformpluginpath".
std::vector<std::string> AvailablePlatforms(const std::vector<std::string>& arguments);

// Why no window could be opened, as the line to print; empty when the platform should work.
// An X11 platform without an X server: NoDisplayText. A platform that does not exist: its name
// and the platforms that do.
std::string DisplayProblem(const std::vector<std::string>& arguments);

}  // namespace vireloft::app
