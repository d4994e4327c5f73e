#pragma once
// The start-up window: one picture button per module, help, and the two information buttons.
// Its FILE menu opens a design (Open…, Recent Designs, Recover Last Design) into the tools
// behind it, without a tool on screen first.

#include <QWidget>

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
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildFileMenu(QVBoxLayout* column);
  void refreshFileMenu();

  Shell& shell_;
  bool choosing_ = false;
  QMenuBar* menuBar_ = nullptr;
  QAction* openItem_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QAction* recoverItem_ = nullptr;
};

}  // namespace vireloft::shell
