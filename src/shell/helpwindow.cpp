/*
 * Builds a help window from the HelpInfo entry for an id: a large bold heading, the help text as
 * read-only plain text in a scrolling box, and a Close button. helpText loads that text from the
 * compiled-in resources and registers them on its first call. Close only hides the window, while
 * the title bar's close box reports the window to the shell through windowClosed.
 */
#include "shell/helpwindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/kit/keyboard.h"
#include "shell/kit/placement.h"
#include "shell/kit/qtext.h"
#include "shell/kit/sizes.h"
#include "shell/shell.h"

// The help texts are compiled into the window library; a static library has to register them.
static void registerHelpTexts() { Q_INIT_RESOURCE(help); }

namespace vireloft::shell {

QString helpText(HelpId id) {
  // A function-local static is initialised only once, so the resources are registered on the first
  // call; the comma expression just gives the static a value to hold.
  static const bool registered = (registerHelpTexts(), true);
  Q_UNUSED(registered);
  QFile file(qs(helpInfo(id).resource));
  // A resource that cannot be opened gives an empty string, and the window then shows an empty
  // text box instead of failing.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll());  // the texts are UTF-8
}

HelpWindow::HelpWindow(HelpId id, Shell& shell) : shell_(shell) {
  const HelpInfo& info = helpInfo(id);
  setObjectName(qs(info.windowName));
  setWindowTitle(qs(info.title));
  setWindowFlag(Qt::Window);
  kit::closeOnEscape(this);

  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(qs(info.heading), this);
  heading->setObjectName(QStringLiteral("Label1"));
  QFont headingFont = heading->font();
  // The heading is 1.4 times the label's own point size, so 9 pt becomes 12.6 pt.
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
  headingFont.setBold(true);
  heading->setFont(headingFont);
  layout->addWidget(heading);

  auto* text = new QTextEdit(this);
  text->setObjectName(QStringLiteral("license"));
  text->setReadOnly(true);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setLineWrapMode(QTextEdit::WidgetWidth);
  text->setAcceptRichText(false);
  // setPlainText, together with setAcceptRichText(false), shows markup-like characters in the text
  // literally.
  text->setPlainText(helpText(id));
  // Stretch 1 gives the text box all spare height; the heading and the button keep their natural
  // heights.
  layout->addWidget(text, 1);

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("Command1"));
  // Hiding keeps the widget and its scroll position, and closeEvent is not reached this way.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  layout->addWidget(close, 0, Qt::AlignHCenter);

  // The preferred size is given in twips and converted to pixels before resizeToFit applies it.
  kit::resizeToFit(this,
                   QSize(pixelsFromTwips(HelpWindowWidth), pixelsFromTwips(HelpWindowHeight)));
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // The close is accepted first, and the shell is told afterwards so it can let go of this window.
  shell_.windowClosed(this);
}

}  // namespace vireloft::shell
