#pragma once
// The start-up window: one picture button per module, help, and the two information buttons, on
// the launcher's picture (which scrolls on a screen too small for it). Its FILE menu opens a design
// (Open…, Recent Designs, Recover Last Design) into the tools behind it, without a tool on screen
// first.
//
// Keyboard: Enter (or Space) on the focused tool opens it, Ctrl+1 .. Ctrl+5 open the five tools as
// in the tools' own windows, F1 opens the help; the focused tool shows a ring.

#include <QWidget>

#include "shell/modules.h"

class QAction;
class QMenu;
class QMenuBar;
class QVBoxLayout;

namespace vireloft::shell {

class Shell;

class Launcher : public QWidget {
  Q_OBJECT

 public:
  explicit Launcher(Shell& shell);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildFileMenu(QVBoxLayout* column);
  void refreshFileMenu();
  void choose(ModuleId id);
  void addShortcuts();

  Shell& shell_;
  bool choosing_ = false;
  QMenuBar* menuBar_ = nullptr;
  QAction* openItem_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QAction* recoverItem_ = nullptr;
};

}  // namespace vireloft::shell
