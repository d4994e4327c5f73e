#include "shell/modulewindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/icons.h"
#include "shell/printing.h"
#include "shell/qtext.h"
#include "shell/shell.h"
#include "shell/website.h"

namespace vireloft::shell {

ModuleWindow::ModuleWindow(ModuleId id, Shell& shell) : id_(id), shell_(shell) {
  const ModuleInfo& info = moduleInfo(id);
  setObjectName(qs(info.windowName));
  setWindowTitle(qs(info.title));
  buildFrame();
  resize(pixelsFromTwips(ModuleClientWidth),
         pixelsFromTwips(ModuleClientHeight) + menuBar()->sizeHint().height());
}

void ModuleWindow::buildFrame() {
  auto* exitItem = menuBar()->addAction(QStringLiteral("EXIT"));
  exitItem->setObjectName(QStringLiteral("EXIT"));
  connect(exitItem, &QAction::triggered, this, [this] { shell_.ExitAllModules(); });

  auto* website = menuBar()->addMenu(QStringLiteral("WEBSITE"));
  website->setObjectName(QStringLiteral("WEBSITE"));
  auto* link = website->addAction(qs(WebsiteAddressText));
  link->setObjectName(QStringLiteral("WebsiteLink"));
  connect(link, &QAction::triggered, this, [] { OpenWebsite(); });

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(6, 4, 6, 6);
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  for (ModuleId target : ModuleLoadOrder) {
    const ModuleInfo& info = moduleInfo(target);
    auto* button = new QPushButton(central);
    button->setObjectName(qs(info.buttonName));
    button->setToolTip(qs(info.toolTip));
    button->setIcon(moduleIcon(target));
    button->setIconSize(QSize(FrameButtonIconSize, FrameButtonIconSize));
    button->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(button);
    if (target != id_)
      connect(button, &QPushButton::clicked, this,
              [this, target] { shell_.switchModule(*this, target); });
  }
  row->addStretch(1);
  QPushButton* print =
      kit::commandButton(central, QStringLiteral("PrintScreen"), QStringLiteral("Print Screen"));
  connect(print, &QPushButton::clicked, this, [this] { PrintWindowImage(this); });
  row->addWidget(print);
  QPushButton* help = kit::commandButton(central, QStringLiteral("Help"), QStringLiteral("?"));
  help->setFixedWidth(HelpButtonWidth);
  connect(help, &QPushButton::clicked, this, [this] { shell_.showHelp(moduleInfo(id_).help); });
  row->addWidget(help);
  column->addLayout(row);

  area_ = new QWidget(central);
  area_->setObjectName(QStringLiteral("moduleArea"));
  column->addWidget(area_, 1);
  setCentralWidget(central);
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  shell_.ExitAllModules();
}

}  // namespace vireloft::shell
