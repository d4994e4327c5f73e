#pragma once
// "Design Checks": a window of its own beside the circuit window (a child window of it) that
// lists what a designer must look at in the circuit, one line per check: where, what is checked,
// the figure found, what it is held to and the finding, the lines that need attention marked on
// the warning colour, with a summary above them (`ChecksSummary`).
//
// Its checkable item (showAction(): "Design Checks", `ShowChecks`) sits in the circuit window's
// VIEW menu. Closing the window unchecks it. It hides while the circuit window is hidden and comes
// back with it. The circuit window hands it the lines of each recalculation while it is shown,
// and the latest ones when it is shown (wanted).

#include <QWidget>
#include <vector>

#include "circuit/circuittexts.h"

class QAction;
class QTreeWidget;

namespace vireloft::shell::kit {
class ResultLabel;
}

namespace vireloft::circuit {

class ChecksWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ChecksWindow(QWidget* owner);

  QAction* showAction() const { return showAction_; }

  void setChecks(const std::vector<CheckLine>& lines, const std::string& summary);
  QTreeWidget* list() const { return list_; }

 signals:
  // The window was shown: its owner hands over the latest checks.
  void wanted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void open();
  void markAttention();

  QWidget* owner_;
  QAction* showAction_ = nullptr;
  shell::kit::ResultLabel* summary_ = nullptr;
  QTreeWidget* list_ = nullptr;
  std::vector<bool> attention_;
};

}  // namespace vireloft::circuit
