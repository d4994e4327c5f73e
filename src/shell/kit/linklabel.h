#pragma once
// A label that acts on a click, like a hyperlink.

#include <QLabel>

namespace vireloft::shell {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vireloft::shell
