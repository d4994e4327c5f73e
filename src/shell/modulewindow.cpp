/*
 * Builds the frame that every module window shares and handles its window-level behaviour. The
 * constructor names and titles the window from moduleInfo, then buildFrame adds the FILE menu,
 * EXIT and WEBSITE, HELP, the shortcuts and the scrolling content, in that order. The HELP menu's
 * action is kept so that addMenu and viewMenu can insert a module's menus before it. Tool
 * switching, help, ending the program and the design commands are handed to the Shell and its
 * DesignDocument. The document's signals come back through refreshFileMenu to update the recent
 * list and the recovery item. The window is sized once, on its first show or when it takes another
 * window's place, and waitFor disables it around a tool dialog through two stored connections.
 */
#include "shell/modulewindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "shell/designdocument.h"
#include "shell/icons.h"
#include "shell/kit/placement.h"
#include "shell/kit/qtext.h"
#include "shell/kit/sizes.h"
#include "shell/kit/tooldialog.h"
#include "shell/printing.h"
#include "shell/recentmenu.h"
#include "shell/shell.h"
#include "shell/website.h"
#include "text/version.h"

namespace vireloft::shell {

namespace {

// %1 is the Qt version the program was built against (QT_VERSION_STR), and %2 is the Qt library
// loaded at run time (qVersion()). The two can differ when Qt is a shared library.
QString aboutText() {
  return QStringLiteral(
             "<p><b>Vireloft " VIRELOFT_VERSION
             "</b><br>Lernova teaching edition</p>"
             "<p>Design of hot-water heating systems: room heat loss, series baseboard zones, "
             "parallel branch circuits, expansion tanks and fluid properties.</p>"
             "<p>Built with Qt %1; running on Qt %2.<br>"
             "Licence: free to use and to copy for teaching, learning and design work, "
             "without warranty. Qt is used under the GNU LGPL version 3.</p>")
      .arg(QString::fromLatin1(QT_VERSION_STR), QString::fromLatin1(qVersion()));
}

// Modal: exec() runs its own event loop and returns only when the box is closed. The box lives on
// the stack and goes when the call returns.
void showAbout(QWidget* parent) {
  QMessageBox box(parent);
  box.setWindowTitle(QStringLiteral("About Vireloft"));
  box.setObjectName(QStringLiteral("AboutVireloft"));
  box.setTextFormat(Qt::RichText);
  box.setText(aboutText());
  box.setIconPixmap(programIcon().pixmap(64, 64));
  box.exec();
}

}  // namespace

ModuleWindow::ModuleWindow(ModuleId id, Shell& shell) : id_(id), shell_(shell) {
  const ModuleInfo& info = moduleInfo(id);
  setObjectName(qs(info.windowName));
  setWindowTitle(qs(info.title));
  buildFrame();
  // This is a size in twips, set before the first show. setVisible replaces it with firstSize,
  // which may be larger. The menu bar's height is added on top of the twip height.
  resize(pixelsFromTwips(ModuleClientWidth),
         pixelsFromTwips(ModuleClientHeight) + menuBar()->sizeHint().height());
  setWindowIcon(programIcon());
}

// The order matters. FILE is added first, so it is the first menu-bar entry that F10 opens. HELP
// is built here, before any module calls addMenu, because addMenu inserts before helpMenu_.
// buildContent creates area_, which the module fills after this constructor.
void ModuleWindow::buildFrame() {
  buildFileMenu();
  buildExitAndWebsite();
  buildHelpMenu();
  addShortcuts();
  buildContent();
}

// EXIT, a menu bar item of its own, and the WEBSITE menu with the link to the program's site.
void ModuleWindow::buildExitAndWebsite() {
  // EXIT is a plain action on the menu bar itself, so a click runs exitProgram directly without
  // opening a menu.
  auto* exitItem = menuBar()->addAction(QStringLiteral("EXIT"));
  exitItem->setObjectName(QStringLiteral("EXIT"));
  connect(exitItem, &QAction::triggered, this, &ModuleWindow::exitProgram);

  auto* website = menuBar()->addMenu(QStringLiteral("WEBSITE"));
  website->setObjectName(QStringLiteral("WEBSITE"));
  auto* link = website->addAction(qs(WebsiteAddressText));
  link->setObjectName(QStringLiteral("WebsiteLink"));
  connect(link, &QAction::triggered, this, [] { OpenWebsite(); });
}

void ModuleWindow::buildHelpMenu() {
  // HELP comes last in the menu bar; a module's own menus go before it (addMenu).
  QMenu* helpMenu = new QMenu(QStringLiteral("HELP"), this);
  helpMenu->setObjectName(QStringLiteral("HelpMenu"));
  QAction* helpItem = helpMenu->addAction(QStringLiteral("Help for This Tool"));
  helpItem->setObjectName(QStringLiteral("HelpAction"));
  // HelpContents is F1 on the common platforms. WindowShortcut limits it to this window, so each
  // window's F1 opens its own tool's help.
  helpItem->setShortcut(QKeySequence::HelpContents);
  helpItem->setShortcutContext(Qt::WindowShortcut);
  connect(helpItem, &QAction::triggered, this,
          [this] { shell_.showHelp(moduleInfo(id_).help, this); });
  QAction* about = helpMenu->addAction(QStringLiteral("About Vireloft"));
  about->setObjectName(QStringLiteral("AboutAction"));
  connect(about, &QAction::triggered, this, [this] { showAbout(this); });
  // The QAction the bar returns for HELP is kept as the insertion point for addMenu.
  helpMenu_ = menuBar()->addMenu(helpMenu);
}

void ModuleWindow::addShortcuts() {
  // Keyboard: Ctrl+1 .. Ctrl+5 show the five tools, Ctrl+Q ends the program as EXIT does, F10
  // opens the first menu of the menu bar (FILE), from where the arrow keys reach the others.
  int key = Qt::Key_1;
  for (ModuleId target : ModuleLoadOrder) {
    auto* go = new QAction(this);
    go->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(key++)));
    go->setShortcutContext(Qt::WindowShortcut);
    // The shortcut for the window's own tool also reaches switchModule, which returns at once when
    // the source and the target are the same.
    connect(go, &QAction::triggered, this, [this, target] { shell_.switchModule(*this, target); });
    addAction(go);
  }
  auto* quit = new QAction(this);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit->setShortcutContext(Qt::WindowShortcut);
  connect(quit, &QAction::triggered, this, &ModuleWindow::exitProgram);
  addAction(quit);
  auto* menus = new QAction(this);
  menus->setObjectName(QStringLiteral("OpenMenuBar"));
  menus->setShortcut(QKeySequence(Qt::Key_F10));
  menus->setShortcutContext(Qt::WindowShortcut);
  connect(menus, &QAction::triggered, this, [this] {
    const QList<QAction*> items = menuBar()->actions();
    // Making the first action active opens FILE, the first menu built. On an empty bar nothing
    // happens.
    if (!items.isEmpty()) menuBar()->setActiveAction(items.first());
  });
  addAction(menus);
}

void ModuleWindow::buildContent() {
  // The whole window scrolls when the screen is smaller than it.
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("moduleScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  // The content stretches with the viewport down to its minimum size hint. Below that, scroll bars
  // appear instead of the controls shrinking.
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);  // its controls take the focus, and it follows them
  auto* central = new QWidget(scroller);
  central->setObjectName(QStringLiteral("moduleContent"));
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(6, 4, 6, 6);
  column->addLayout(buildButtonRow(central));

  area_ = new QWidget(central);
  area_->setObjectName(QStringLiteral("moduleArea"));
  // Stretch factor 1 gives the module area all spare height, while the button row keeps its
  // natural height.
  column->addWidget(area_, 1);
  scroller->setWidget(central);
  setCentralWidget(scroller);
}

// The row above the module's area: a button for each tool, then Print Screen and "?".
QLayout* ModuleWindow::buildButtonRow(QWidget* central) {
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  // The buttons follow the same order as the Ctrl+1 .. Ctrl+5 shortcuts.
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
    // The button for this window's own tool still shows and takes focus, but it has no click
    // handler, so pressing it does nothing.
    if (target != id_)
      connect(button, &QPushButton::clicked, this,
              [this, target] { shell_.switchModule(*this, target); });
  }
  row->addStretch(1);
  QPushButton* print =
      kit::commandButton(central, QStringLiteral("PrintScreen"), QStringLiteral("Print Screen"));
  // The image is a grab of this whole main window, its menu bar and button row included.
  connect(print, &QPushButton::clicked, this, [this] { PrintWindowImage(this); });
  row->addWidget(print);
  QPushButton* help = kit::commandButton(central, QStringLiteral("Help"), QStringLiteral("?"));
  help->setFixedWidth(HelpButtonWidth);
  help->setAccessibleName(QStringLiteral("Help"));
  connect(help, &QPushButton::clicked, this,
          [this] { shell_.showHelp(moduleInfo(id_).help, this); });
  row->addWidget(help);
  return row;
}

void ModuleWindow::buildFileMenu() {
  DesignDocument& document = shell_.document();
  QMenu* file = menuBar()->addMenu(QStringLiteral("FILE"));
  file->setObjectName(QStringLiteral("FileMenu"));
  // item adds one FILE action with a shortcut scoped to this window. command receives this window
  // as the parent for any dialog the document shows. The auto parameter lets each command be its
  // own lambda type.
  const auto item = [this, file](const char* name, const QString& text, const QKeySequence& keys,
                                 auto command) {
    QAction* action = file->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, command] { command(this); });
    return action;
  };
  item("NewDesign", QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N),
       [&document](QWidget* w) { document.newDesign(w); });
  item("OpenDesign", QStringLiteral("Open…"), QKeySequence(Qt::CTRL | Qt::Key_O),
       [&document](QWidget* w) { document.openDesign(w); });
  item("SaveDesign", QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
       [&document](QWidget* w) { document.save(w); });
  item("SaveDesignAs", QStringLiteral("Save As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       [&document](QWidget* w) { document.saveAs(w); });
  file->addSeparator();
  recentMenu_ = file->addMenu(QStringLiteral("Recent Designs"));
  recentMenu_->setObjectName(QStringLiteral("RecentDesigns"));
  // An empty QKeySequence gives Recover no shortcut.
  recoverItem_ = item("RecoverDesign", QStringLiteral("Recover Last Design"), QKeySequence(),
                      [&document](QWidget* w) { document.recover(w); });
  // Every FILE entry, the Recent Designs submenu's action among them, is enabled or disabled by
  // document.available() once, here. After that, refreshFileMenu recomputes only Recover and
  // Recent Designs.
  for (QAction* action : file->actions()) action->setEnabled(document.available());
  // The menu is refreshed just before it opens, and also whenever the document's title or recent
  // list changes.
  connect(file, &QMenu::aboutToShow, this, &ModuleWindow::refreshFileMenu);
  connect(&document, &DesignDocument::titleChanged, this, &ModuleWindow::refreshFileMenu);
  connect(&document, &DesignDocument::recentChanged, this, &ModuleWindow::refreshFileMenu);
  // One refresh now, so the menu is right before any signal arrives.
  refreshFileMenu();
}

void ModuleWindow::refreshFileMenu() {
  DesignDocument& document = shell_.document();
  // Recover follows hasRecoveryCopy alone, each time the menu is refreshed.
  recoverItem_->setEnabled(document.hasRecoveryCopy());
  fillRecentDesigns(recentMenu_, document, this);
}

QSize ModuleWindow::firstSize() const {
  const int menu = menuBar()->sizeHint().height();
  // Both sizes include the menu bar. expandedTo takes the larger value in each dimension
  // separately: for example, laidOut 800x620 and content 760x700 give 800x700.
  const QSize laidOut(pixelsFromTwips(ModuleClientWidth),
                      pixelsFromTwips(ModuleClientHeight) + menu);
  // What the content needs not to scroll, in the font in use (a desktop's larger font needs more).
  const auto* scroller = static_cast<const QScrollArea*>(centralWidget());
  const QSize content = scroller->widget()->minimumSizeHint() + QSize(0, menu);
  return laidOut.expandedTo(content);
}

void ModuleWindow::setVisible(bool visible) {
  // Only the first show sizes the window; later shows keep whatever size the window has by then.
  // takePlaceOf also sets sized_, so a window placed over another is not resized again here.
  if (visible && !sized_) {
    sized_ = true;
    kit::resizeToFit(this, firstSize());
  }
  QMainWindow::setVisible(visible);
}

void ModuleWindow::takePlaceOf(const QWidget& previous) {
  sized_ = true;
  const Qt::WindowStates whole = Qt::WindowMaximized | Qt::WindowFullScreen;
  // Any previous window that is not a module window is treated as the launcher.
  if (!qobject_cast<const ModuleWindow*>(&previous)) {
    // After the launcher: at its corner, in the window's own first size.
    kit::resizeToFit(this, firstSize());
    move(previous.pos());
    kit::keepOnScreen(this);
    return;
  }
  // For a maximised or full-screen predecessor, its normal geometry is copied first, so leaving
  // that state later restores the old tool's size. Then the same whole-screen state is applied.
  if (previous.windowState() & whole) {
    setGeometry(previous.normalGeometry());
    setWindowState((windowState() & ~whole) | (previous.windowState() & whole));
    return;
  }
  // This clears any maximised or full-screen state the window had, so the plain size and position
  // copied next take effect.
  setWindowState(windowState() & ~whole);
  resize(previous.size());
  move(previous.pos());
}

void ModuleWindow::exitProgram() {
  // mayEnd lets the user save or stay; the program ends only when it returns true.
  if (shell_.mayEnd(this)) shell_.ExitAllModules();
}

QMenu* ModuleWindow::addMenu(const QString& title) {
  auto* menu = new QMenu(title, this);
  // Inserting before helpMenu_ keeps HELP last however many menus a module adds.
  menuBar()->insertMenu(helpMenu_, menu);
  return menu;
}

QMenu* ModuleWindow::viewMenu() {
  // Created on the first call. It lands before HELP and after any module menus added earlier.
  if (!viewMenu_) {
    viewMenu_ = addMenu(QStringLiteral("VIEW"));
    viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
  }
  return viewMenu_;
}

void ModuleWindow::waitFor(ToolDialog* dialog) {
  // First drops any connections left from an earlier dialog, so only the current dialog's signals
  // enable the window again.
  stopWaiting();
  setEnabled(false);
  // Tool windows, and a message box the window shows meanwhile, are windows of their own:
  // disabling this one must not take them with it.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow()) child->setEnabled(true);
  // Enabled explicitly, whether or not the dialog is a direct child of this window.
  dialog->setEnabled(true);
  // The two connections are kept so that stopWaiting can cut them if another dialog is waited for
  // first.
  waitClosing_ = connect(dialog, &ToolDialog::closing, this, [this] { setEnabled(true); });
  waitClosed_ = connect(dialog, &ToolDialog::closed, this, [this] {
    stopWaiting();
    setEnabled(true);
    activateWindow();
  });
}

void ModuleWindow::stopWaiting() {
  disconnect(waitClosing_);
  disconnect(waitClosed_);
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
  // The same question as EXIT. On refusal, the window stays open and the program runs on.
  if (!shell_.mayEnd(this)) {
    event->ignore();  // the user stays with the design
    return;
  }
  event->accept();
  // Accepting the event only closes this window; ExitAllModules takes down every other window and
  // quits.
  shell_.ExitAllModules();
}

}  // namespace vireloft::shell
