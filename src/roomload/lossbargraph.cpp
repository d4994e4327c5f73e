/*
 * Lays out and paints the loss bar graph, both as live widgets and as a printed picture.
 * barGraphRow is the single source of row geometry. LossBarGraph places its labels and bars with
 * it, and namedBarGraphLayout shifts the same rows right of a name column and below a title for
 * paper. roomPaperPlaces computes a room page's positions in one place, so roomPaperSize and
 * paintRoomPaper agree on the size reported and the area filled. Lengths arrive in twips and
 * become pixels here.
 */
#include "roomload/lossbargraph.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "roomload/areavolume.h"
#include "roomload/roomload.h"
#include "roomload/roomloadtexts.h"
#include "roomload/shapepicture.h"
#include "shell/kit/colours.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/sizes.h"

namespace vireloft::roomload {
namespace {

constexpr int LeftEdge = 6;     // px
constexpr int Top = 2;          // px
constexpr int BarHeight = 11;   // px
constexpr int RowGap = 2;       // px, between a bar and the next row's text
constexpr int RightMargin = 6;  // px

// Pixel width of a full-length bar; each row's loss-text rectangle takes this width whatever the
// bar's length.
int fullBarPixels() { return shell::pixelsFromTwips(FullBarLength); }

// Height of one row: the loss text, the bar below it, then the gap. With a 16-pixel text this is
// 16 + 11 + 2 = 29.
int rowPitch(int textHeight) { return textHeight + BarHeight + RowGap; }

constexpr int NameGap = 8;  // px, between the names and the graph

// The outline is shrunk by one pixel at the right and bottom so that, drawn with a one-pixel pen,
// it stays inside the filled rectangle.
void paintBar(QPainter& p, const QRectF& bar) {
  const shell::kit::ColourPair colours = shell::kit::barColours();
  p.fillRect(bar, colours.background);
  p.setPen(colours.text);
  p.setBrush(Qt::NoBrush);
  p.drawRect(bar.adjusted(0, 0, -1, -1));
}

}  // namespace

// Row tops step by rowPitch from Top: with textHeight 16, row 2 starts at 2 + 2 × 29 = 60, its
// text fills y 60–75 and its bar y 76–86. The length is clamped to 0..FullBarLength before
// conversion, and a bar is never narrower than one pixel, so a zero length still shows.
BarGraphRow barGraphRow(int row, double lengthTwips, int textHeight) {
  const int top = Top + row * rowPitch(textHeight);
  const double clamped = std::clamp(lengthTwips, 0.0, FullBarLength);
  const int width = std::max(1, shell::pixelsFromTwips(clamped));
  return {QRect(LeftEdge, top, fullBarPixels(), textHeight),
          QRect(LeftEdge, top + textHeight, width, BarHeight)};
}

// Width is the full bar plus both margins; height covers PathCount rows from Top.
QSize barGraphSize(int textHeight) {
  return {LeftEdge + fullBarPixels() + RightMargin, Top + PathCount * rowPitch(textHeight)};
}

NamedBarGraphLayout namedBarGraphLayout(const std::array<double, 6>& lengthsTwips, int nameWidth,
                                        int textHeight) {
  NamedBarGraphLayout l;
  // A negative name width counts as zero, so the graph never starts left of NameGap.
  nameWidth = std::max(0, nameWidth);
  const int graphLeft = nameWidth + NameGap;  // the graph's own left edge follows the names
  const QSize graph = barGraphSize(textHeight);
  l.size = QSize(graphLeft + graph.width(), 0);
  l.title = QRect(LeftEdge, Top, l.size.width() - LeftEdge - RightMargin, textHeight);
  // QRect::bottom() is the title's last pixel row, so +1 starts just below it, then RowGap
  // follows. With textHeight 16 the title covers y 2–17 and graphTop is 20.
  const int graphTop = l.title.bottom() + 1 + RowGap;
  for (std::size_t i = 0; i < l.rows.size(); ++i) {
    BarGraphRow row = barGraphRow(static_cast<int>(i), lengthsTwips[i], textHeight);
    row.heatout.translate(graphLeft, graphTop);
    row.bar.translate(graphLeft, graphTop);
    l.rows[i] = row;
    // Each name rectangle spans its row's text and bar together, so the vertically centred name
    // sits level with the whole row.
    l.names[i] =
        QRect(LeftEdge, row.heatout.top(), nameWidth, row.bar.bottom() - row.heatout.top() + 1);
  }
  // The height is set after the rows, from graphTop plus the bare graph's height, which already
  // includes that graph's own Top offset.
  l.size.setHeight(graphTop + graph.height());
  return l;
}

void paintNamedBarGraph(QPainter& p, const NamedBarGraphLayout& l, const QString& title,
                        const std::array<QString, 6>& names, const std::array<QString, 6>& losses) {
  const shell::kit::PictureColours colours = shell::kit::pictureColours();
  p.fillRect(QRect(QPoint(0, 0), l.size), colours.paper);
  p.setPen(colours.ink);
  QFont bold = p.font();
  bold.setBold(true);
  // Bold is set between save and restore so the names and loss texts drawn afterwards use the
  // painter's original font.
  p.save();
  p.setFont(bold);
  p.drawText(l.title, Qt::AlignLeft | Qt::AlignVCenter, title);
  p.restore();
  for (std::size_t i = 0; i < l.rows.size(); ++i) {
    // The pen is set again on each row because paintBar leaves it on the bar's text colour.
    p.setPen(colours.ink);
    p.drawText(l.names[i], Qt::AlignLeft | Qt::AlignVCenter, names[i]);
    p.drawText(l.rows[i].heatout, Qt::AlignLeft | Qt::AlignVCenter, losses[i]);
    paintBar(p, l.rows[i].bar);
  }
}

namespace {

// The room as a box seen at an angle, on paper.
constexpr double SketchWidth = 150;
constexpr double SketchHeight = 105;
constexpr double PaperGap = 14;    // between the graph, the box and the list
constexpr double ListWidth = 190;  // the room's surfaces and temperatures

struct RoomPaperPlaces {
  NamedBarGraphLayout graph;
  QRectF sketch;
  QRectF list;
  QSizeF size;
  double line = 0;
};

// The name column is as wide as the widest of PathNames in this font. The sketch and list start
// PaperGap right of the graph and 4 pixels below the title. The list gets one line per surface and
// temperature plus one more, covering the half-line gap painted between them. The page is as high
// as the taller of graph and list, plus 4.
RoomPaperPlaces roomPaperPlaces(const RoomBarGraph& room, const QFont& font) {
  const QFontMetrics metrics(font);
  int nameWidth = 0;
  for (std::string_view name : PathNames)
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(shell::qs(name)));
  RoomPaperPlaces places;
  places.line = metrics.height() + 2;
  places.graph = namedBarGraphLayout(room.barLength, nameWidth, metrics.height());
  const double left = places.graph.size.width() + PaperGap;
  const double top = places.graph.title.bottom() + 4;
  places.sketch = QRectF(left, top, SketchWidth, SketchHeight);
  const auto lines = static_cast<double>(room.surfaces.size() + room.temperatures.size() + 1);
  places.list = QRectF(left + SketchWidth + PaperGap, top, ListWidth, lines * places.line);
  places.size = QSizeF(places.list.right(),
                       std::max<double>(places.graph.size.height(), places.list.bottom()) + 4);
  return places;
}

}  // namespace

QSizeF roomPaperSize(const RoomBarGraph& room, const QFont& font) {
  return roomPaperPlaces(room, font).size;
}

void paintRoomPaper(QPainter& p, const RoomBarGraph& room, const QFont& font) {
  const RoomPaperPlaces places = roomPaperPlaces(room, font);
  const shell::kit::ReportColours colours = shell::kit::reportColours();
  // Save and restore keep the antialiasing, font and pens set here from reaching the caller's
  // painter.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(QPointF(0, 0), places.size), colours.paper);
  p.setFont(font);
  std::array<QString, PathCount> names;
  std::array<QString, PathCount> losses;
  for (std::size_t i = 0; i < PathCount; ++i) {
    names[i] = shell::qs(PathNames[i]);
    losses[i] = shell::qs(room.loss[i]);
  }
  // The room's name is the graph's title.
  paintNamedBarGraph(p, places.graph, shell::qs(room.roomName), names, losses);

  // The room: a box seen at an angle.
  const ShapeDrawing box = shapeDrawing(FlatCeilingRoom, places.sketch);
  const shell::kit::PictureColours ink = shell::kit::pictureColours();
  p.setPen(QPen(ink.ink, 1.5));
  // The box outline is filled and drawn solid; its edges are then drawn dashed with no brush.
  p.setBrush(QColor(200, 222, 240));
  p.drawPath(box.outline);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink.ink, 1, Qt::DashLine));
  p.drawPath(box.edges);

  p.setPen(colours.ink);
  double y = places.list.top();
  // Each call draws one line at y and moves down a line; TextDontClip lets a line longer than the
  // list width run on rather than be cut.
  const auto write = [&](const std::string& text) {
    p.drawText(QRectF(places.list.left(), y, places.list.width(), places.line),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, shell::qs(text));
    y += places.line;
  };
  for (const std::string& surface : room.surfaces) write(surface);
  // Half a line separates the surfaces from the temperatures.
  y += places.line / 2;
  for (const std::string& temperature : room.temperatures) write(temperature);
  p.restore();
}

// paintEvent covers the whole widget, so Qt need not erase it first.
LossBar::LossBar(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// The bar fills its whole rectangle: only a new size changes what it shows, and the new geometry
// repaints it then.
void LossBar::setBarLength(double twips) { length_ = twips; }

void LossBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paintBar(p, rect());
}

LossBarGraph::LossBarGraph(QWidget* parent)
    : QWidget(parent), textHeight_(QFontMetrics(font()).height()) {
  for (int i = 0; i < PathCount; ++i) {
    auto* label = new shell::kit::ResultLabel(this);
    // Each row starts with this fixed text and a minimum-length bar until setPath is called for
    // it.
    label->setResult(QStringLiteral("22200"));
    label->setObjectName(shell::arrayName("Heatout", i));
    auto* bar = new LossBar(this);
    bar->setObjectName(shell::arrayName("Bargraph", i));
    heatout_[static_cast<std::size_t>(i)] = label;
    bars_[static_cast<std::size_t>(i)] = bar;
    setPath(i, label->text(), MinimumBarLength);
  }
  // The widget is fixed to exactly the size of its rows.
  setFixedSize(barGraphSize(textHeight_));
}

void LossBarGraph::setPath(int i, const QString& lossText, double lengthTwips) {
  // Rows outside 0..PathCount−1 are ignored.
  if (i < 0 || i >= PathCount) return;
  const auto index = static_cast<std::size_t>(i);
  const BarGraphRow row = barGraphRow(i, lengthTwips, textHeight_);
  heatout_[index]->setResult(lossText);
  heatout_[index]->setGeometry(row.heatout);
  // The bar keeps the unclamped length in twips, while its geometry, which is what gets painted,
  // comes from the clamped length.
  bars_[index]->setBarLength(lengthTwips);
  bars_[index]->setGeometry(row.bar);
}

}  // namespace vireloft::roomload
