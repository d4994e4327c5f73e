#pragma once
// The start-up window: one picture button per module, help, and the two information buttons.

#include <QWidget>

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
  Shell& shell_;
  bool choosing_ = false;
};

}  // namespace vireloft::shell
