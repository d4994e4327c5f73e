#pragma once
// What each tool window gives a design report: its section (the tool's Qt-free report content
// with the warnings the window shows) and its pictures. The one place that knows every tool's
// window; the layout of the report is reportdocument.h's.
//
// Pictures: the room bar graph of every room with the paths named, the baseboard schematic, the
// circuit drawing and the tank picture, each as the window draws it (with the controls and
// results on it), at twice the window's resolution. The fluid calculator's picture is a mere
// illustration and is left out.

#include <QImage>
#include <optional>
#include <vector>

#include "report/reportcontent.h"

class QFont;

namespace vireloft::shell {
class ModuleWindow;
class Shell;
}  // namespace vireloft::shell

namespace vireloft::app {

// The resolution of the report's pictures, in image pixels per window pixel.
constexpr double PictureScale = 2.0;

report::Section ToolSection(const shell::ModuleWindow& window);

// The pictures of the tool, each with the device pixel ratio PictureScale; `font` writes the
// texts of the pictures drawn for the report (the room bar graphs).
std::vector<QImage> ToolPictures(const shell::ModuleWindow& window, const QFont& font);

// The Design Summary's section (the rooms with the emitters serving them, the totals and the
// reconciliation line), which the report puts first, after its title block: while the design has
// links or once the Summary has been shown in this run. None otherwise, and none for a shell
// without the program's connected design.
std::optional<report::Section> DesignSummarySection(const shell::ModuleWindow& window);

// The Heating Season's section (settings, key sentences, the table at 5 °F steps) with its chart
// as the window draws it, which the report puts last: once the Heating Season window has been
// shown in this run, or while a design file is open whose design sets the season's balance point
// or minimum supply. None otherwise, and none for a shell without the program's connected design.
struct SeasonSectionReport {
  report::Section section;
  QImage chart;  // with the device pixel ratio PictureScale
};
std::optional<SeasonSectionReport> HeatingSeasonSection(const shell::ModuleWindow& window,
                                                        bool fileOpen);

}  // namespace vireloft::app
