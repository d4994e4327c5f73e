/*
 * Builds the launcher: the background picture with one button per tool in load order, two
 * information buttons and a help button under it, and a FILE menu bar above. A tool button's
 * click, Enter on it (caught by the event filter) and its Ctrl shortcut all go through choose,
 * which hands the tool to the Shell once. After that call, or after an information button,
 * choosing_ is set: further tool choices are ignored and a close of the launcher is not reported
 * to the Shell through windowClosed. The FILE menu's items follow the design document and are
 * refreshed before the menu opens and whenever the recent list changes.
 */
#include "shell/launcher.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/designdocument.h"
#include "shell/icons.h"
#include "shell/kit/colours.h"
#include "shell/kit/placement.h"
#include "shell/kit/qtext.h"
#include "shell/kit/sizes.h"
#include "shell/recentmenu.h"
#include "shell/shell.h"
#include "shell/skypanel.h"
#include "shell/website.h"

namespace vireloft::shell {

namespace {

constexpr int FocusRingWidth = 3;  // px

// A tool's button on the launcher: its picture with the tool's name under it, and a ring in the
// highlight colour while it has the keyboard focus (over the launcher's picture the style's own
// focus mark is hard to see).
class ToolButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QToolButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kit::focusRing(palette()), FocusRingWidth));
    p.setBrush(Qt::NoBrush);
    // A 3 px pen is centred on the path, so insetting the rectangle by half the width keeps the
    // whole ring inside the button instead of clipping its outer half.
    const qreal inset = FocusRingWidth / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
  }
};

// Return, or Enter on the keypad, with no modifier; the keypad flag is masked out because keypad
// Enter carries it.
bool isEnter(const QKeyEvent* key) {
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

Launcher::Launcher(Shell& shell) : shell_(shell) {
  setObjectName(QStringLiteral("CircalcInitialFORM"));
  setWindowTitle(qs(launcherTitle()));
  // Closing hides the launcher rather than deleting it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  const QSize skySize(pixelsFromTwips(LauncherWidth), pixelsFromTwips(LauncherHeight));
  QWidget* sky = skyContent(this, skySize);
  // The static cast requires the layout that skyContent set on the window to be a QVBoxLayout.
  buildFileMenu(static_cast<QVBoxLayout*>(layout()));
  // The menu bar comes above the launcher's picture, which keeps its size.
  const QSize whole = skySize + QSize(0, menuBar_->sizeHint().height());
  // With a menu bar 22 px high, for instance, the window is 792 by 578 px: it can never grow past
  // the picture, and resizeToFit makes it smaller only where the screen's free area is smaller.
  setMaximumSize(whole);
  kit::resizeToFit(this, whole);

  auto* column = new QVBoxLayout(sky);
  column->setContentsMargins(24, 150, 24, 18);
  auto* row = new QHBoxLayout;
  row->setSpacing(14);
  for (ModuleId id : ModuleLoadOrder) {
    const ModuleInfo& info = moduleInfo(id);
    auto* button = new ToolButton(sky);
    button->setObjectName(qs(info.buttonName));
    button->setToolTip(qs(info.toolTip));
    button->setIcon(moduleIcon(id));
    button->setIconSize(QSize(LauncherButtonIconSize, LauncherButtonIconSize));
    // The module name in two lines under the picture.
    QString caption = qs(info.toolTip);
    // The search for a space starts 3 characters before the middle: for "Pump Sizing Tool" (16
    // characters) it starts at 5 and finds 11, giving "Pump Sizing" over "Tool". Where no space
    // follows, indexOf gives -1 and the caption stays on one line.
    const qsizetype middle = caption.indexOf(QLatin1Char(' '), caption.size() / 2 - 3);
    if (middle > 0) caption[middle] = QLatin1Char('\n');
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumWidth(128);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(this);  // Enter opens the tool
    connect(button, &QToolButton::clicked, this, [this, id] { choose(id); });
    row->addWidget(button);
  }
  column->addLayout(row);
  column->addStretch(1);

  auto* bottom = new QHBoxLayout;
  auto* site = new QPushButton(qs(WebsiteAddressText), sky);
  site->setObjectName(QStringLiteral("Command1"));
  site->setToolTip(QStringLiteral("About the Lernova website"));
  connect(site, &QPushButton::clicked, this, [this] {
    // Set before the information window opens, so that a later close of the launcher skips
    // windowClosed and choose ignores later tool clicks.
    choosing_ = true;
    shell_.openInfoFromLauncher(InfoId::SiteInfo);
  });
  auto* edition = new QPushButton(QStringLiteral("Lernova Design Edition"), sky);
  edition->setObjectName(QStringLiteral("Command3"));
  edition->setToolTip(QStringLiteral("About the full design edition"));
  connect(edition, &QPushButton::clicked, this, [this] {
    choosing_ = true;
    shell_.openInfoFromLauncher(InfoId::EditionInfo1);
  });
  auto* help = new QPushButton(QStringLiteral("?"), sky);
  help->setObjectName(QStringLiteral("Help"));
  help->setFixedWidth(HelpButtonWidth);
  connect(help, &QPushButton::clicked, this, [this] { shell_.showHelp(HelpId::Main, this); });
  bottom->addWidget(site);
  bottom->addWidget(edition);
  bottom->addStretch(1);
  bottom->addWidget(help);
  column->addLayout(bottom);
  addShortcuts();
}

void Launcher::buildFileMenu(QVBoxLayout* column) {
  // The FILE menu's commands that need no tool on screen: a design opens in the tools, behind
  // the launcher, as one given on the command line does.
  menuBar_ = new QMenuBar(this);
  // The layout puts the menu bar above its contents, so the picture below keeps its full size.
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
  // Whether opening is available and whether a recovery copy exists are read again each time the
  // menu opens, because only changes to the recent list arrive as a signal.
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

// As in every tool's window: Ctrl+1 .. Ctrl+5 for the five tools and F1 for the help.
void Launcher::addShortcuts() {
  // Qt::Key_1 to Qt::Key_9 are consecutive codes, so each pass's key++ moves both the shortcut and
  // the object name on by one: the third tool gets Ctrl+3 and LauncherTool3.
  int key = Qt::Key_1;
  for (ModuleId id : ModuleLoadOrder) {
    auto* go = new QAction(this);
    go->setObjectName(QStringLiteral("LauncherTool%1").arg(key - Qt::Key_1 + 1));
    go->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(key++)));
    go->setShortcutContext(Qt::WindowShortcut);
    connect(go, &QAction::triggered, this, [this, id] { choose(id); });
    addAction(go);
  }
  auto* help = new QAction(this);
  help->setObjectName(QStringLiteral("LauncherHelp"));
  help->setShortcut(QKeySequence::HelpContents);
  help->setShortcutContext(Qt::WindowShortcut);
  connect(help, &QAction::triggered, this, [this] { shell_.showHelp(HelpId::Main, this); });
  addAction(help);
}

void Launcher::choose(ModuleId id) {
  if (choosing_) return;  // the launcher is on its way out
  choosing_ = true;
  shell_.chooseModule(id);
}

bool Launcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
    // Only tool buttons have this filter installed; a disabled one lets Enter pass on, while an
    // enabled one is clicked and the key is consumed.
    if (auto* button = qobject_cast<QToolButton*>(watched); button && button->isEnabled()) {
      button->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Launcher::closeEvent(QCloseEvent* event) {
  event->accept();
  // The close is always accepted; once a tool or an information window has been chosen, the Shell
  // is not told that the launcher closed.
  if (!choosing_) shell_.windowClosed(this);
}

}  // namespace vireloft::shell
