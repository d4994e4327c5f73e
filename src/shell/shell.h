#pragma once
// The application shell: the launcher, the five module windows, the help and information windows.
//
// Windows are created on first use ("loaded") and then only shown and hidden, so a module keeps
// its inputs and results while the user visits the others. Unloading a window destroys it.
// Choosing a module on the launcher shows that module, unloads the launcher, lets pending events
// run once and then loads the other modules. EXIT, or closing any module window, unloads every
// window and ends the program.
//
// The shell also holds the design document (designdocument.h): the design files of the FILE menu,
// through a DesignHost the program's composition gives it. Before the program ends, the design is
// kept as the recovery copy.

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "shell/modules.h"

class QWidget;

namespace vireloft::shell {

class ModuleWindow;
class HelpWindow;
class Launcher;
class DesignDocument;
class DesignHost;

enum class InfoId { SiteInfo, EditionInfo1, EditionInfo2 };

class Shell : public QObject {
  Q_OBJECT

 public:
  using ModuleFactory = std::function<ModuleWindow*(ModuleId, Shell&)>;

  // `factory` makes the window of each module; the program's own set is in src/app.
  explicit Shell(ModuleFactory factory, QObject* parent = nullptr);
  ~Shell() override;

  // Start of the program: the launcher is shown.
  void start();

  Launcher* launcher() const;
  void showLauncher();  // a new launcher when it was unloaded

  ModuleWindow* module(ModuleId id) const;  // null while not loaded
  ModuleWindow* loadModule(ModuleId id);    // loads it when needed, without showing it
  // Loads when needed, shows and activates. A tool that comes on screen takes the place of the
  // tool on screen before it (or opens where the launcher is).
  void showModule(ModuleId id);
  void switchModule(ModuleWindow& from, ModuleId to);
  void chooseModule(ModuleId id);  // a module button of the launcher
  void LoadAllModules();
  void ExitAllModules();
  // Whether the program has ended (its windows unloaded, the event loop told to stop).
  bool ended() const { return ended_; }
  // Every loaded module window made anew, as at the program's start: the one on screen is
  // replaced in its place, the hidden ones stay hidden.
  void reloadModules();

  // Design files: the document of the FILE menu and the host that connects it to the windows.
  DesignDocument& document() const { return *document_; }
  void setDesignHost(std::unique_ptr<DesignHost> host);
  // Before EXIT or a close box ends the program: false when the user chose to stay.
  bool mayEnd(QWidget* parent);
  // Every module window's title: its own, then the design file's name and mark when it has one.
  void refreshTitles();

  HelpWindow* help(HelpId id) const;  // null while not loaded
  // Shows the help window; one that is not loaded opens over the middle of `over`.
  void showHelp(HelpId id, QWidget* over = nullptr);

  QWidget* info(InfoId id) const;  // null while not loaded
  void openInfoFromLauncher(InfoId id);
  void showEditionDetails();   // from the first edition window to the second
  void returnToEditionInfo();  // from the second edition window to the first
  void returnToLauncher(InfoId from);

  // Called by windows whose close box unloads only themselves.
  void windowClosed(QWidget* window);

  // What ends the program; by default the application's event loop is left.
  void setQuitHandler(std::function<void()> handler) { quit_ = std::move(handler); }

  // The high-flow note: hidden on every module window that has one, then shown on `caller`'s
  // when `show`. The two simulators call it after each recalculation.
  void UpdateHighFlowWarning(ModuleId caller, bool show);

 signals:
  void moduleLoaded(vireloft::shell::ModuleId id);

 private:
  void unload(QWidget* window);
  void endWhenNothingIsShown();
  ModuleWindow* createModule(ModuleId id);
  void showModuleAfter(ModuleId id, QWidget* previous);
  // The window a tool coming on screen replaces: a tool on screen, else the launcher.
  QWidget* windowOnScreen(const QWidget* except) const;
  QPointer<QWidget>& infoSlot(InfoId id);

  std::array<QPointer<ModuleWindow>, ModuleCount> modules_;
  std::array<QPointer<HelpWindow>, HelpCount> helps_;
  std::array<QPointer<QWidget>, 3> infos_;
  QPointer<Launcher> launcher_;
  std::function<void()> quit_;
  ModuleFactory factory_;
  DesignDocument* document_;
  bool ended_ = false;
};

}  // namespace vireloft::shell
