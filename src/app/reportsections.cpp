/*
 * Maps each tool window to its report section and its drawings for paper. ToolSection and
 * ToolPictures both switch on the window's module id and then qobject_cast to that tool's window
 * class. A window whose class does not match its id yields an empty section or no drawings. Each
 * drawing holds a title, a size in document pixels and a painting lambda that keeps copies of
 * everything it paints. DesignSummarySection and HeatingSeasonSection read the shell's
 * ConnectedDesign and give nothing when it is missing or when their conditions fail.
 */
#include "app/reportsections.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "app/connecteddesign.h"
#include "app/seasonreport.h"
#include "app/seasonwindow.h"
#include "app/summaryreport.h"
#include "baseboard/baseboardreport.h"
#include "baseboard/baseboardschematic.h"
#include "baseboard/baseboardwindow.h"
#include "circuit/circuitcurves.h"
#include "circuit/circuitdrawing.h"
#include "circuit/circuitreport.h"
#include "circuit/circuitwindow.h"
#include "expansion/expansionreport.h"
#include "expansion/expansionwindow.h"
#include "expansion/tankillustration.h"
#include "fluids/fluidillustration.h"
#include "fluids/fluidsreport.h"
#include "fluids/fluidswindow.h"
#include "roomload/lossbargraph.h"
#include "roomload/roomloadreport.h"
#include "roomload/roomloadwindow.h"
#include "shell/kit/curveschart.h"
#include "shell/kit/frames.h"
#include "shell/kit/qtext.h"
#include "shell/modulewindow.h"

namespace vireloft::app {
namespace {

using shell::ModuleId;
using shell::qs;

// The size of a pump and system curves chart on paper, document pixels.
const QSizeF CurvesSize(640, 360);

template <typename Window>
const Window* as(const shell::ModuleWindow& window) {
  // qobject_cast returns null, not a wrong pointer, when the window is not a `Window`; every case
  // below checks for that.
  return qobject_cast<const Window*>(&window);
}

// Any case whose cast fails falls through to the default-constructed Section at the end.
report::Section sectionOf(const shell::ModuleWindow& window) {
  switch (window.moduleId()) {
    case ModuleId::RoomLoad:
      if (auto* w = as<roomload::RoomLoadWindow>(window))
        return roomload::RoomLoadReport(w->state(), w->addsBasementLoad());
      break;
    case ModuleId::Baseboard:
      if (auto* w = as<baseboard::BaseboardWindow>(window))
        return baseboard::BaseboardReport(w->system(), w->supply(), w->results());
      break;
    case ModuleId::Circuit:
      if (auto* w = as<circuit::CircuitWindow>(window))
        return circuit::CircuitReport(w->state(), w->inputs());
      break;
    case ModuleId::Expansion:
      if (auto* w = as<expansion::ExpansionTankWindow>(window))
        return expansion::ExpansionReport(w->inputs());
      break;
    case ModuleId::Fluids:
      if (auto* w = as<fluids::FluidsWindow>(window)) return fluids::FluidsReport(w->inputs());
      break;
  }
  return {};
}

// The font of the texts on the drawings: the report's, sized in pixels at 96 dpi.
QFont paperFont(const QFont& font) {
  QFont paper = font;
  // A font sized in pixels reports a point size of -1, so 9 pt is used instead. Worked: 10 pt
  // gives 13.33, rounded to 13 px; 5 pt gives 6.67, rounded to 7 and raised to the 8 px floor.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
  paper.setPixelSize(std::max(8, qRound(points * 96.0 / 72.0)));
  return paper;
}

report::Drawing curvesDrawing(const QString& title, const models::PumpSystemCurves& curves,
                              const QFont& font) {
  // The lambda copies the curves and the font, and paints into a rectangle of the same CurvesSize
  // the drawing declares, so the declared size and the painted area agree.
  return {title, CurvesSize, [curves, font](QPainter& p) {
            shell::kit::paintCurves(p, QRectF(QPointF(0, 0), CurvesSize), curves, font);
          }};
}

std::vector<report::Drawing> roomPictures(const roomload::RoomLoadWindow& window,
                                          const QFont& font) {
  std::vector<report::Drawing> drawings;
  // One bar-graph drawing per room that RoomBarGraphs returns, titled with the room's name and
  // sized for that room.
  for (const roomload::RoomBarGraph& room : roomload::RoomBarGraphs(window.state()))
    drawings.push_back({qs(room.roomName) + QStringLiteral(": heat loss by path"),
                        roomload::roomPaperSize(room, font),
                        [room, font](QPainter& p) { roomload::paintRoomPaper(p, room, font); }});
  return drawings;
}

std::vector<report::Drawing> baseboardPictures(const baseboard::BaseboardWindow& window,
                                               const QFont& font) {
  std::vector<report::Drawing> drawings;
  // Zones are numbered from 1 in the order BaseboardPictures returns them. Each zone adds two
  // drawings, its schematic and then its curves, so three zones give six.
  int z = 0;
  for (const baseboard::ZonePicture& zone :
       baseboard::BaseboardPictures(window.system(), window.supply(), window.results())) {
    const QString name = QStringLiteral("Zone %1").arg(++z);
    // The schematic's size comes from the layout for this zone's count of baseboards.
    const baseboard::SchematicLayout layout =
        baseboard::schematicLayout(static_cast<int>(zone.baseboards.size()));
    drawings.push_back({name + QStringLiteral(": schematic"), QSizeF(layout.size),
                        [zone, font](QPainter& p) { baseboard::paintZonePaper(p, zone, font); }});
    drawings.push_back(
        curvesDrawing(name + QStringLiteral(": pump and system curves"), zone.curves, font));
  }
  return drawings;
}

std::vector<report::Drawing> circuitPictures(const circuit::CircuitWindow& window,
                                             const QFont& font) {
  // The picture and the curves are both taken from the window's current state and inputs, giving
  // two drawings in a fixed order.
  const circuit::CircuitPaper paper = circuit::CircuitPicture(window.state(), window.inputs());
  return {{QStringLiteral("The circuit"), circuit::circuitPaperSize(font),
           [paper, font](QPainter& p) { circuit::paintCircuitPaper(p, paper, font); }},
          curvesDrawing(QStringLiteral("Pump and system curves"),
                        circuit::CircuitCurves(window.state(), window.inputs()), font)};
}

}  // namespace

report::Section ToolSection(const shell::ModuleWindow& window) {
  report::Section section = sectionOf(window);
  std::vector<std::string> shown;
  for (const QString& warning : shell::kit::shownWarnings(&window))
    shown.push_back(shell::str(warning));
  // The warnings the window shows are inserted ahead of the section's own, so the report lists
  // first what the user saw on screen.
  section.warnings.insert(section.warnings.begin(), shown.begin(), shown.end());
  return section;
}

std::vector<report::Drawing> ToolPictures(const shell::ModuleWindow& window, const QFont& font) {
  // The font is converted once and shared by all of this tool's drawings.
  const QFont paper = paperFont(font);
  switch (window.moduleId()) {
    case ModuleId::RoomLoad:
      if (auto* w = as<roomload::RoomLoadWindow>(window)) return roomPictures(*w, paper);
      break;
    case ModuleId::Baseboard:
      if (auto* w = as<baseboard::BaseboardWindow>(window)) return baseboardPictures(*w, paper);
      break;
    case ModuleId::Circuit:
      if (auto* w = as<circuit::CircuitWindow>(window)) return circuitPictures(*w, paper);
      break;
    case ModuleId::Expansion:
      if (auto* w = as<expansion::ExpansionTankWindow>(window)) {
        const expansion::TankPaper tank = expansion::ExpansionPicture(w->inputs());
        return {{QStringLiteral("The expansion tank"), expansion::tankPaperSize(),
                 [tank, paper](QPainter& p) { expansion::paintTankPaper(p, tank, paper); }}};
      }
      break;
    case ModuleId::Fluids:
      if (auto* w = as<fluids::FluidsWindow>(window)) {
        const std::vector<std::string> lines = fluids::FluidsPicture(w->inputs());
        return {{QStringLiteral("The fluid"), fluids::flaskPaperSize(),
                 [lines, paper](QPainter& p) { fluids::paintFlaskPaper(p, lines, paper); }}};
      }
      break;
  }
  return {};
}

std::optional<report::Section> DesignSummarySection(const shell::ModuleWindow& window) {
  ConnectedDesign* connected = ConnectedDesign::of(window.shell());
  // A summary is given while any room is linked, or once the Summary has been shown even with no
  // links.
  if (!connected || (connected->links().rooms.empty() && !connected->summaryShown()))
    return std::nullopt;
  return SummaryReport(connected->summary(), connected->baseboardWindow()->system(),
                       connected->circuitWindow()->state());
}

std::optional<SeasonSectionReport> HeatingSeasonSection(const shell::ModuleWindow& window,
                                                        bool fileOpen) {
  ConnectedDesign* connected = ConnectedDesign::of(window.shell());
  if (!connected) return std::nullopt;
  // `used` holds only when a design file is open and its season settings differ from a default
  // SeasonSettings. Example: with no file open and the window never shown, there is no section
  // whatever the settings.
  const bool used = fileOpen && connected->seasonSettings() != SeasonSettings{};
  if (!connected->seasonShown() && !used) return std::nullopt;
  // The chart is the Season window's own chartDrawing, paired with the section built from the
  // connected design's season and settings.
  SeasonSectionReport report{SeasonReport(connected->season(), connected->seasonSettings()),
                             connected->seasonWindow()->chartDrawing()};
  return report;
}

}  // namespace vireloft::app
