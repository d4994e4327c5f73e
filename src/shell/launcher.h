#pragma once
// The start-up window: one picture button per module, help, and the two information buttons, on
// the launcher's picture (which scrolls on a screen too small for it).
//
// Keyboard: Enter (or Space) on the focused tool opens it, Ctrl+1 .. Ctrl+5 open the five tools as
// in the tools' own windows, F1 opens the help; the focused tool shows a ring.

#include <QWidget>

#include "shell/modules.h"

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
  void choose(ModuleId id);
  void addShortcuts();

  Shell& shell_;
  bool choosing_ = false;
};

}  // namespace vireloft::shell
