#pragma once
// The frame every module window carries: five module buttons, "Print Screen", "?", the "EXIT"
// menu item and the "WEBSITE" menu. A module builds its own controls inside moduleArea().
// Closing a module window by its close box ends the program.

#include <QMainWindow>

#include "shell/modules.h"
#include "shell/windowkit.h"

class QPushButton;

namespace vireloft::shell {

class Shell;

class ModuleWindow : public QMainWindow {
  Q_OBJECT

 public:
  ModuleWindow(ModuleId id, Shell& shell);

  ModuleId moduleId() const { return id_; }
  Shell& shell() const { return shell_; }

  // The area below the frame row; the module lays out its controls in it.
  QWidget* moduleArea() const { return area_; }

  // The high-flow note of a simulator window (kit::highFlowNote); null on the other windows.
  // The shell shows and hides it (Shell::UpdateHighFlowWarning).
  QWidget* highFlowNote() const { return highFlowNote_; }
  void setHighFlowNote(QWidget* note) { highFlowNote_ = note; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildFrame();

  ModuleId id_;
  Shell& shell_;
  QWidget* area_ = nullptr;
  QWidget* highFlowNote_ = nullptr;
};

}  // namespace vireloft::shell
