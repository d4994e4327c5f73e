#pragma once
// The information windows reached from the launcher: the maker's website and its design edition.

#include <QWidget>

#include "shell/shell.h"

namespace vireloft::shell {

class InfoWindow : public QWidget {
  Q_OBJECT

 public:
  InfoWindow(InfoId id, Shell& shell);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  InfoId id_;
  Shell& shell_;
};

}  // namespace vireloft::shell
