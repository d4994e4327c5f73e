#include "shell/launcher.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/designdocument.h"
#include "shell/icons.h"
#include "shell/kit/qtext.h"
#include "shell/kit/sizes.h"
#include "shell/recentmenu.h"
#include "shell/shell.h"
#include "shell/website.h"

namespace vireloft::shell {

Launcher::Launcher(Shell& shell) : shell_(shell) {
  setObjectName(QStringLiteral("CircalcInitialFORM"));
  setWindowTitle(qs(launcherTitle()));
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* column = new QVBoxLayout(this);
  buildFileMenu(column);
  // The menu bar comes above the launcher's own area, which keeps its size.
  setFixedSize(pixelsFromTwips(LauncherWidth),
               pixelsFromTwips(LauncherHeight) + menuBar_->sizeHint().height());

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

void Launcher::buildFileMenu(QVBoxLayout* column) {
  // The FILE menu's commands that need no tool on screen: a design opens in the tools, behind
  // the launcher, as one given on the command line does.
  menuBar_ = new QMenuBar(this);
  column->setMenuBar(menuBar_);
  DesignDocument& document = shell_.document();
  QMenu* file = menuBar_->addMenu(QStringLiteral("FILE"));
  file->setObjectName(QStringLiteral("FileMenu"));
  openItem_ = file->addAction(QStringLiteral("Open…"));
  openItem_->setObjectName(QStringLiteral("OpenDesign"));
  openItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  openItem_->setShortcutContext(Qt::WindowShortcut);
  connect(openItem_, &QAction::triggered, this, [this] { shell_.document().openDesign(this); });
  file->addSeparator();
  recentMenu_ = file->addMenu(QStringLiteral("Recent Designs"));
  recentMenu_->setObjectName(QStringLiteral("RecentDesigns"));
  recoverItem_ = file->addAction(QStringLiteral("Recover Last Design"));
  recoverItem_->setObjectName(QStringLiteral("RecoverDesign"));
  connect(recoverItem_, &QAction::triggered, this, [this] { shell_.document().recover(this); });
  connect(file, &QMenu::aboutToShow, this, &Launcher::refreshFileMenu);
  connect(&document, &DesignDocument::recentChanged, this, &Launcher::refreshFileMenu);
  refreshFileMenu();
}

void Launcher::refreshFileMenu() {
  DesignDocument& document = shell_.document();
  openItem_->setEnabled(document.available());
  recoverItem_->setEnabled(document.hasRecoveryCopy());
  fillRecentDesigns(recentMenu_, document, this);
}

void Launcher::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int top = menuBar_->height();
  p.drawPixmap(0, top, launcherPicture(QSize(width(), height() - top)));
}

void Launcher::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!choosing_) shell_.windowClosed(this);
}

}  // namespace vireloft::shell
