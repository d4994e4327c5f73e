#pragma once
// What one input repaints: every paint event it causes, checked against what changed on screen.
// Before and after the input each visible widget of the window is rendered on its own (without
// its children); a widget whose rendering differs, or that appeared or went away, changed. A paint
// event is wasted where it covers no widget that changed: there the window repainted what it
// already showed.

#include <QStringList>

#include "inputs.h"

class QWidget;

namespace vireloft::bench {

struct PaintAudit {
  int paintEvents = 0;       // paint events the input caused
  int widgetsPainted = 0;    // widgets that received them
  int lineEditsChanged = 0;  // line edits (result boxes, fields) changed, input and focus aside
  int otherChanged = 0;      // other widgets changed (labels, bars, lists), input and focus aside
  QStringList painted;       // widgets painted, each with its paint events: "Heatout(0) x1"
  QStringList paintedTwice;  // widgets painted in more than one frame
  QStringList wasted;        // widgets painted where nothing changed, with the place
};

// Gives the input once (run `run`) to `window` through `driver`, auditing its repaints.
PaintAudit auditInput(QWidget* window, Driver& driver, int run);

// A widget's name for a report: its object name, else its class within its parent's name.
QString widgetName(const QWidget* widget);

}  // namespace vireloft::bench
