#include "shell/modulewindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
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
  setWindowIcon(programIcon());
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

  // HELP comes last in the menu bar; a module's own menus go before it (addMenu).
  QMenu* helpMenu = new QMenu(QStringLiteral("HELP"), this);
  helpMenu->setObjectName(QStringLiteral("HelpMenu"));
  QAction* helpItem = helpMenu->addAction(QStringLiteral("Help for This Tool"));
  helpItem->setObjectName(QStringLiteral("HelpAction"));
  helpItem->setShortcut(QKeySequence::HelpContents);
  helpItem->setShortcutContext(Qt::WindowShortcut);
  connect(helpItem, &QAction::triggered, this, [this] { shell_.showHelp(moduleInfo(id_).help); });
  QAction* about = helpMenu->addAction(QStringLiteral("About Vireloft"));
  about->setObjectName(QStringLiteral("AboutAction"));
  connect(about, &QAction::triggered, this, [this] { kit::showAbout(this); });
  helpMenu_ = menuBar()->addMenu(helpMenu);

  // Keyboard: Ctrl+1 .. Ctrl+5 show the five tools, Ctrl+Q ends the program as EXIT does.
  int key = Qt::Key_1;
  for (ModuleId target : ModuleLoadOrder) {
    auto* go = new QAction(this);
    go->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(key++)));
    go->setShortcutContext(Qt::WindowShortcut);
    connect(go, &QAction::triggered, this, [this, target] { shell_.switchModule(*this, target); });
    addAction(go);
  }
  auto* quit = new QAction(this);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit->setShortcutContext(Qt::WindowShortcut);
  connect(quit, &QAction::triggered, this, [this] { shell_.ExitAllModules(); });
  addAction(quit);

  // The whole window scrolls when the screen is smaller than it.
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("moduleScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);  // its controls take the focus, and it follows them
  auto* central = new QWidget(scroller);
  central->setObjectName(QStringLiteral("moduleContent"));
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(6, 4, 6, 6);
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  for (ModuleId target : ModuleLoadOrder) {
    const ModuleInfo& info = moduleInfo(target);
    auto* button = new QPushButton(central);
    button->setObjectName(qs(info.buttonName));
    button->setToolTip(qs(info.toolTip));
    button->setAccessibleName(qs(info.toolTip));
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
  help->setAccessibleName(QStringLiteral("Help"));
  connect(help, &QPushButton::clicked, this, [this] { shell_.showHelp(moduleInfo(id_).help); });
  row->addWidget(help);
  column->addLayout(row);

  area_ = new QWidget(central);
  area_->setObjectName(QStringLiteral("moduleArea"));
  column->addWidget(area_, 1);
  scroller->setWidget(central);
  setCentralWidget(scroller);
}

QMenu* ModuleWindow::addMenu(const QString& title) {
  auto* menu = new QMenu(title, this);
  menuBar()->insertMenu(helpMenu_, menu);
  return menu;
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  shell_.ExitAllModules();
}

}  // namespace vireloft::shell
