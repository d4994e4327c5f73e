#pragma once
// The chart of pump and system curves, as the curves window shows it and as a report prints it:
// the circulator's curve, the system curve, the operating point and the shaded high-flow region,
// on round axes of flow (gpm) and head (ft), titled with the circulator's name. The series are
// made once, in this order (high flow, circulator, system, point); setCurves replaces their
// points and moves the axes.

#include <QRectF>

#include "models/pumpcurves.h"

class QAreaSeries;
class QChart;
class QFont;
class QLineSeries;
class QPainter;
class QScatterSeries;
class QValueAxis;

namespace vireloft::shell::kit {

class CurvesChart {
 public:
  // A new chart, its theme and colours light. Its owner takes the chart (a chart view, a scene).
  CurvesChart();

  QChart* chart() const { return chart_; }
  void setCurves(const models::PumpSystemCurves& curves);
  // The chart theme and the program's colours for a dark or a light palette.
  void applyTheme(bool dark);
  // Every text of the chart in `font`.
  void setFonts(const QFont& font);

 private:
  QChart* chart_ = nullptr;
  QLineSeries* pump_ = nullptr;
  QLineSeries* system_ = nullptr;
  QScatterSeries* point_ = nullptr;
  QLineSeries* highFlowTop_ = nullptr;
  QLineSeries* highFlowBottom_ = nullptr;
  QAreaSeries* highFlow_ = nullptr;
  QValueAxis* flowAxis_ = nullptr;
  QValueAxis* headAxis_ = nullptr;
};

// Draws the chart of `curves` in `box` on paper: the light theme, every text in `font` (sized in
// pixels), as vector graphics where the painter's device keeps them.
void paintCurves(QPainter& painter, const QRectF& box, const models::PumpSystemCurves& curves,
                 const QFont& font);

}  // namespace vireloft::shell::kit
