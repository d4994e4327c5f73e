#pragma once
// The bar graph of a room's loss paths: one red bar per path (Bargraph(i)), growing to the right
// from a common left edge, with the path's loss written above it (Heatout(i)). A share of 100 %
// is 2655 twips long; a negligible path has the 15-twip minimum.

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

#include "roomload/roomloadreport.h"

class QFont;
class QPainter;

namespace vireloft::shell::kit {
class ResultLabel;
}

namespace vireloft::roomload {

// Where row i of the graph goes, in pixels of the graph widget, for a bar of `lengthTwips` under
// a loss text `textHeight` pixels high (the height of a line of the graph's font).
struct BarGraphRow {
  QRect heatout;  // the loss text
  QRect bar;      // the bar
};
constexpr int DefaultTextHeight = 16;  // px
BarGraphRow barGraphRow(int row, double lengthTwips, int textHeight = DefaultTextHeight);
QSize barGraphSize(int textHeight = DefaultTextHeight);

// The graph as a report prints it, one per room: the room's name above, each path's name in a
// column on the left, level with its row, and the graph's rows to the right of the names. In
// pixels of the graph's own 96-dpi drawing.
struct NamedBarGraphLayout {
  QRect title;                      // the room's name
  std::array<QRect, 6> names;       // path i's name, as high as its row
  std::array<BarGraphRow, 6> rows;  // the loss text and the bar of path i
  QSize size;                       // the whole picture
};
NamedBarGraphLayout namedBarGraphLayout(const std::array<double, 6>& lengthsTwips, int nameWidth,
                                        int textHeight = DefaultTextHeight);

// Draws the named graph on paper: the names and loss texts in ink, the bars as the window's.
void paintNamedBarGraph(QPainter& painter, const NamedBarGraphLayout& layout, const QString& title,
                        const std::array<QString, 6>& names, const std::array<QString, 6>& losses);

// A room on paper, in `font` (sized in pixels): its named bar graph, and beside it the room as a
// box seen at an angle with its surfaces, volume and temperatures listed.
QSizeF roomPaperSize(const RoomBarGraph& room, const QFont& font);
void paintRoomPaper(QPainter& painter, const RoomBarGraph& room, const QFont& font);

// One bar: a red block whose length is kept in twips.
class LossBar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(double barLength READ barLength)

 public:
  explicit LossBar(QWidget* parent = nullptr);

  double barLength() const { return length_; }  // twips
  void setBarLength(double twips);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double length_ = 0;
};

class LossBarGraph : public QWidget {
  Q_OBJECT

 public:
  explicit LossBarGraph(QWidget* parent = nullptr);

  // Row i shows `lossText` above a bar of `lengthTwips`.
  void setPath(int i, const QString& lossText, double lengthTwips);

  QSize sizeHint() const override { return barGraphSize(textHeight_); }
  QSize minimumSizeHint() const override { return barGraphSize(textHeight_); }

 private:
  int textHeight_;
  std::array<LossBar*, 6> bars_{};
  std::array<shell::kit::ResultLabel*, 6> heatout_{};
};

}  // namespace vireloft::roomload
