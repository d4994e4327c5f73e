#pragma once
// The baseboard data dialog: the name, baseboard model, design load and room air temperature of
// one room of the displayed zone.
//
// The dialog edits a copy of the room and hands it back on Accept, together with the position it
// was opened for; before that, Accept resets a load outside 0..200000 Btu/hr to 5000 and a room
// air temperature outside 40..100 °F to 70, which matters only when the field's own test has not
// run. Cancel, Escape and the close box drop the edits.

#include <QRect>

#include "baseboard/seriesloop.h"
#include "shell/kit/tooldialog.h"

namespace vireloft::shell {
class NumericField;
class SelectionList;
}  // namespace vireloft::shell

namespace vireloft::baseboard {

class BaseboardDataDialog : public shell::ToolDialog {
  Q_OBJECT

 public:
  explicit BaseboardDataDialog(QWidget* mainWindow);

  // Shows `room`, loop position k + 1 of the displayed zone, beside `anchor` (the baseboard's
  // symbol, in global coordinates) on the main window's screen.
  void open(int k, const BaseboardRoom& room, const QRect& anchor);

  int position() const { return k_; }  // k: the dialog edits loop position k + 1

 signals:
  // Accept: the room at loop position k + 1 as the dialog has it.
  void accepted(int k, const vireloft::baseboard::BaseboardRoom& room);

 private:
  void accept();

  int k_ = 0;
  BaseboardRoom room_;
  shell::NumericField* name_ = nullptr;     // roomnametxt
  shell::SelectionList* type_ = nullptr;    // bbtypecombo
  shell::NumericField* load_ = nullptr;     // loadtxt
  shell::NumericField* roomAir_ = nullptr;  // Roomairtemptxt
};

}  // namespace vireloft::baseboard
