#pragma once
// The plain Qt reference an input of a window is measured against: a copy of the window made of
// stock Qt widgets only, each at the same place and size, with the same font, palette and
// contents, without layouts (every geometry fixed), under the application's own style.
//
// The program's own classes become the stock class they extend (a field or a result box a line
// edit, a result label a label, a frame a group box, a selection list a combo box); a widget that
// draws itself (a picture, a schematic, a loss bar) becomes a label showing the pixmap it paints,
// with the copies of its children on it. The window's control the input goes to becomes a stock
// control of the same kind, in the same place in the focus order.
//
// The copy takes the same key, and on the stock control's own signal (Enter, editing finished, a
// new current entry or value) makes the same changes as the window made for that run: what the
// window showed after the run of either value (texts, entries, values, pixmaps, places, colours,
// visibility) is noted beforehand, and each widget whose look differs between the two is set to
// the run's look. What the copy costs is what Qt itself costs to take the key and show the window
// as the input leaves it.

#include <QWidget>
#include <memory>
#include <vector>

#include "inputs.h"

namespace vireloft::bench {

// What a window's widgets show, at one moment.
class WindowLook {
 public:
  WindowLook();
  ~WindowLook();
  WindowLook(WindowLook&&) noexcept;
  WindowLook& operator=(WindowLook&&) noexcept;

  // Every widget of `window` (its pop-ups and dialogs aside), as it shows now.
  static WindowLook of(QWidget* window);

 private:
  friend class ReferenceWindow;
  struct Looks;
  std::unique_ptr<Looks> looks_;
};

class ReferenceWindow : public QWidget {
 public:
  // A copy of `window` as it shows now, which is how `after[1]` found it; `after[0]` and
  // `after[1]`: the window after a run of either value. `control` is the window's control the
  // input goes to.
  ReferenceWindow(QWidget* window, QWidget* control, const Input& input,
                  const WindowLook (&after)[2]);
  ~ReferenceWindow() override;

  // The copy of the window's control.
  QWidget* control() const { return control_; }
  // The copy's run `run` comes next: its changes are those of the window's run of the same value.
  void setRun(int run) { run_ = run; }

  int copied() const;                           // widgets copied
  int pictures() const;                         // of those, pictures shown as pixmaps
  int changing() const;                         // widgets that the input changes
  int changes() const { return changesMade_; }  // changes made so far, for the check

 private:
  struct Copy;
  void change();

  std::vector<std::unique_ptr<Copy>> copies_;
  std::vector<Copy*> changing_;
  QWidget* control_ = nullptr;
  int run_ = 0;
  bool changingNow_ = false;
  int changesMade_ = 0;
};

}  // namespace vireloft::bench
