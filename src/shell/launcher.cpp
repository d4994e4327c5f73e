#include "shell/launcher.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/icons.h"
#include "shell/kit/qtext.h"
#include "shell/kit/sizes.h"
#include "shell/shell.h"
#include "shell/website.h"

namespace vireloft::shell {

Launcher::Launcher(Shell& shell) : shell_(shell) {
  setObjectName(QStringLiteral("CircalcInitialFORM"));
  setWindowTitle(qs(launcherTitle()));
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(pixelsFromTwips(LauncherWidth), pixelsFromTwips(LauncherHeight));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 150, 24, 18);
  auto* row = new QHBoxLayout;
  row->setSpacing(14);
  for (ModuleId id : ModuleLoadOrder) {
    const ModuleInfo& info = moduleInfo(id);
    auto* button = new QToolButton(this);
    button->setObjectName(qs(info.buttonName));
    button->setToolTip(qs(info.toolTip));
    button->setIcon(moduleIcon(id));
    button->setIconSize(QSize(LauncherButtonIconSize, LauncherButtonIconSize));
    // The module name in two lines under the picture.
    QString caption = qs(info.toolTip);
    const qsizetype middle = caption.indexOf(QLatin1Char(' '), caption.size() / 2 - 3);
    if (middle > 0) caption[middle] = QLatin1Char('\n');
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumWidth(128);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &QToolButton::clicked, this, [this, id] {
      choosing_ = true;
      shell_.chooseModule(id);
    });
    row->addWidget(button);
  }
  column->addLayout(row);
  column->addStretch(1);

  auto* bottom = new QHBoxLayout;
  auto* site = new QPushButton(qs(WebsiteAddressText), this);
  site->setObjectName(QStringLiteral("Command1"));
  site->setToolTip(QStringLiteral("About the Lernova website"));
  connect(site, &QPushButton::clicked, this, [this] {
    choosing_ = true;
    shell_.openInfoFromLauncher(InfoId::SiteInfo);
  });
  auto* edition = new QPushButton(QStringLiteral("Lernova Design Edition"), this);
  edition->setObjectName(QStringLiteral("Command3"));
  edition->setToolTip(QStringLiteral("About the full design edition"));
  connect(edition, &QPushButton::clicked, this, [this] {
    choosing_ = true;
    shell_.openInfoFromLauncher(InfoId::EditionInfo1);
  });
  auto* help = new QPushButton(QStringLiteral("?"), this);
  help->setObjectName(QStringLiteral("Help"));
  help->setFixedWidth(HelpButtonWidth);
  connect(help, &QPushButton::clicked, this, [this] { shell_.showHelp(HelpId::Main); });
  bottom->addWidget(site);
  bottom->addWidget(edition);
  bottom->addStretch(1);
  bottom->addWidget(help);
  column->addLayout(bottom);
}

void Launcher::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, launcherPicture(size()));
}

void Launcher::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!choosing_) shell_.windowClosed(this);
}

}  // namespace vireloft::shell
