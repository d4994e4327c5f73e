/*
 * Owns and coordinates every top-level window: the launcher, one window per module, help windows
 * and info windows, each held in a slot indexed by id. Module windows come from the factory, are
 * cached by id, and are connected to refreshTitles and to the document's change tracking.
 * showModuleAfter, switchModule and reloadModules move the user between them, with the new window
 * taking the old one's place. The program ends through ExitAllModules or endWhenNothingIsShown.
 * Both keep a recovery copy, end the document's session, and call quit_ at most once, guarded by
 * ended_. unload retires a window by hiding it and leaving its deletion to the event loop.
 */
#include "shell/shell.h"

#include <QApplication>
#include <QCoreApplication>

#include "shell/designdocument.h"
#include "shell/helpwindow.h"
#include "shell/icons.h"
#include "shell/infowindows.h"
#include "shell/kit/frames.h"
#include "shell/kit/keyboard.h"
#include "shell/kit/placement.h"
#include "shell/kit/qtext.h"
#include "shell/launcher.h"
#include "shell/modulewindow.h"

namespace vireloft::shell {

Shell::Shell(ModuleFactory factory, QObject* parent)
    : QObject(parent),
      // The event loop is left now, and once more should the program end before it runs (a
      // signal while a question of the start is open).
      quit_([] {
        QCoreApplication::quit();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
      }),
      factory_(std::move(factory)),
      document_(new DesignDocument(*this)) {
  connect(document_, &DesignDocument::titleChanged, this, &Shell::refreshTitles);
  kit::installKeyboardConventions();
  QApplication::setWindowIcon(programIcon());
}

Shell::~Shell() {
  // A run that ends without EXIT (its event loop left otherwise) ends its session all the same.
  if (document_->sessionRunning()) {
    document_->keepRecoveryCopy();
    document_->endSession();
  }
  // Windows going away report nothing more to a shell going away.
  for (auto& m : modules_)
    if (m) m->disconnect(this);
  for (auto& m : modules_) delete m.data();
  for (auto& h : helps_) delete h.data();
  for (auto& i : infos_) delete i.data();
  delete launcher_.data();
}

void Shell::start() { showLauncher(); }

Launcher* Shell::launcher() const { return launcher_; }

void Shell::showLauncher() {
  if (!launcher_) launcher_ = new Launcher(*this);
  launcher_->show();
  launcher_->activateWindow();
}

ModuleWindow* Shell::module(ModuleId id) const { return modules_[static_cast<int>(id)]; }

ModuleWindow* Shell::loadModule(ModuleId id) {
  // A window is made only when its slot is empty; otherwise the loaded one is returned.
  if (ModuleWindow* loaded = module(id)) return loaded;
  return createModule(id);
}

ModuleWindow* Shell::createModule(ModuleId id) {
  ModuleWindow* window = factory_(id, *this);
  // Stored before refreshTitles runs, so the new window gets its title and suffix at once.
  modules_[static_cast<int>(id)] = window;
  connect(window, &ModuleWindow::designChanged, this, &Shell::refreshTitles);
  connect(window, &ModuleWindow::designChanged, document_, &DesignDocument::noteChange);
  refreshTitles();
  emit moduleLoaded(id);
  return window;
}

void Shell::reloadModules() {
  for (ModuleId id : ModuleLoadOrder) {
    ModuleWindow* old = module(id);
    if (!old) continue;
    ModuleWindow* fresh = createModule(id);
    // A visible old window is replaced in place and the fresh one shown; a hidden one is swapped
    // without showing anything.
    if (old->isVisible()) {
      fresh->takePlaceOf(*old);
      fresh->show();
      fresh->raise();
      fresh->activateWindow();
    }
    unload(old);
  }
}

void Shell::setDesignHost(std::unique_ptr<DesignHost> host) { document_->setHost(std::move(host)); }

bool Shell::mayEnd(QWidget* parent) { return document_->mayEnd(parent); }

void Shell::refreshTitles() {
  // While the document reports busy, the titles are left as they are.
  if (document_->busy()) return;
  const QString suffix = document_->titleSuffix();
  for (ModuleId id : ModuleLoadOrder) {
    ModuleWindow* window = module(id);
    if (!window) continue;
    const QString title = qs(moduleInfo(id).title) + suffix;
    // The title is set only when it has changed.
    if (window->windowTitle() != title) window->setWindowTitle(title);
  }
}

// The window replaced is the first visible module in slot order, other than this one; failing
// that, the launcher.
void Shell::showModule(ModuleId id) { showModuleAfter(id, windowOnScreen(module(id))); }

void Shell::showModuleAfter(ModuleId id, QWidget* previous) {
  ModuleWindow* window = loadModule(id);
  // takePlaceOf runs only for a window not yet shown, so an open one keeps its place.
  if (previous && previous != window && !window->isVisible()) window->takePlaceOf(*previous);
  window->show();
  window->raise();
  window->activateWindow();
}

QWidget* Shell::windowOnScreen(const QWidget* except) const {
  for (const auto& m : modules_)
    if (m && m != except && m->isVisible()) return m;
  if (launcher_ && launcher_->isVisible()) return launcher_;
  return nullptr;
}

void Shell::switchModule(ModuleWindow& from, ModuleId to) {
  // A command of a window no longer on screen comes too late: another tool has taken its place.
  if (from.moduleId() == to || !from.isVisible()) return;
  // The next tool takes the place and size of the one it replaces.
  showModuleAfter(to, &from);
  // Hidden, not deleted: it stays loaded for a later switch back.
  from.hide();
}

void Shell::chooseModule(ModuleId id) {
  showModule(id);
  unload(launcher_);
  launcher_ = nullptr;
  // Lets the chosen window appear before LoadAllModules creates the rest.
  QCoreApplication::processEvents();
  LoadAllModules();
}

void Shell::LoadAllModules() {
  for (ModuleId id : ModuleLoadOrder) loadModule(id);
}

void Shell::ExitAllModules() {
  document_->keepRecoveryCopy();  // while the windows still hold the design
  document_->endSession();
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  // The comma expression unloads each window, then clears its slot.
  for (auto& m : modules_) unload(m), m = nullptr;
  for (auto& h : helps_) unload(h), h = nullptr;
  for (auto& i : infos_) unload(i), i = nullptr;
  unload(launcher_);
  launcher_ = nullptr;
  // ended_ keeps a later end, such as endWhenNothingIsShown, from calling quit_ a second time.
  if (!ended_) {
    ended_ = true;
    quit_();
  }
}

void Shell::UpdateHighFlowWarning(ModuleId caller, bool show) {
  for (const auto& m : modules_)
    if (m && m->highFlowNote()) m->highFlowNote()->hide();
  if (!show) return;
  if (ModuleWindow* window = module(caller); window && window->highFlowNote())
    window->highFlowNote()->show();
}

HelpWindow* Shell::help(HelpId id) const { return helps_[static_cast<int>(id)]; }

void Shell::showHelp(HelpId id, QWidget* over) {
  auto& slot = helps_[static_cast<int>(id)];
  if (!slot) {
    slot = new HelpWindow(id, *this);
    // Centred only when first made; a reopened help window keeps its place.
    if (over) kit::centreOn(slot, over->window());
  }
  slot->show();
  slot->raise();
  slot->activateWindow();
}

QPointer<QWidget>& Shell::infoSlot(InfoId id) { return infos_[static_cast<int>(id)]; }

QWidget* Shell::info(InfoId id) const { return infos_[static_cast<int>(id)]; }

void Shell::openInfoFromLauncher(InfoId id) {
  auto& slot = infoSlot(id);
  if (!slot) slot = new InfoWindow(id, *this);
  slot->show();
  slot->activateWindow();
  // Opening an info window from the launcher retires the launcher.
  unload(launcher_);
  launcher_ = nullptr;
}

void Shell::showEditionDetails() {
  auto& details = infoSlot(InfoId::EditionInfo2);
  if (!details) details = new InfoWindow(InfoId::EditionInfo2, *this);
  details->show();
  details->activateWindow();
  // The details replace the first edition window, which is hidden but kept.
  if (QWidget* first = info(InfoId::EditionInfo1)) first->hide();
}

void Shell::returnToEditionInfo() {
  auto& first = infoSlot(InfoId::EditionInfo1);
  if (!first) first = new InfoWindow(InfoId::EditionInfo1, *this);
  first->show();
  first->activateWindow();
  auto& details = infoSlot(InfoId::EditionInfo2);
  unload(details);
  details = nullptr;
}

void Shell::returnToLauncher(InfoId from) {
  showLauncher();
  auto& slot = infoSlot(from);
  unload(slot);
  slot = nullptr;
}

void Shell::windowClosed(QWidget* window) {
  // Clears the matching slot so the next request makes a fresh window; modules_ is not searched
  // here.
  if (window == launcher_) launcher_ = nullptr;
  for (auto& h : helps_)
    if (h == window) h = nullptr;
  for (auto& i : infos_)
    if (i == window) i = nullptr;
  unload(window);
  // After each closed window, the program ends if no top-level window is still visible.
  endWhenNothingIsShown();
}

void Shell::unload(QWidget* window) {
  if (!window) return;
  window->hide();
  window->deleteLater();
}

void Shell::endWhenNothingIsShown() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) return;
  // The same end as ExitAllModules, without hiding or unloading windows, since none is visible.
  if (!ended_) {
    ended_ = true;
    document_->keepRecoveryCopy();
    document_->endSession();
    quit_();
  }
}

}  // namespace vireloft::shell
