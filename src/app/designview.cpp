/*
 * Sets up a top-level design view window with a scrolling content area, and updates label text
 * only when it changes. DesignViewContent parents the scroll area, content widget and layout to
 * the window, so the window owns them.
 */
#include "app/designview.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "shell/icons.h"
#include "shell/kit/keyboard.h"

namespace vireloft::app {

QWidget* DesignViewContent(QWidget& window, const QString& name, const QString& title,
                           const QString& part) {
  window.setObjectName(name);
  window.setWindowTitle(title);
  window.setWindowIcon(shell::programIcon());
  window.setAttribute(Qt::WA_QuitOnClose, false);
  shell::kit::closeOnEscape(&window);

  auto* scroller = new QScrollArea(&window);
  scroller->setObjectName(part + QStringLiteral("Scroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  // Lets the content widget grow and shrink with the viewport, so it scrolls only once it no
  // longer fits.
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);
  auto* content = new QWidget(scroller);
  content->setObjectName(part + QStringLiteral("Content"));
  scroller->setWidget(content);
  auto* outer = new QVBoxLayout(&window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroller);
  return content;
}

void SetChangedText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

}  // namespace vireloft::app
