#include "app/reportsections.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "app/connecteddesign.h"
#include "app/seasonreport.h"
#include "app/seasonwindow.h"
#include "app/summaryreport.h"
#include "baseboard/baseboardreport.h"
#include "baseboard/baseboardschematic.h"
#include "baseboard/baseboardwindow.h"
#include "circuit/circuitdrawing.h"
#include "circuit/circuitreport.h"
#include "circuit/circuitwindow.h"
#include "expansion/expansionreport.h"
#include "expansion/expansionwindow.h"
#include "expansion/tankillustration.h"
#include "fluids/fluidsreport.h"
#include "fluids/fluidswindow.h"
#include "roomload/lossbargraph.h"
#include "roomload/roomloadreport.h"
#include "roomload/roomloadtexts.h"
#include "roomload/roomloadwindow.h"
#include "shell/kit/frames.h"
#include "shell/kit/qtext.h"
#include "shell/modulewindow.h"

namespace vireloft::app {
namespace {

using shell::ModuleId;
using shell::qs;

template <typename Window>
const Window* as(const shell::ModuleWindow& window) {
  return qobject_cast<const Window*>(&window);
}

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

// A widget as the window draws it, with the controls on it, at PictureScale.
QImage rendered(QWidget* widget) {
  if (!widget || widget->size().isEmpty()) return {};
  QImage image(widget->size() * PictureScale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(PictureScale);
  image.fill(Qt::white);
  // On white paper: the window's own background stays on the screen.
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

std::vector<QImage> roomBarGraphs(const roomload::RoomLoadState& state, const QFont& font) {
  const QFontMetrics metrics(font);
  std::array<QString, roomload::PathCount> names;
  int nameWidth = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = qs(roomload::PathNames[i]);
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(names[i]));
  }
  std::vector<QImage> images;
  for (const roomload::RoomBarGraph& graph : roomload::RoomBarGraphs(state)) {
    const roomload::NamedBarGraphLayout layout =
        roomload::namedBarGraphLayout(graph.barLength, nameWidth, metrics.height());
    std::array<QString, roomload::PathCount> losses;
    for (std::size_t i = 0; i < losses.size(); ++i) losses[i] = qs(graph.loss[i]);
    QImage image(layout.size * PictureScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(PictureScale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    roomload::paintNamedBarGraph(painter, layout, qs(graph.roomName), names, losses);
    painter.end();
    images.push_back(image);
  }
  return images;
}

}  // namespace

report::Section ToolSection(const shell::ModuleWindow& window) {
  report::Section section = sectionOf(window);
  for (const QString& warning : shell::kit::shownWarnings(&window))
    section.warnings.push_back(shell::str(warning));
  return section;
}

std::vector<QImage> ToolPictures(const shell::ModuleWindow& window, const QFont& font) {
  QWidget* picture = nullptr;
  switch (window.moduleId()) {
    case ModuleId::RoomLoad:
      if (auto* w = as<roomload::RoomLoadWindow>(window)) return roomBarGraphs(w->state(), font);
      break;
    case ModuleId::Baseboard:
      if (auto* w = as<baseboard::BaseboardWindow>(window)) picture = w->schematic();
      break;
    case ModuleId::Circuit:
      if (auto* w = as<circuit::CircuitWindow>(window)) picture = w->drawing();
      break;
    case ModuleId::Expansion:
      if (auto* w = as<expansion::ExpansionTankWindow>(window)) picture = w->picture();
      break;
    case ModuleId::Fluids: break;
  }
  const QImage image = rendered(picture);
  if (image.isNull()) return {};
  return {image};
}

std::optional<report::Section> DesignSummarySection(const shell::ModuleWindow& window) {
  ConnectedDesign* connected = ConnectedDesign::of(window.shell());
  if (!connected || (connected->links().rooms.empty() && !connected->summaryShown()))
    return std::nullopt;
  return SummaryReport(connected->summary(), connected->baseboardWindow()->system(),
                       connected->circuitWindow()->state());
}

std::optional<SeasonSectionReport> HeatingSeasonSection(const shell::ModuleWindow& window,
                                                        bool fileOpen) {
  ConnectedDesign* connected = ConnectedDesign::of(window.shell());
  if (!connected) return std::nullopt;
  const bool used = fileOpen && connected->seasonSettings() != SeasonSettings{};
  if (!connected->seasonShown() && !used) return std::nullopt;
  SeasonSectionReport report{SeasonReport(connected->season(), connected->seasonSettings()),
                             connected->seasonWindow()->chartImage(PictureScale)};
  return report;
}

}  // namespace vireloft::app
