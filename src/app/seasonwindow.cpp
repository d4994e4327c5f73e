/*
 * The Heating Season window shows a settings frame with two fields, a chart, a sentence label and
 * a table, all filled from ConnectedDesign. Committing either field stores both values through
 * setSeasonSettings. refresh runs on the design's changed signal only while the window is shown,
 * and showEvent refreshes when it opens; chartImage and chartDrawing refresh a hidden window
 * themselves. refresh writes the stored settings back into the fields, then rebuilds chart, table
 * and summary from one Season value. buildChart creates the series and axes once, and later only
 * their points and ranges change.
 */
#include "app/seasonwindow.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "app/connecteddesign.h"
#include "app/designview.h"
#include "app/heatingseason.h"
#include "app/seasontexts.h"
#include "roomload/roomloadwindow.h"
#include "shell/icons.h"
#include "shell/kit/colours.h"
#include "shell/kit/frames.h"
#include "shell/kit/keyboard.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "text/numbertext.h"

namespace vireloft::app {

using shell::qs;
namespace kit = shell::kit;

namespace {

constexpr int FirstWidth = 860;  // px, the window's first size
constexpr int FirstHeight = 720;
constexpr int ChartHeight = 340;  // px, at the least
constexpr int CurveWidth = 2;
constexpr int FieldWidth = 64;

QString fieldText(double value) { return qs(text::canonicalText(value)); }

}  // namespace

SeasonWindow::SeasonWindow(ConnectedDesign& design)
    : QWidget(nullptr, Qt::Window), design_(design) {
  QWidget* content =
      DesignViewContent(*this, QStringLiteral("HeatingSeason"),
                        QString::fromUtf8(HeatingSeasonText), QStringLiteral("season"));
  auto* column = new QVBoxLayout(content);
  column->addWidget(buildInputs(content));

  buildChart();
  view_ = new QChartView(chart_, content);
  view_->setObjectName(QStringLiteral("SeasonChart"));
  view_->setAccessibleName(QStringLiteral("Heating season chart"));
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumHeight(ChartHeight);
  // Stretch 1 gives the chart whatever height is left over; the other widgets keep their own
  // heights.
  column->addWidget(view_, 1);

  summary_ = new QLabel(content);
  summary_->setObjectName(QStringLiteral("SeasonSummary"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  summary_->setMargin(3);
  kit::paint(summary_, kit::Tone::Result);
  column->addWidget(summary_);

  table_ = new QTableWidget(content);
  table_->setObjectName(QStringLiteral("SeasonTable"));
  table_->setAccessibleName(QStringLiteral("Heating season table"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setMinimumHeight(200);
  column->addWidget(table_);

  resize(FirstWidth, FirstHeight);

  // Changes while the window is hidden are skipped; showEvent catches up when it opens.
  connect(&design_, &ConnectedDesign::changed, this, [this] {
    if (isVisible()) refresh();
  });
}

QWidget* SeasonWindow::buildInputs(QWidget* content) {
  QGroupBox* frame =
      kit::frame(content, QStringLiteral("SeasonInputs"), QStringLiteral("Heating season"));
  auto* grid = new QGridLayout(frame);
  const SeasonSettings& settings = design_.seasonSettings();

  balancePoint_ =
      new shell::NumericField(QStringLiteral("BalancePoint"), fieldText(settings.balancePoint),
                              fields::CharClass::SignedDecimal, 6, frame);
  fields::Check lowest = fields::below(0);
  // The lower limit is computed each time the check runs, from the first room's design outdoor
  // temperature in the room load window, or from 0 °F when there are no rooms. It therefore
  // follows edits made in that window.
  lowest.limit = [this] {
    const roomload::RoomLoadState& rooms = design_.roomWindow()->state();
    return static_cast<double>(
        LowestBalancePoint(rooms.Rooms.empty() ? 0.0f : rooms.Rooms.front().DesignOutdoorTemp));
  };
  fields::FieldRule balanceRule;
  // Built from two checks rather than clampRule, because the lower bound moves while the upper
  // bound is fixed.
  balanceRule.checks = {lowest, fields::above(HighestBalancePoint)};
  balancePoint_->setRule(balanceRule.normalising());
  balancePoint_->setUnit(QStringLiteral("\u00b0F"));

  minimumSupply_ =
      new shell::NumericField(QStringLiteral("MinimumSupply"), fieldText(settings.minimumSupply),
                              fields::CharClass::Decimal, 6, frame);
  // The same fixed clamp that ReadSeasonSettings applies when reading the file.
  minimumSupply_->setRule(
      fields::clampRule(LowestMinimumSupply, HighestSeasonSupply).normalising());
  minimumSupply_->setUnit(QStringLiteral("\u00b0F"));

  const struct {
    const char* caption;
    shell::NumericField* field;
  } rows[] = {{"Heating stops above (balance point):", balancePoint_},
              {"Lowest supply the heat source allows:", minimumSupply_}};
  int row = 0;
  for (const auto& r : rows) {
    QLabel* caption = kit::caption(frame, QString::fromUtf8(r.caption));
    caption->setBuddy(r.field);
    r.field->setFixedWidth(FieldWidth);
    r.field->setAccessibleName(caption->text());
    grid->addWidget(caption, row, 0);
    grid->addWidget(r.field, row, 1);
    grid->addWidget(kit::caption(frame, QStringLiteral("\u00b0F")), row, 2);
    // Both fields commit through the same slot, which reads both values, so committing one also
    // stores the other's present value.
    connect(r.field, &shell::NumericField::committed, this, &SeasonWindow::commitSettings);
    ++row;
  }
  // A fourth, empty column takes the spare width, keeping captions and fields at the left.
  grid->setColumnStretch(3, 1);
  return frame;
}

void SeasonWindow::buildChart() {
  chart_ = new QChart;
  chart_->setObjectName(QStringLiteral("SeasonPlot"));
  outdoorAxis_ = new QValueAxis;
  outdoorAxis_->setTitleText(QStringLiteral("Outdoor temperature (\u00b0F)"));
  waterAxis_ = new QValueAxis;
  waterAxis_->setTitleText(QStringLiteral("Supply water (\u00b0F)"));
  loadAxis_ = new QValueAxis;
  loadAxis_->setTitleText(QStringLiteral("Building load (Btu/hr)"));
  loadAxis_->setLabelFormat(QStringLiteral("%.0f"));
  chart_->addAxis(outdoorAxis_, Qt::AlignBottom);
  chart_->addAxis(waterAxis_, Qt::AlignLeft);
  chart_->addAxis(loadAxis_, Qt::AlignRight);

  load_ = new QLineSeries;
  load_->setName(QStringLiteral("Building load"));
  chart_->addSeries(load_);
  load_->attachAxis(outdoorAxis_);
  load_->attachAxis(loadAxis_);
  minimum_ = new QLineSeries;
  minimum_->setName(QStringLiteral("Minimum supply"));
  designPoints_ = new QScatterSeries;
  designPoints_->setName(QStringLiteral("Design point"));
  designPoints_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  designPoints_->setMarkerSize(9);
  std::vector<QAbstractSeries*> water = {minimum_};
  for (const char* name : {"Zone 1 supply", "Zone 2 supply", "Circuit supply"}) {
    auto* series = new QLineSeries;
    series->setName(QString::fromUtf8(name));
    supply_.push_back(series);
    water.push_back(series);
  }
  water.push_back(designPoints_);
  for (QAbstractSeries* series : water) {
    chart_->addSeries(series);
    series->attachAxis(outdoorAxis_);
    series->attachAxis(waterAxis_);
  }
  chart_->legend()->setAlignment(Qt::AlignBottom);
  applyTheme();
}

void SeasonWindow::applyTheme() {
  const bool dark = kit::isDark(QApplication::palette(this));
  // themeDark_ starts at -1, so the first call always sets the colours. Later calls return at once
  // unless the palette changed between dark and light.
  if (themeDark_ == static_cast<int>(dark)) return;
  themeDark_ = static_cast<int>(dark);
  chart_->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
  const kit::SeasonColours colours = kit::seasonColours(dark);
  chart_->setBackgroundBrush(colours.paper);
  // supply_ holds zone 1, zone 2 and circuit in that order, indexing colours.supply the same way,
  // so colours.supply needs at least that many entries.
  for (std::size_t i = 0; i < supply_.size(); ++i)
    supply_[i]->setPen(QPen(colours.supply[i], CurveWidth));
  load_->setPen(QPen(colours.load, CurveWidth, Qt::DashLine));
  minimum_->setPen(QPen(colours.minimum, 1, Qt::DotLine));
  designPoints_->setColor(colours.point);
  designPoints_->setBorderColor(colours.point);
}

void SeasonWindow::changeEvent(QEvent* event) {
  // A change of the window's own palette and of the application's palette both re-apply the
  // colours.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
    applyTheme();
  QWidget::changeEvent(event);
}

void SeasonWindow::showEvent(QShowEvent* event) {
  refresh();
  QWidget::showEvent(event);
}

report::Drawing SeasonWindow::chartDrawing() {
  // A hidden window gets no refresh on changes, so the chart is brought up to date before it is
  // drawn.
  if (!isVisible()) refresh();
  const QSize size = view_->isVisible() ? view_->size() : QSize(FirstWidth, ChartHeight);
  // A view that was never shown has no laid-out size. It is given the first width and the chart's
  // minimum height so that render has a size to draw at.
  if (!view_->isVisible()) view_->resize(size);
  QChartView* view = view_;
  // The lambda keeps only the view pointer, so the drawing must be painted while the window still
  // exists.
  return {QStringLiteral("The heating season"), QSizeF(size),
          [view](QPainter& painter) { view->render(&painter); }};
}

QImage SeasonWindow::chartImage(double scale) {
  if (!isVisible()) refresh();
  const QSize size = view_->isVisible() ? view_->size() : QSize(FirstWidth, ChartHeight);
  if (!view_->isVisible()) view_->resize(size);
  // scale multiplies the pixel size while the device pixel ratio keeps the logical size. A scale
  // of 2.0 renders an 860×340 chart as a 1720×680 image.
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  // Filling with the chart's background colour first keeps any area the view does not paint from
  // staying transparent.
  image.fill(chart_->backgroundBrush().color());
  QPainter painter(&image);
  view_->render(&painter);
  return image;
}

// Both fields overwrite the default-constructed settings, so what is stored is always the two
// fields' present values.
void SeasonWindow::commitSettings() {
  SeasonSettings settings;
  settings.balancePoint = static_cast<float>(balancePoint_->value());
  settings.minimumSupply = static_cast<float>(minimumSupply_->value());
  design_.setSeasonSettings(settings);
}

void SeasonWindow::refresh() {
  // Counted first, so refreshes() counts every call.
  ++refreshes_;
  const SeasonSettings& settings = design_.seasonSettings();
  // A field is rewritten only when its value differs from the stored setting, so a field that
  // already matches keeps its text.
  if (balancePoint_->value() != static_cast<double>(settings.balancePoint))
    balancePoint_->writeQuietly(fieldText(settings.balancePoint));
  if (minimumSupply_->value() != static_cast<double>(settings.minimumSupply))
    minimumSupply_->writeQuietly(fieldText(settings.minimumSupply));

  // One Season copy feeds the chart, table and sentences, so all three show the same calculation.
  const Season season = design_.season();
  showChart(season);
  showTable(season);
  QStringList sentences;
  for (const std::string& sentence : SeasonSentences(season)) sentences << qs(sentence);
  SetChangedText(summary_, sentences.join(QLatin1Char('\n')));
}

void SeasonWindow::showChart(const Season& season) {
  const SeasonChartFrame frame = MakeSeasonChartFrame(season);
  outdoorAxis_->setRange(frame.outdoorFrom, frame.outdoorTo);
  waterAxis_->setRange(frame.waterFrom, frame.waterTo);
  loadAxis_->setRange(0.0, frame.loadTo);

  QList<QPointF> loads;
  for (std::size_t i = 0; i < season.outdoor.size(); ++i)
    loads << QPointF(season.outdoor[i], season.buildingLoad[i]);
  load_->replace(loads);
  // The minimum supply is a flat line across the whole outdoor range of the frame.
  minimum_->replace({QPointF(frame.outdoorFrom, season.minimumSupply),
                     QPointF(frame.outdoorTo, season.minimumSupply)});

  // Every supply curve is cleared first, so a simulator that is gone, or no longer met at design,
  // leaves no old curve behind.
  for (QLineSeries* series : supply_) series->clear();
  QList<QPointF> designPoints;
  for (const SimulatorSeason& s : season.simulators) {
    // The circuit takes slot 2 and zone n takes slot n−1. A zone above 2 gives a slot past the end
    // and is skipped, and so is zone 0, whose n−1 wraps to a huge size_t.
    const std::size_t slot = s.isCircuit() ? 2 : static_cast<std::size_t>(s.zone - 1);
    if (slot >= supply_.size() || !s.metAtDesign()) continue;  // said, not drawn
    QList<QPointF> points;
    // Points that are not met are left out, so the line joins the met points on either side of
    // them.
    for (std::size_t i = 0; i < s.points.size(); ++i)
      if (s.points[i].met) points << QPointF(season.outdoor[i], s.points[i].needed);
    supply_[slot]->replace(points);
    // The design point is the simulator's first point, placed at the first outdoor temperature.
    designPoints << QPointF(season.outdoor.front(), s.points.front().needed);
  }
  designPoints_->replace(designPoints);
  // The legend lists only the curves the design has.
  for (std::size_t slot = 0; slot < supply_.size(); ++slot) {
    // A curve without points hides its legend marker.
    const bool drawn = supply_[slot]->count() > 0;
    for (QLegendMarker* marker : chart_->legend()->markers(supply_[slot]))
      marker->setVisible(drawn);
  }
}

void SeasonWindow::showTable(const Season& season) {
  const SeasonTable table = MakeSeasonTable(season);
  QStringList headings;
  for (const std::string& heading : table.headings) headings << qs(heading);
  // The column count follows the headings, which grow with the number of simulators.
  table_->setColumnCount(static_cast<int>(headings.size()));
  table_->setHorizontalHeaderLabels(headings);
  table_->setRowCount(static_cast<int>(table.rows.size()));
  for (std::size_t r = 0; r < table.rows.size(); ++r)
    for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
      const QString cell = qs(table.rows[r][c]);
      QTableWidgetItem* item = table_->item(static_cast<int>(r), static_cast<int>(c));
      // Existing cells are reused and only new ones are created, right-aligned. A cell's text is
      // set only when it differs.
      if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
      }
      if (item->text() != cell) item->setText(cell);
    }
}

}  // namespace vireloft::app
