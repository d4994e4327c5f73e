#pragma once
// A tool dialog: a window of its own beside the window that opens it, which edits a copy of a
// record and hands it back on Accept, while its window waits (ModuleWindow::waitFor).
//
// - Cancel, Escape and the close box leave alike: closing(), cancelled(), then the dialog hides.
// - Accept (acceptWith) leaves with closing(), then hands the record back, then hides; the
//   window is usable again before it takes the record, so that it can ask the user about it.
// - closed() follows every hide, whatever hid the dialog.
//
//   class RoomDialog : public ToolDialog {
//     ...
//     void accept() { acceptWith([this] { emit accepted(room_); }); }
//   };
//   connect(cancelButton, &QPushButton::clicked, dialog, &ToolDialog::cancel);

#include <QWidget>
#include <functional>

namespace vireloft::shell {

class ToolDialog : public QWidget {
  Q_OBJECT

 public:
  explicit ToolDialog(QWidget* owner);

  // Cancel: leaves as the close box and Escape do, dropping the edits.
  void cancel();

 signals:
  // Accept, Cancel, Escape or the close box is leaving the dialog; nothing is handed back yet.
  void closing();
  // Cancel, Escape or the close box left the dialog.
  void cancelled();
  // The dialog was hidden, whatever hid it.
  void closed();

 protected:
  // Shows the dialog on top of its window and makes it the active window.
  void showActive();
  // Accept: closing(), then `handBack` (which emits the dialog's own accepted signal), then the
  // dialog hides.
  void acceptWith(const std::function<void()>& handBack);

  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
};

}  // namespace vireloft::shell
