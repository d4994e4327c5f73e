#pragma once
// A help window: heading, the help text in a scrolling box and "Close". "Close" hides the window,
// so it comes back at the same scroll position; its close box unloads it.

#include <QWidget>

#include "shell/modules.h"

namespace vireloft::shell {

class Shell;

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow(HelpId id, Shell& shell);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Shell& shell_;
};

// The help text of a window, as shipped with the program.
QString helpText(HelpId id);

}  // namespace vireloft::shell
