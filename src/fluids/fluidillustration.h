#pragma once
// Illustration of the Fluid Properties Calculator: a flask of fluid with a thermometer.

#include <QWidget>

namespace vireloft::fluids {

class FluidIllustration : public QWidget {
  Q_OBJECT

 public:
  explicit FluidIllustration(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vireloft::fluids
