#pragma once
// What each tool window gives a design report: its section (the tool's Qt-free report content
// with the warnings the window shows) and its pictures. The one place that knows every tool's
// window; the layout of the report is reportdocument.h's.
//
// Pictures are the tools' own drawings on paper, made from the same figures as the section and
// drawn by the tools' paint code (never a grab of the window: no button, field or slider, and the
// same whole drawing whether the window has ever been shown or not): each room's bar graph beside
// the room and its surfaces, each baseboard zone's schematic and its pump and system curves, the
// circuit's drawing and its curves, the expansion tank and the fluid's flask, each with the
// values written on it. They are vector drawings (report::Drawing): a PDF keeps them as lines and
// text.

#include <optional>
#include <vector>

#include "report/documentbuilder.h"
#include "report/reportcontent.h"

class QFont;

namespace vireloft::shell {
class ModuleWindow;
class Shell;
}  // namespace vireloft::shell

namespace vireloft::app {

// The tool's section: its content, the warnings the window shows first.
report::Section ToolSection(const shell::ModuleWindow& window);

// The tool's drawings, their texts in `font` (taken at 96 dpi).
std::vector<report::Drawing> ToolPictures(const shell::ModuleWindow& window, const QFont& font);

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
  report::Drawing chart;
};
std::optional<SeasonSectionReport> HeatingSeasonSection(const shell::ModuleWindow& window,
                                                        bool fileOpen);

}  // namespace vireloft::app
