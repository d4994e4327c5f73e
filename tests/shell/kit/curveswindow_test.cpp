/*
 * Tests the pump and system curves window, which is shown and hidden through a checkable action.
 * setCurves refills the same four chart series and the same axes with new points. The window hides
 * and shows with its owner widget and keeps its geometry. Other tests cover copying the chart
 * image to the clipboard, saving PNG or SVG through an injected file chooser, and the messages for
 * folders that cannot be made or a disk that fills. The caption drawn under the chart, the least
 * size, placement beside the owner and colours that follow a light or dark palette are covered
 * too.
 */
#include "shell/kit/curveswindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QAreaSeries>
#include <QChart>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QValueAxis>

#include "shell/kit/colours.h"
#include "support/fulldisk.h"
#include "support/uitest.h"
#include "text/curvetexts.h"

using namespace vireloft::testing;
using vireloft::models::PumpSystemCurves;
using vireloft::shell::CurvesWindow;
namespace kit = vireloft::shell::kit;

namespace {

// "Taco 007" at 5.93 gpm against 0.41942 Q^1.75, as the default baseboard zone has it.
PumpSystemCurves zoneChart() {
  // Takes the circulator chart for entry 87 at 5.93 gpm, then replaces its system curve with a
  // resistance curve over the same frame, so both curves share the chart's axes.
  PumpSystemCurves chart = vireloft::models::CirculatorChart(87, 5.93);
  chart.system = vireloft::models::ResistanceCurve(0.41942, chart.frame);
  return chart;
}

// "Armstrong S-25" at 20 gpm with two branches (one off) and a bypass.
PumpSystemCurves circuitChart() {
  PumpSystemCurves chart = vireloft::models::CirculatorChart(2, 20.0);
  chart.system = vireloft::models::ResistanceCurve(0.02, chart.frame);
  // The middle flow is off with zero flow, so the flow labels show both the "gpm" and the "Off"
  // forms.
  chart.flows = {{"Branch 1", true, 12.5}, {"Branch 2", false, 0.0}, {"Bypass", true, 7.5}};
  return chart;
}

// Uses static_cast, so callers pass only line or scatter series (QXYSeries), never the area
// series.
QList<QPointF> points(QAbstractSeries* series) { return static_cast<QXYSeries*>(series)->points(); }

}  // namespace

class CurvesWindowTest : public QObject {
  Q_OBJECT

 private:
  QWidget* owner_ = nullptr;
  CurvesWindow* curves_ = nullptr;

  // Reads the text of the named label inside the curves window.
  QString label(const QString& name) { return find<QLabel>(curves_, name)->text(); }

  // Shows the window by checking its action, as the menu item does; a failing QVERIFY returns only
  // from this helper, not from the calling test.
  void open() {
    curves_->showAction()->setChecked(true);
    QVERIFY(curves_->isVisible());
  }

 private slots:
  void init() {
    // The curves window is created as the owner's child, so deleting the owner in cleanup also
    // deletes curves_.
    owner_ = new QWidget;
    owner_->resize(400, 300);
    curves_ = new CurvesWindow(owner_, QStringLiteral("BaseboardCurves"),
                               QStringLiteral("Pump and System Curves - Test"));
    activate(owner_);
  }
  void cleanup() {
    // Deleting the owner takes curves_ with it as a Qt child, so cleanup only resets curves_ to
    // null.
    delete owner_;
    owner_ = nullptr;
    curves_ = nullptr;
  }

  void theItemShowsTheWindowAndClosingItUnchecksTheItem() {
    QAction* item = curves_->showAction();
    QCOMPARE(item->objectName(), QStringLiteral("ShowCurves"));
    QCOMPARE(item->text(), QStringLiteral("Pump and System Curves"));
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QVERIFY(!curves_->isVisible());

    // The spy is made before open, so it counts exactly the wanted signals sent by showing.
    QSignalSpy wanted(curves_, &CurvesWindow::wanted);
    open();
    QCOMPARE(wanted.count(), 1);  // shown: the owner is asked for the latest curves
    QVERIFY(curves_->isWindow());
    QCOMPARE(curves_->parentWidget(), owner_);
    QCOMPARE(curves_->objectName(), QStringLiteral("BaseboardCurves"));
    QCOMPARE(curves_->windowTitle(), QStringLiteral("Pump and System Curves - Test"));
    QCOMPARE(find<QAbstractButton>(curves_, "CopyChart")->text(), QStringLiteral("Copy Chart"));
    QCOMPARE(find<QAbstractButton>(curves_, "SaveChart")->text(),
             QStringLiteral("Save Chart\u2026"));

    // close returns true when the close is accepted, and the action must then uncheck itself.
    QVERIFY(curves_->close());
    QVERIFY(!curves_->isVisible());
    QVERIFY(!item->isChecked());
    QVERIFY(owner_->isVisible());  // closing the chart leaves its simulator alone

    open();
    // Unchecking the action is the reverse path of open and hides the window.
    item->setChecked(false);
    QVERIFY(!curves_->isVisible());
  }

  void newCurvesReplaceThePointsOfTheSameSeries() {
    open();
    curves_->setCurves(zoneChart());
    QChart* chart = curves_->chart();
    const QList<QAbstractSeries*> series = chart->series();
    // Later code indexes the series by position: the high-flow area band at 0, the pump line at 1,
    // the system line at 2 and the operating-point scatter at 3.
    QCOMPARE(series.size(), 4);
    const QList<QAbstractAxis*> axes = chart->axes();
    QCOMPARE(chart->title(), QStringLiteral("Taco 007"));
    QCOMPARE(label("OperatingPointText"), QStringLiteral("Operating point: 5.93 gpm at 9.46 ft"));
    QVERIFY(find<QWidget>(curves_, "CurveFlows")->isHidden());  // a zone has no branches

    auto* pump = qobject_cast<QLineSeries*>(series[1]);
    auto* system = qobject_cast<QLineSeries*>(series[2]);
    auto* point = qobject_cast<QScatterSeries*>(series[3]);
    auto* highFlow = qobject_cast<QAreaSeries*>(series[0]);
    QVERIFY(pump && system && point && highFlow);
    // The pump curve has one point per segment end, hence CurveSegments + 1.
    QCOMPARE(pump->count(), vireloft::models::CurveSegments + 1);
    QCOMPARE(points(point), (QList<QPointF>{QPointF(5.93, zoneChart().operatingPoint.head)}));
    // The system curve's last point sits at the head axis top of 12 ft.
    QCOMPARE(points(system).back().y(), 12.0);
    auto* flowAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* headAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(flowAxis && headAxis);
    QCOMPARE(flowAxis->titleText(), QStringLiteral("Flow (gpm)"));
    QCOMPARE(headAxis->titleText(), QStringLiteral("Head (ft)"));
    QCOMPARE(flowAxis->max(), 25.0);
    QCOMPARE(flowAxis->tickCount(), 6);
    QCOMPARE(headAxis->max(), 12.0);
    QCOMPARE(headAxis->tickCount(), 7);
    // Head labels are printed with no decimals.
    QCOMPARE(headAxis->labelFormat(), QStringLiteral("%.0f"));
    // The high-flow band runs from where the head is a tenth of 11 ft to the axis end.
    QCOMPARE(highFlow->lowerSeries()->points().front().x(), vireloft::models::HighFlowStart(87));
    QCOMPARE(highFlow->upperSeries()->points().back(), QPointF(25.0, 12.0));

    curves_->setCurves(circuitChart());
    // Comparing the lists compares pointers, so this proves setCurves reused the series and axes
    // instead of making new ones.
    QCOMPARE(chart->series(), series);  // the same series, with new points
    QCOMPARE(chart->axes(), axes);
    QCOMPARE(chart->title(), QStringLiteral("Armstrong S-25"));
    QCOMPARE(pump->count(), vireloft::models::CurveSegments + 2);  // with the curve's top
    QCOMPARE(points(point).size(), 1);
    QCOMPARE(flowAxis->max(), 35.0);
    QCOMPARE(headAxis->max(), 10.0);
    QCOMPARE(label("OperatingPointText"),
             QStringLiteral("Operating point: 20.00 gpm at 6.00 ft"));  // 8 + 2.676 − 4.68
    // Now that the chart has flows, the flows panel is shown.
    QVERIFY(!find<QWidget>(curves_, "CurveFlows")->isHidden());
    QCOMPARE(label("CurveFlow(0)"), QStringLiteral("Branch 1: 12.50 gpm"));
    QCOMPARE(label("CurveFlow(1)"), QStringLiteral("Branch 2: Off"));
    QCOMPARE(label("CurveFlow(2)"), QStringLiteral("Bypass: 7.50 gpm"));

    PumpSystemCurves fewer = circuitChart();
    // Cutting the flows to one checks that the labels left from the three earlier flows are
    // hidden. isVisibleTo tests visibility relative to the window itself.
    fewer.flows.resize(1);
    curves_->setCurves(fewer);
    QVERIFY(find<QWidget>(curves_, "CurveFlow(0)")->isVisibleTo(curves_));
    QVERIFY(!find<QWidget>(curves_, "CurveFlow(1)")->isVisibleTo(curves_));
    QVERIFY(!find<QWidget>(curves_, "CurveFlow(2)")->isVisibleTo(curves_));
  }

  void itGoesAndComesWithItsOwnerAndKeepsItsPlace() {
    open();
    curves_->resize(520, 430);
    curves_->move(130, 90);
    // The window manager may apply the resize later, so the test waits up to 2000 ms before it
    // reads the geometry.
    QTRY_COMPARE_WITH_TIMEOUT(curves_->size(), QSize(520, 430), 2000);
    const QRect place = curves_->geometry();

    QSignalSpy wanted(curves_, &CurvesWindow::wanted);
    // Hiding the owner hides the chart, but the action stays checked.
    owner_->hide();
    QVERIFY(!curves_->isVisible());
    QVERIFY(curves_->showAction()->isChecked());  // still wanted
    owner_->show();
    QVERIFY(curves_->isVisible());
    // Showing the owner again sends wanted exactly once, so the chart gets fresh curves when it
    // comes back.
    QCOMPARE(wanted.count(), 1);
    QCOMPARE(curves_->geometry(), place);

    curves_->close();
    // Reopening through the action after a close still restores the geometry it had.
    curves_->showAction()->setChecked(true);
    QCOMPARE(curves_->geometry(), place);

    // Unchecked, it stays away when its owner comes back.
    curves_->close();
    owner_->hide();
    owner_->show();
    QVERIFY(!curves_->isVisible());
  }

  void copyChartPutsThePictureOnTheClipboard() {
    open();
    curves_->setCurves(zoneChart());
    // The clipboard is cleared first, so any image found afterwards comes from the button.
    QGuiApplication::clipboard()->clear();
    find<QAbstractButton>(curves_, "CopyChart")->click();
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    // The copied picture has the same size as chartImage.
    QCOMPARE(copied.size(), curves_->chartImage().size());
  }

  void saveChartWritesPngOrSvgByTheName() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    open();
    curves_->setCurves(zoneChart());
    QString chosen;
    // The injected chooser returns chosen by reference. Each assignment to chosen therefore sets
    // the next save's path, and an empty string stands for a cancelled dialog.
    curves_->setFileChooser([&chosen](QWidget*) { return chosen; });

    chosen = folder.filePath(QStringLiteral("zone.svg"));
    // The first save goes through the button; the later ones call saveChart directly to get its
    // bool result.
    find<QAbstractButton>(curves_, "SaveChart")->click();
    QFile svg(chosen);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    QVERIFY(drawing.startsWith("<?xml"));
    QVERIFY(drawing.contains("<svg"));
    // The SVG carries the window title as text.
    QVERIFY(drawing.contains("Pump and System Curves - Test"));

    // An uppercase ".PNG" still gives a PNG, so the extension is matched without regard to case.
    chosen = folder.filePath(QStringLiteral("zone.PNG"));
    QVERIFY(curves_->saveChart());
    QImage png(chosen, "PNG");
    QCOMPARE(png.size(), curves_->chartImage().size());

    // Any other name gets ".png".
    chosen = folder.filePath(QStringLiteral("zone"));
    QVERIFY(curves_->saveChart());
    QVERIFY(!QImage(chosen + QStringLiteral(".png"), "PNG").isNull());
    // Only the ".png" file exists, with no file under the bare name.
    QVERIFY(!QFile::exists(chosen));

    // Cancelled: nothing written, nothing said.
    chosen.clear();
    QVERIFY(!curves_->saveChart());
  }

  // A folder that does not exist yet is made; one that cannot be made is reported, with the
  // file's path and why.
  void aMissingFolderIsMadeAndOneThatCannotBeIsReported() {
    QTemporaryDir folder;
    open();
    curves_->setCurves(zoneChart());
    // Two levels of folders are missing here, and the save must make both.
    QString chosen = folder.filePath(QStringLiteral("charts/2024/zone.png"));
    curves_->setFileChooser([&chosen](QWidget*) { return chosen; });
    QVERIFY(curves_->saveChart());
    QVERIFY(!QImage(chosen, "PNG").isNull());

    // A file stands where a folder of the path should be.
    QFile blocking(folder.filePath(QStringLiteral("notes")));
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    chosen = folder.filePath(QStringLiteral("notes/charts/zone.png"));
    MessageWatcher messages;
    QVERIFY(!curves_->saveChart());
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Save Chart"));
    // The message gives the chosen path in native separators and the system's reason.
    QVERIFY2(seen[0].text.contains(QDir::toNativeSeparators(chosen)), qPrintable(seen[0].text));
    QVERIFY2(seen[0].text.contains(QStringLiteral("is a file")), qPrintable(seen[0].text));
    // Nothing is written under the path that could not be made.
    QVERIFY(!QFile::exists(chosen));
  }

  void aFailedSaveKeepsThePictureItWasToReplace() {
    QTemporaryDir folder;
    open();
    curves_->setCurves(zoneChart());
    const QString chosen = folder.filePath(QStringLiteral("zone.png"));
    curves_->setFileChooser([&chosen](QWidget*) { return chosen; });
    QVERIFY(curves_->saveChart());
    QFile first(chosen);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray before = first.readAll();
    first.close();
    // The watcher is made before the failing save, so it catches the single message that save
    // raises.
    MessageWatcher messages;
    {
      // Limited here to half the size of the file already saved, so the save fails part way; the
      // block ends the limit before the file is read back.
      FailingWrites full(before.size() / 2);
      QVERIFY(!curves_->saveChart());
    }
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QStringLiteral("The chart could not be saved to %1: No space left on "
                                          "device.")
                               .arg(QDir::toNativeSeparators(chosen)));
    QFile after(chosen);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // The earlier bytes survive exactly, and the folder listing shows that no partial or side file
    // was left.
    QCOMPARE(after.readAll(), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("zone.png")});
  }

  // The picture of the chart says what it is of: the zone and circulator, the operating point and
  // the flows, in texts under the chart (and in an SVG file's description).
  void theChartsPictureNamesWhatItIsOf() {
    open();
    PumpSystemCurves chart = circuitChart();
    // The subject is set so that the first caption line starts with it.
    chart.subject = "Circuit";
    curves_->setCurves(chart);
    // The operating-point line comes from the same text function the window's label uses, and the
    // flows share one line joined by four spaces.
    QCOMPARE(
        curves_->captionLines(),
        (QStringList{QStringLiteral("Circuit, circulator Armstrong S-25"),
                     QString::fromStdString(vireloft::text::OperatingPointText(
                         chart.operatingPoint.flow, chart.operatingPoint.head)),
                     QStringLiteral("Branch 1: 12.50 gpm    Branch 2: Off    Bypass: 7.50 gpm")}));
    const QImage picture = curves_->chartImage();
    const QWidget* view = find<QWidget>(curves_, "CurvesChart");
    // Sizes are compared in device pixels, because chartImage may be drawn at a device pixel ratio
    // above 1.
    const qreal ratio = picture.devicePixelRatio();
    QVERIFY(picture.height() > view->height() * ratio);
    // The band under the chart holds letters in the chart's ink.
    const QColor ink = kit::chartColours(kit::isDark(QApplication::palette())).ink;
    int inked = 0;
    // Counts pixels of exactly the ink colour in the rows below the chart view. Anti-aliased edges
    // do not match, so more than 50 shows that real letters were drawn there.
    for (int y = qRound(view->height() * ratio); y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (QColor(picture.pixel(x, y)) == ink) ++inked;
    QVERIFY(inked > 50);

    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("circuit.svg"));
    curves_->setFileChooser([&name](QWidget*) { return name; });
    QVERIFY(curves_->saveChart());
    QFile svg(name);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    // The SVG file also carries the caption text.
    QVERIFY(svg.readAll().contains("Circuit, circulator Armstrong S-25"));
  }

  // The chart never gets too small to read, and opens beside its simulator window, not over it.
  void itHasALeastSizeAndOpensBesideItsSimulator() {
    curves_->resize(10, 10);
    // A 10 by 10 request is held to at least 300 by 250.
    QVERIFY(curves_->width() >= 300 && curves_->height() >= 250);
    owner_->move(10, 10);
    // Waits until the window manager has placed the owner, so the placement check uses its real
    // frame.
    QTRY_COMPARE_WITH_TIMEOUT(owner_->pos(), QPoint(10, 10), 2000);
    curves_->resize(360, 300);
    open();
    QTRY_VERIFY_WITH_TIMEOUT(curves_->isVisible(), 2000);
    // The frames must not overlap; on failure the message gives the chart's position.
    QVERIFY2(!curves_->frameGeometry().intersects(owner_->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2").arg(curves_->x()).arg(curves_->y())));
    // Equal tops mean the chart opens level with its simulator, to the side of it.
    QCOMPARE(curves_->frameGeometry().top(), owner_->frameGeometry().top());
  }

  void theChartThemeFollowsALightOrDarkPalette() {
    const QPalette before = QApplication::palette();
    open();
    curves_->setCurves(zoneChart());
    QChart* chart = curves_->chart();
    // Only the window and text colours are set; the test expects these to be enough for the chart
    // to switch to its dark theme.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    for (const bool isDark : {false, true}) {
      QApplication::setPalette(isDark ? dark : before);
      // The theme follows the palette change some time later, so the test waits up to 2000 ms.
      QTRY_COMPARE_WITH_TIMEOUT(chart->theme(),
                                isDark ? QChart::ChartThemeDark : QChart::ChartThemeLight, 2000);
      // Each mark stands out from the chart's background.
      const kit::ChartColours colours = kit::chartColours(isDark);
      const QColor paper = chart->backgroundBrush().color();
      QCOMPARE(paper, colours.paper);
      QCOMPARE(chart->backgroundBrush().style(), Qt::SolidPattern);
      const auto series = chart->series();
      QCOMPARE(static_cast<QLineSeries*>(series[1])->pen().color(), colours.pump);
      QCOMPARE(static_cast<QLineSeries*>(series[2])->pen().color(), colours.system);
      QCOMPARE(static_cast<QScatterSeries*>(series[3])->color(), colours.point);
      for (const QColor& mark : {colours.pump, colours.system, colours.point})
        QVERIFY2(kit::contrastRatio(mark, paper) >= 3.0,
                 qPrintable(mark.name() + QLatin1Char('/') + paper.name()));
    }
    // The original palette is restored so that later tests see it.
    QApplication::setPalette(before);
  }
};

VIRELOFT_UI_TEST(CurvesWindowTest)
#include "curveswindow_test.moc"
