#pragma once
// The program's sizes: windows and buttons in twips (1440 to the inch, 15 to a pixel of the
// program's 96-dpi layout) unless said otherwise.

namespace vireloft::shell {

// Geometry, in twips unless said otherwise.
constexpr double TwipsPerPixel = 15.0;
constexpr double TwipsPerInch = 1440.0;
constexpr int ModuleClientWidth = 11880;       // client area of a module window
constexpr int ModuleClientHeight = 8190;       //
constexpr int LauncherWidth = 11880;           // the launcher, with its background picture
constexpr int LauncherHeight = 8340;           //
constexpr int HelpWindowWidth = 9000;          // a help window's first size
constexpr int HelpWindowHeight = 7200;         //
constexpr int InfoWindowWidth = 9000;          // the information windows
constexpr int InfoWindowHeight = 6000;         //
constexpr int CurvesWindowWidth = 10500;       // a pump and system curves window's first size
constexpr int CurvesWindowHeight = 9000;       //
constexpr int CurvesWindowLeast = 5400;        // its least width, and
constexpr int CurvesWindowLeastHeight = 4200;  // height: the chart and its texts still read
constexpr int CompareWindowWidth = 11880;      // the design comparison window's first size
constexpr int CompareWindowHeight = 7200;      //
constexpr int FrameButtonIconSize = 28;        // px, module buttons of a window's frame
constexpr int LauncherButtonIconSize = 64;     // px, module buttons of the launcher
constexpr int HelpButtonWidth = 36;            // px, the "?" buttons

int pixelsFromTwips(double twips);
double twipsFromPixels(double pixels);

}  // namespace vireloft::shell
