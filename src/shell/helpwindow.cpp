#include "shell/helpwindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/qtext.h"
#include "shell/shell.h"

// The help texts are compiled into this static library, whose resource initializer no program
// refers to; registering the resource here keeps the linker from dropping it.
static void registerHelpTexts() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(help);
    return true;
  }();
  (void)registered;
}

namespace vireloft::shell {

QString helpText(HelpId id) {
  registerHelpTexts();
  QFile file(qs(helpInfo(id).resource));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll());
}

HelpWindow::HelpWindow(HelpId id, Shell& shell) : id_(id), shell_(shell) {
  const HelpInfo& info = helpInfo(id);
  setObjectName(qs(info.windowName));
  setWindowTitle(qs(info.title));
  setWindowFlag(Qt::Window);

  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(qs(info.heading), this);
  heading->setObjectName(QStringLiteral("Label1"));
  QFont headingFont = heading->font();
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
  headingFont.setBold(true);
  heading->setFont(headingFont);
  layout->addWidget(heading);

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("license"));
  text_->setReadOnly(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setPlainText(helpText(id));
  layout->addWidget(text_, 1);

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("Command1"));
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  layout->addWidget(close, 0, Qt::AlignHCenter);

  resize(pixelsFromTwips(9000), pixelsFromTwips(7200));
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  shell_.windowClosed(this);
}

}  // namespace vireloft::shell
