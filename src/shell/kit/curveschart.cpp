/*
 * Builds the pump and system curves chart from Qt Charts series and draws it either live, through
 * whatever view takes the chart, or once onto a painter for a printed page. The constructor makes
 * every series and both axes once, attaches each series to both axes, and then applies the light
 * theme. setCurves only replaces points and rescales the axes. applyTheme has to run after any
 * QChart::setTheme, because the theme overwrites the series' pens and brushes. paintCurves builds
 * a throwaway chart, lays it out inside a scene and renders that scene into the given box.
 */
#include "shell/kit/curveschart.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "shell/kit/colours.h"
#include "shell/kit/qtext.h"
#include "text/curvetexts.h"

namespace vireloft::shell::kit {
namespace {

constexpr qreal CurveWidth = 2.5;  // px, the two curves
constexpr qreal PointSize = 12.0;  // px, the operating point's mark

// Flow goes on x and head on y, in the curve's own order; an empty curve gives an empty series.
QList<QPointF> points(const models::Curve& curve) {
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(curve.size()));
  for (const models::CurvePoint& p : curve) list.append(QPointF(p.flow, p.head));
  return list;
}

// Every axis starts at 0. intervals + 1 ticks put a tick at each end and one at each interval
// boundary: for example, maximum 25 with 5 intervals gives ticks at 0, 5, 10, 15, 20 and 25. The
// label format comes from the step, so the labels show as many decimals as the step needs.
void setAxis(QValueAxis* axis, const models::ChartAxis& scale) {
  axis->setRange(0.0, scale.maximum);
  axis->setTickCount(scale.intervals + 1);
  axis->setLabelFormat(qs(text::AxisLabelFormat(scale.step)));
}

}  // namespace

CurvesChart::CurvesChart() {
  chart_ = new QChart;
  chart_->setObjectName(QStringLiteral("CurvesPlot"));

  // The high-flow region: the band between two lines, from where it starts to the axis end.
  highFlowTop_ = new QLineSeries(chart_);
  // The two bounding lines are parented to the chart, and the area series is built from them; the
  // area series is what gets added to the chart and shaded.
  highFlowBottom_ = new QLineSeries(chart_);
  highFlow_ = new QAreaSeries(highFlowTop_, highFlowBottom_);
  highFlow_->setName(QStringLiteral("High flow (head \u2264 0.1 \u00d7 shut-off head)"));
  pump_ = new QLineSeries;
  pump_->setName(QStringLiteral("Circulator curve"));
  system_ = new QLineSeries;
  system_->setName(QStringLiteral("System curve"));
  point_ = new QScatterSeries;
  point_->setName(QStringLiteral("Operating point"));
  point_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  point_->setMarkerSize(PointSize);

  flowAxis_ = new QValueAxis;
  flowAxis_->setTitleText(QStringLiteral("Flow (gpm)"));
  headAxis_ = new QValueAxis;
  headAxis_->setTitleText(QStringLiteral("Head (ft)"));
  chart_->addAxis(flowAxis_, Qt::AlignBottom);
  chart_->addAxis(headAxis_, Qt::AlignLeft);
  for (QAbstractSeries* series :
       std::initializer_list<QAbstractSeries*>{highFlow_, pump_, system_, point_}) {
    chart_->addSeries(series);
    series->attachAxis(flowAxis_);
    series->attachAxis(headAxis_);
  }
  chart_->legend()->setAlignment(Qt::AlignBottom);
  // Default axes until the first setCurves, so that the chart can lay out before any curves
  // arrive.
  setAxis(flowAxis_, models::ChartAxis{});
  setAxis(headAxis_, models::ChartAxis{});
  applyTheme(false);
}

void CurvesChart::applyTheme(bool dark) {
  // A theme restyles every series; our own colours go on afterwards.
  chart_->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
  const ChartColours colours = chartColours(dark);
  chart_->setBackgroundBrush(colours.paper);
  pump_->setPen(QPen(colours.pump, CurveWidth));
  system_->setPen(QPen(colours.system, CurveWidth));
  point_->setColor(colours.point);
  point_->setBorderColor(colours.point);
  highFlow_->setColor(colours.highFlow);
  // A transparent border leaves only the fill, so the band has no outline drawn across the curves.
  highFlow_->setBorderColor(Qt::transparent);
}

void CurvesChart::setFonts(const QFont& font) {
  // The title is a bold copy of the font; the legend and both axes (labels and titles) use the
  // font as given.
  QFont title = font;
  title.setBold(true);
  chart_->setTitleFont(title);
  chart_->legend()->setFont(font);
  for (QValueAxis* axis : {flowAxis_, headAxis_}) {
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
  }
}

void CurvesChart::setCurves(const models::PumpSystemCurves& curves) {
  const models::ChartFrame& frame = curves.frame;
  setAxis(flowAxis_, frame.flow);
  setAxis(headAxis_, frame.head);
  pump_->replace(points(curves.pump));
  system_->replace(points(curves.system));
  const models::CurvePoint& op = curves.operatingPoint;
  point_->replace(QList<QPointF>{QPointF(op.flow, op.head)});
  // The band's left edge is clamped into the flow axis. A start of 30 on a 25 gpm axis gives a
  // zero-width band at 25, and a negative start becomes 0.
  const double start = std::clamp(curves.highFlowStart, 0.0, frame.flow.maximum);
  // The top line sits at the head axis maximum and the bottom line at 0, so the band fills the
  // full chart height from start to the axis end.
  highFlowTop_->replace(QList<QPointF>{QPointF(start, frame.head.maximum),
                                       QPointF(frame.flow.maximum, frame.head.maximum)});
  highFlowBottom_->replace(QList<QPointF>{QPointF(start, 0.0), QPointF(frame.flow.maximum, 0.0)});
  chart_->setTitle(qs(curves.circulator));
}

void paintCurves(QPainter& painter, const QRectF& box, const models::PumpSystemCurves& curves,
                 const QFont& font) {
  CurvesChart plot;
  plot.setCurves(curves);
  plot.setFonts(font);
  QChart* chart = plot.chart();
  // Square corners and thin margins suit a printed box; this function sets them only on its
  // throwaway chart.
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  QGraphicsScene scene;  // owns the chart from here on
  scene.addItem(chart);
  // The chart is sized in scene units to the box's size at the origin; render then maps that
  // rectangle onto the box.
  chart->setGeometry(QRectF(QPointF(0, 0), box.size()));
  // The chart lays its axes, legend and series out when its layout request arrives.
  if (chart->layout()) chart->layout()->activate();
  // Delivering the posted layout request now makes the axes, legend and plot area take their
  // places before render, rather than after this function has returned.
  QCoreApplication::sendPostedEvents(chart, QEvent::LayoutRequest);
  scene.render(&painter, box, QRectF(QPointF(0, 0), box.size()), Qt::IgnoreAspectRatio);
}

}  // namespace vireloft::shell::kit
