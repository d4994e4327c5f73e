/*
 * Builds the sky background behind the launcher and the information windows. skyContent puts a
 * margin-free layout on the window with a frameless scroll area, places a fixed-size SkyPanel
 * inside it, and caps the window at that size. The panel paints the launcher picture at its own
 * size.
 */
#include "shell/skypanel.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "shell/icons.h"
#include "shell/kit/placement.h"

namespace vireloft::shell {

SkyPanel::SkyPanel(QSize size, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("skyPanel"));
  setFixedSize(size);
}

void SkyPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, launcherPicture(size()));
}

SkyPanel* skyContent(QWidget* window, QSize size) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scroller = new QScrollArea(window);
  scroller->setObjectName(QStringLiteral("skyScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);  // its controls take the focus, and it follows them
  auto* panel = new SkyPanel(size, scroller);
  scroller->setWidget(panel);
  layout->addWidget(scroller);
  window->setMaximumSize(size);
  kit::resizeToFit(window, size);
  return panel;
}

}  // namespace vireloft::shell
