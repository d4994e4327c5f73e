#pragma once
// The pump and system curves window of a simulator: a chart of the circulator's curve, the
// system curve, the operating point and the shaded high-flow region, with the operating point
// in words below it (`OperatingPointText`), the circuit's flows beside that, and "Copy Chart" and
// "Save Chart…" buttons.
//
// It is a window of its own beside its simulator window (a child window of it), shown and hidden
// by its checkable item (showAction(): "Pump and System Curves", Ctrl+K), which the simulator puts
// in its VIEW menu. Closing the window unchecks the item. It hides while its simulator window is
// hidden and comes back with it; it keeps its size and place while the program runs. It first
// opens beside its simulator window, not over it (where the screen has room), and is never made
// smaller than the chart and its texts need to read.
//
// The simulator hands it the curves of each recalculation with setCurves, and only while it is
// visible; when it is shown it asks for the latest ones (wanted). Every setCurves replaces the
// points of the same series and moves the same axes; the chart is built once.

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "models/pumpcurves.h"
#include "shell/kit/curveschart.h"

class QAction;
class QPainter;
class QChart;
class QChartView;

namespace vireloft::shell {

namespace kit {
class ResultLabel;
}

class CurvesWindow : public QWidget {
  Q_OBJECT

 public:
  // Asks for the file to save the chart to; an empty name cancels.
  using FileChooser = std::function<QString(QWidget* parent)>;

  // A window named `name` and titled `title`, beside `owner`.
  CurvesWindow(QWidget* owner, const QString& name, const QString& title);

  // "Pump and System Curves": checked while the window is wanted; checking it shows the window.
  QAction* showAction() const { return showAction_; }

  // Shows `curves` in place of the last ones.
  void setCurves(const models::PumpSystemCurves& curves);
  const models::PumpSystemCurves& curves() const { return curves_; }

  QChart* chart() const { return plot_.chart(); }
  // The chart as a picture, as "Copy Chart" and a PNG file have it: the chart with, under it, what
  // it is of (the zone or the circuit, and the circulator), the operating point and the flows.
  QImage chartImage() const;
  // Those texts under the chart, one line each.
  QStringList captionLines() const;

  // "Copy Chart": the chart picture goes to the clipboard.
  void copyChart();
  // "Save Chart…": asks for a file and writes the chart to it, as SVG for a name ending in
  // ".svg" and otherwise as PNG (".png" added to a name without it), making its folder where it
  // does not exist. A file that cannot be written is reported in a message box, with the path and
  // why. True when a file was written.
  bool saveChart();
  // Replaces the file dialog (tests pass the name straight in).
  void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

 signals:
  // The window was shown: its owner hands over the latest curves.
  void wanted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void open();
  void applyTheme();
  bool writeSvg(QIODevice& device) const;
  int captionHeight() const;
  void paintCaption(QPainter& painter, const QRect& band) const;
  kit::ResultLabel* flowLabel(std::size_t i);

  QWidget* owner_;
  QAction* showAction_ = nullptr;
  kit::CurvesChart plot_;  // its chart belongs to the view
  QChartView* view_ = nullptr;
  kit::ResultLabel* operatingPoint_ = nullptr;
  QWidget* flowRow_ = nullptr;
  std::vector<kit::ResultLabel*> flowLabels_;
  models::PumpSystemCurves curves_;
  FileChooser chooseFile_;
  QByteArray place_;    // size and place, kept while hidden
  int themeDark_ = -1;  // the chart theme applied: 1 dark, 0 light, -1 none yet
};

}  // namespace vireloft::shell
