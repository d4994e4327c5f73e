#pragma once
// The sky picture behind the launcher and the information windows, at the size their controls
// are laid out on. The window shows it in a scroll area: a window never larger than its picture,
// and on a screen too small for it, a window that scrolls to every control on the picture.

#include <QSize>
#include <QWidget>

namespace vireloft::shell {

class SkyPanel : public QWidget {
  Q_OBJECT

 public:
  SkyPanel(QSize size, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Fills `window` with a scrolling sky panel of `size` (the window's largest size, and its first
// size where the screen has room) and returns the panel, to build the window's controls on.
SkyPanel* skyContent(QWidget* window, QSize size);

}  // namespace vireloft::shell
