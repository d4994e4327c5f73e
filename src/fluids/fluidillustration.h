#pragma once
// Illustration of the Fluid Properties Calculator: a flask of fluid with a thermometer.

#include <QWidget>
#include <string>
#include <vector>

class QFont;
class QPainter;

namespace vireloft::fluids {

// Draws the flask with its thermometer in a box of 200 x 260 units from (0, 0).
void paintFlask(QPainter& p);

// The flask on paper, in `font` (sized in pixels), with `lines` written beside it: the fluid and
// its temperature first, in bold, then its properties.
QSizeF flaskPaperSize();
void paintFlaskPaper(QPainter& p, const std::vector<std::string>& lines, const QFont& font);

class FluidIllustration : public QWidget {
  Q_OBJECT

 public:
  explicit FluidIllustration(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vireloft::fluids
