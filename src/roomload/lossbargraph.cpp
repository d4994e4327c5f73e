#include "roomload/lossbargraph.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "roomload/roomload.h"
#include "shell/qtext.h"
#include "shell/windowkit.h"

namespace vireloft::roomload {
namespace {

constexpr int LeftEdge = 6;     // px
constexpr int Top = 2;          // px
constexpr int BarHeight = 11;   // px
constexpr int RowGap = 2;       // px, between a bar and the next row's text
constexpr int RightMargin = 6;  // px

int fullBarPixels() { return shell::pixelsFromTwips(FullBarLength); }

int rowPitch(int textHeight) { return textHeight + BarHeight + RowGap; }

}  // namespace

BarGraphRow barGraphRow(int row, double lengthTwips, int textHeight) {
  const int top = Top + row * rowPitch(textHeight);
  const double clamped = std::clamp(lengthTwips, 0.0, FullBarLength);
  const int width = std::max(1, shell::pixelsFromTwips(clamped));
  return {QRect(LeftEdge, top, fullBarPixels(), textHeight),
          QRect(LeftEdge, top + textHeight, width, BarHeight)};
}

QSize barGraphSize(int textHeight) {
  return {LeftEdge + fullBarPixels() + RightMargin, Top + PathCount * rowPitch(textHeight)};
}

LossBar::LossBar(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// The bar fills its whole rectangle: only a new size changes what it shows, and the new geometry
// repaints it then.
void LossBar::setBarLength(double twips) { length_ = twips; }

void LossBar::paintEvent(QPaintEvent*) {
  const shell::kit::ColourPair colours = shell::kit::barColours();
  QPainter p(this);
  p.fillRect(rect(), colours.background);
  p.setPen(colours.text);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

LossBarGraph::LossBarGraph(QWidget* parent)
    : QWidget(parent), textHeight_(QFontMetrics(font()).height()) {
  for (int i = 0; i < PathCount; ++i) {
    auto* label = new shell::kit::ResultLabel(this);
    label->setResult(QStringLiteral("22200"));
    label->setObjectName(shell::arrayName("Heatout", i));
    auto* bar = new LossBar(this);
    bar->setObjectName(shell::arrayName("Bargraph", i));
    heatout_[static_cast<std::size_t>(i)] = label;
    bars_[static_cast<std::size_t>(i)] = bar;
    setPath(i, label->text(), MinimumBarLength);
  }
  setFixedSize(barGraphSize(textHeight_));
}

void LossBarGraph::setPath(int i, const QString& lossText, double lengthTwips) {
  if (i < 0 || i >= PathCount) return;
  const auto index = static_cast<std::size_t>(i);
  const BarGraphRow row = barGraphRow(i, lengthTwips, textHeight_);
  heatout_[index]->setResult(lossText);
  heatout_[index]->setGeometry(row.heatout);
  bars_[index]->setBarLength(lengthTwips);
  bars_[index]->setGeometry(row.bar);
}

}  // namespace vireloft::roomload
