#pragma once
// The frame every module window carries: five module buttons, "Print Screen", "?", the "EXIT"
// menu item and the "WEBSITE" menu. A module builds its own controls inside moduleArea().
// Closing a module window by its close box ends the program.
//
// Beside the frame: a "FILE" menu first (design files: New, Open..., Save, Save As..., Recent
// Designs, Recover Last Design; see designdocument.h), a "HELP" menu last (this tool's help, F1;
// "About Vireloft"), Ctrl+1 .. Ctrl+5 for the five tools, Ctrl+Q as EXIT, F10 for the menus, and a
// content that scrolls when the screen is too small. EXIT, Ctrl+Q and the close box first let the
// user save changes not saved to the design's file, or stay.
//
// While one of its tool dialogs is open (waitFor) the window takes no input; the dialog and the
// window's other tool windows stay usable, and whatever closes the dialog enables the window again
// and makes it the active window.

#include <QMainWindow>

#include "shell/kit/frames.h"
#include "shell/modules.h"

class QLayout;
class QMenu;
class QPushButton;

namespace vireloft::shell {

class Shell;
class ToolDialog;

class ModuleWindow : public QMainWindow {
  Q_OBJECT

 public:
  ModuleWindow(ModuleId id, Shell& shell);

  ModuleId moduleId() const { return id_; }
  Shell& shell() const { return shell_; }

  // The area below the frame row; the module lays out its controls in it.
  QWidget* moduleArea() const { return area_; }

  // A menu of the module's own, placed before the HELP menu.
  QMenu* addMenu(const QString& title);
  // The "VIEW" menu (`ViewMenu`): made on the first call, placed before the HELP menu as a
  // module's own menus are, and the same menu on every later call. The simulators list their
  // curves window in it; the program adds its views of the whole design to every window's.
  QMenu* viewMenu();

  // The size the window first opens at: the size it is laid out for (an 800 x 600 screen), or more
  // where its content needs more in the font in use; on screen, never more than the free area of
  // the screen (the content scrolls in what there is).
  QSize firstSize() const;
  // Opens where `previous` is: a tool's window in its place and size (maximised if it was), the
  // launcher at its corner in this window's own first size.
  void takePlaceOf(const QWidget& previous);
  void setVisible(bool visible) override;

  // The high-flow note of a simulator window (kit::highFlowNote); null on the other windows.
  // The shell shows and hides it (Shell::UpdateHighFlowWarning).
  QWidget* highFlowNote() const { return highFlowNote_; }
  void setHighFlowNote(QWidget* note) { highFlowNote_ = note; }

  // The window waits for `dialog`, one of its tool dialogs, about to be shown: it is disabled
  // until the dialog closes (Accept, Cancel, Escape, the close box). It is enabled again as the
  // dialog starts to close, before the dialog hands anything back, and becomes the active window
  // once the dialog is hidden. The dialog and the window's other tool windows (child windows)
  // stay usable meanwhile.
  void waitFor(ToolDialog* dialog);

 signals:
  // The module's inputs may have changed: each module emits it after every recalculation (and
  // after any change of its design that needs none), so that the title can mark unsaved changes.
  void designChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The frame every module window shares: the menu bar, the keyboard shortcuts, the row of tool
  // buttons and the scrolling area the module builds its controls in.
  void buildFrame();
  void buildFileMenu();
  void buildExitAndWebsite();
  void buildHelpMenu();
  void addShortcuts();
  void buildContent();
  QLayout* buildButtonRow(QWidget* central);
  // The recent designs and whether there is a design to recover, as they stand now.
  void refreshFileMenu();
  void exitProgram();
  // Drops the connections of the dialog waited for.
  void stopWaiting();

  ModuleId id_;
  Shell& shell_;
  QWidget* area_ = nullptr;
  QWidget* highFlowNote_ = nullptr;
  QAction* helpMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QAction* recoverItem_ = nullptr;
  bool sized_ = false;  // the first size was given (or the place of another window taken)
  QMetaObject::Connection waitClosing_;  // the dialog waited for starts to close
  QMetaObject::Connection waitClosed_;   // the dialog waited for is hidden
};

}  // namespace vireloft::shell
