#pragma once
// The inputs the window benchmark gives, and how a user gives them: a value typed into a field
// and Enter pressed, a value typed and the field left with Tab, or a list (or slider) stepped with
// the Down and Up keys. Each run takes the next of two values in turn, so that every run changes
// what the window shows, both ways.

#include <QString>
#include <QStringList>

class QWidget;

namespace vireloft::bench {

enum class Action {
  Enter,  // type the value, then press Enter (timed from the Enter key)
  Leave,  // type the value, then press Tab (timed from the Tab key)
  Step,   // Down on even runs, Up on odd runs (a slider: Page Down, Page Up), timed from the key
};

struct Input {
  QString control;  // the object name of the control
  Action action = Action::Enter;
  QStringList values;  // Enter and Leave: the two texts typed in turn
};

// "Inlettemp: Enter", "Circulatorcombo: list step".
QString describe(const Input& input);

// Gives one input to one control of a window; run by run.
class Driver {
 public:
  Driver(QWidget* control, const Input& input);

  QWidget* control() const { return control_; }

  // Untimed: the focus to the control and, for a field, the run's value typed over its text.
  void prepare(int run);
  // The key event of the run, delivered through the control's window as the window system would.
  void send(int run);

 private:
  QWidget* control_;
  Input input_;
};

}  // namespace vireloft::bench
