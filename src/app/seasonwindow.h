#pragma once
// "Heating Season" (`HeatingSeason`): the building's load and the supply water temperature each
// simulator needs at every outdoor temperature from the design temperature up to the balance
// point (app/heatingseason.h). A window of its own, opened from the VIEW menu of every tool
// (ConnectedDesign).
//
// Inputs: the outdoor temperature where heating stops (`BalancePoint`, °F, 1 °F above the
// estimator's design outdoor temperature to 70, default 65) and the lowest supply temperature the
// heat source allows (`MinimumSupply`, °F, 70 to 250, default 100), each corrected to its limits
// with a beep, saved with the design. Results: the chart (`SeasonChart`: the supply each
// simulator needs, the minimum supply, the building load and the design points), the table at
// 5 °F steps (`SeasonTable`) and the key sentences (`SeasonSummary`).
//
// The window reads the tool windows' results whenever a tool, a link or a setting changes, and
// only while it is shown. Its content scrolls on a small screen; Escape closes it.

#include <QImage>
#include <QWidget>
#include <vector>

#include "report/documentbuilder.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QTableWidget;
class QValueAxis;

namespace vireloft::shell {
class NumericField;
}

namespace vireloft::app {

class ConnectedDesign;
struct Season;

inline constexpr const char* HeatingSeasonText = "Heating Season";

class SeasonWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SeasonWindow(ConnectedDesign& design);

  // Reads what the tool windows show and writes every text and curve of the window.
  void refresh();
  // How often refresh ran (it runs only while the window is shown).
  int refreshes() const { return refreshes_; }
  // The chart as the window draws it for the present design, at `scale` image pixels per window
  // pixel (brought up to date first when the window is hidden).
  QImage chartImage(double scale);
  // The chart for the report: drawn by its view on the report's painter, as lines and text.
  report::Drawing chartDrawing();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* buildInputs(QWidget* content);
  void buildChart();
  void applyTheme();
  void commitSettings();
  void showChart(const Season& season);
  void showTable(const Season& season);

  ConnectedDesign& design_;
  shell::NumericField* balancePoint_ = nullptr;   // BalancePoint
  shell::NumericField* minimumSupply_ = nullptr;  // MinimumSupply
  QChartView* view_ = nullptr;                    // SeasonChart
  QChart* chart_ = nullptr;
  QValueAxis* outdoorAxis_ = nullptr;
  QValueAxis* waterAxis_ = nullptr;
  QValueAxis* loadAxis_ = nullptr;
  std::vector<QLineSeries*> supply_;  // zone 1, zone 2, circuit
  QLineSeries* load_ = nullptr;
  QLineSeries* minimum_ = nullptr;
  QScatterSeries* designPoints_ = nullptr;
  QTableWidget* table_ = nullptr;  // SeasonTable
  QLabel* summary_ = nullptr;      // SeasonSummary
  int themeDark_ = -1;
  int refreshes_ = 0;
};

}  // namespace vireloft::app
