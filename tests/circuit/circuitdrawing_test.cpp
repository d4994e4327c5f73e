/*
 * Tests the pure layout functions circuitMinimumSize and circuitLayout, and the CircuitDrawing
 * widget built on them. Two sets of control sizes, a compact and a wide one, can be widened with
 * the valve-setting and temperature sizes by withNewControls. They are laid out at the least size
 * or wider, and every returned rectangle is collected under a name. Each must be non-empty, inside
 * the drawing and clear of every other, and pipes, lines and controls must keep their
 * left-to-right and top-to-bottom order. The widget tests call setMetrics before resizing or
 * showing. They then count laidOut signals and drawings() to check that layout runs only on resize
 * and that the picture is redrawn only on a new state or layout.
 */
#include "circuit/circuitdrawing.h"

#include <QLabel>
#include <QSignalSpy>
#include <vector>

#include "support/uitest.h"

using vireloft::circuit::BranchPlaces;
using vireloft::circuit::CircuitDrawing;
using vireloft::circuit::CircuitLayout;
using vireloft::circuit::circuitLayout;
using vireloft::circuit::circuitMinimumSize;
using vireloft::circuit::DrawingMetrics;
using vireloft::circuit::DrawingState;
using vireloft::circuit::MaximumBranches;

// Lets QTest::addColumn<DrawingMetrics> and QFETCH carry whole metrics through the data tables
// below.
Q_DECLARE_METATYPE(DrawingMetrics)

namespace {

// Control sizes as two desktops' fonts give them: a compact and a tall, wide one.
DrawingMetrics compactControls() {
  // Fields not set here, such as the valve setting and temperature sizes, keep their defaults
  // until withNewControls fills them in.
  DrawingMetrics m;
  m.toggle = {98, 27};
  m.pipingButton = {90, 42};
  m.headerButton = {84, 25};
  m.resultBox = {47, 25};
  m.unit = {37, 17};
  m.cvCaption = {15, 17};
  m.resistanceLabel = {50, 17};
  m.sliderWidth = 15;
  m.valveSymbol = {18, 18};
  return m;
}

// Every size is at least as large as in compactControls except the valve symbol, which stays 18 by
// 18 in both.
DrawingMetrics wideControls() {
  DrawingMetrics m;
  m.toggle = {120, 30};
  m.pipingButton = {130, 48};
  m.headerButton = {110, 30};
  m.resultBox = {70, 30};
  m.unit = {50, 20};
  m.cvCaption = {20, 20};
  m.resistanceLabel = {60, 20};
  m.sliderWidth = 20;
  m.valveSymbol = {18, 18};
  return m;
}

// The same with the sizes of the valve setting and the temperatures.
DrawingMetrics withNewControls(DrawingMetrics m, int scale) {
  // Widths grow linearly with scale, and heights borrow the label or unit height so the new fields
  // line up with the rows they join. Compact at scale 0 gives a 40x17 setting and a 120x17 total
  // caption; wide at scale 1 gives 48x20 and 145x20.
  m.valveSetting = {40 + 8 * scale, m.resistanceLabel.height()};
  m.temperature = {40 + 8 * scale, m.resistanceLabel.height()};
  m.drop = {58 + 12 * scale, m.resistanceLabel.height()};
  m.totalOutput = {50 + 10 * scale, m.resistanceLabel.height()};
  m.mixedCaption = {78 + 15 * scale, m.unit.height()};
  m.totalCaption = {120 + 25 * scale, m.unit.height()};
  return m;
}

// The controls of one branch position, named for failure messages.
std::vector<std::pair<const char*, QRect>> controlsOf(const BranchPlaces& b) {
  // Holds only the places every layout has; the valve setting, drop and return temperature are
  // appended by the caller where a test covers them.
  return {{"toggle", b.toggle},
          {"piping button", b.pipingButton},
          {"resistance label", b.resistanceLabel},
          {"output", b.output},
          {"output unit", b.outputUnit},
          {"flow", b.flow},
          {"flow unit", b.flowUnit},
          {"Cv caption", b.cvCaption},
          {"Cv", b.cv},
          {"slider", b.slider},
          {"valve symbol", b.valveSymbol},
          {"header button", b.headerButton},
          {"header label", b.headerLabel}};
}

// Whether `r` is centred on the horizontal line at `y` (within a pixel's rounding).
bool centredOn(const QRect& r, int y) {
  // QRect's bottom is top + height - 1, so adding 1 gives the true midpoint. Top 10 and height 25
  // give bottom 34 and midpoint 22.5, which passes for y of 22 or 23.
  return std::abs((r.top() + r.bottom() + 1) / 2.0 - y) <= 1;
}

}  // namespace

class CircuitDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows are the compact sizes at the least size, the compact sizes 150 px wider, and the wide
  // sizes at their own least size.
  void everyControlKeepsApartInsideTheDrawing_data() {
    QTest::addColumn<DrawingMetrics>("metrics");
    QTest::addColumn<int>("extraWidth");
    QTest::newRow("compact, least size") << compactControls() << 0;
    QTest::newRow("compact, wider") << compactControls() << 150;
    QTest::newRow("wide, least size") << wideControls() << 0;
  }
  void everyControlKeepsApartInsideTheDrawing() {
    QFETCH(DrawingMetrics, metrics);
    QFETCH(int, extraWidth);
    // Extra width only: the height stays at the minimum, where vertical crowding is tightest.
    const QSize size = circuitMinimumSize(metrics) + QSize(extraWidth, 0);
    const CircuitLayout l = circuitLayout(size, metrics);
    const QRect drawing(QPoint(0, 0), size);

    // The circulator and bypass valve are QRectF; toAlignedRect takes the smallest integer
    // rectangle covering each, so a fractional edge counts as an occupied pixel.
    std::vector<std::pair<QString, QRect>> all = {{"bypass flow", l.bypassFlow},
                                                  {"bypass unit", l.bypassUnit},
                                                  {"common button", l.commonButton},
                                                  {"common label", l.commonLabel},
                                                  {"circulator", l.circulator.toAlignedRect()},
                                                  {"bypass valve", l.bypassValve.toAlignedRect()}};
    // All MaximumBranches positions are laid out whatever the shown branch count, and the index
    // suffix tells the branches apart in failure messages.
    for (int i = 0; i < MaximumBranches; ++i)
      for (const auto& [name, rect] : controlsOf(l.branches[i]))
        all.emplace_back(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(i), rect);
    for (const auto& [name, rect] : all) {
      // An empty rectangle could never intersect anything, so it is rejected before the overlap
      // checks, where it would pass unnoticed.
      QVERIFY2(!rect.isEmpty(), qPrintable(name));
      QVERIFY2(drawing.contains(rect), qPrintable(name));
    }
    // Each unordered pair is compared once. QRect::intersects needs a shared pixel, so rectangles
    // may abut but not overlap.
    for (std::size_t a = 0; a < all.size(); ++a)
      for (std::size_t b = a + 1; b < all.size(); ++b)
        QVERIFY2(!all[a].second.intersects(all[b].second),
                 qPrintable(all[a].first + QStringLiteral(" overlaps ") + all[b].first));
  }

  void withTheNewPartsEveryControlKeepsApartInsideTheDrawing_data() {
    QTest::addColumn<DrawingMetrics>("metrics");
    QTest::addColumn<bool>("temperatures");
    // The first two rows differ only in the temperature flag, so any failure in the second is due
    // to the temperature rows alone.
    QTest::newRow("compact") << withNewControls(compactControls(), 0) << false;
    QTest::newRow("compact, temperatures") << withNewControls(compactControls(), 0) << true;
    QTest::newRow("wide, temperatures") << withNewControls(wideControls(), 1) << true;
  }
  void withTheNewPartsEveryControlKeepsApartInsideTheDrawing() {
    QFETCH(DrawingMetrics, metrics);
    QFETCH(bool, temperatures);
    // The temperature flag must be passed to both calls so that the size and the layout agree.
    const QSize size = circuitMinimumSize(metrics, temperatures);
    const CircuitLayout l = circuitLayout(size, metrics, temperatures);
    const QRect drawing(QPoint(0, 0), size);
    std::vector<std::pair<QString, QRect>> all = {{"bypass flow", l.bypassFlow},
                                                  {"bypass unit", l.bypassUnit},
                                                  {"common button", l.commonButton},
                                                  {"common label", l.commonLabel}};
    // Temperature-only places are checked for overlap only when they are shown; otherwise they
    // must be null, as checked below.
    if (temperatures)
      for (const auto& [name, rect] :
           {std::pair{"mixed caption", l.mixedCaption}, std::pair{"mixed return", l.mixedReturn},
            std::pair{"total caption", l.totalCaption}, std::pair{"total output", l.totalOutput},
            std::pair{"total unit", l.totalUnit}})
        all.emplace_back(QLatin1String(name), rect);
    for (int i = 0; i < MaximumBranches; ++i) {
      const BranchPlaces& b = l.branches[i];
      auto controls = controlsOf(b);
      // The valve setting is present with or without temperatures, so it is added in both modes.
      controls.emplace_back("valve setting", b.valveSetting);
      if (temperatures) {
        controls.emplace_back("drop", b.drop);
        controls.emplace_back("return temperature", b.returnTemperature);
        // The temperatures sit below the valve's rows, above the return line, left of the pipe.
        QVERIFY(b.drop.top() > b.cv.bottom() && b.returnTemperature.top() > b.slider.bottom());
        QVERIFY(b.returnTemperature.bottom() < b.headerLabel.top());
        QVERIFY(b.returnTemperature.right() < b.pipeX);
      } else {
        // A null QRect, the default with zero width and height, marks a place that is not laid
        // out.
        QVERIFY(b.drop.isNull() && b.returnTemperature.isNull());
      }
      // The setting above its slider, flush with its right edge.
      QVERIFY(b.valveSetting.bottom() < b.slider.top());
      // Equal right() values keep the setting flush with the slider's right edge.
      QCOMPARE(b.valveSetting.right(), b.slider.right());
      for (const auto& [name, rect] : controls)
        all.emplace_back(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(i), rect);
    }
    if (temperatures) {
      // Below the return line: the mixed return under E, the total output under the branches.
      QVERIFY(l.mixedReturn.top() > l.returnY + 10);
      // The mixed caption straddles the network column, so it lies partly on each side of
      // networkX.
      QVERIFY(l.mixedCaption.left() < l.networkX && l.mixedCaption.right() > l.networkX);
      // The total unit may end exactly on the last branch's pipe but not past it.
      QVERIFY(l.totalUnit.right() <= l.branches[MaximumBranches - 1].pipeX);
    } else {
      QVERIFY(l.mixedReturn.isNull() && l.totalOutput.isNull());
    }
    for (const auto& [name, rect] : all) {
      QVERIFY2(!rect.isEmpty(), qPrintable(name));
      QVERIFY2(drawing.contains(rect), qPrintable(name));
    }
    for (std::size_t a = 0; a < all.size(); ++a)
      for (std::size_t b = a + 1; b < all.size(); ++b)
        QVERIFY2(!all[a].second.intersects(all[b].second),
                 qPrintable(all[a].first + QStringLiteral(" overlaps ") + all[b].first));
  }

  // The temperature rows move only the return line and what sits on it or below it.
  void theTemperaturesLeaveTheRestInPlace() {
    // Both layouts use the size the temperature rows need, so the only difference between them is
    // the flag.
    const DrawingMetrics m = withNewControls(compactControls(), 0);
    const QSize size = circuitMinimumSize(m, true);
    const CircuitLayout plain = circuitLayout(size, m, false);
    const CircuitLayout with = circuitLayout(size, m, true);
    // Leaving the flag out must give the same size as passing false.
    QCOMPARE(circuitMinimumSize(m, false), circuitMinimumSize(m));
    QCOMPARE(with.supplyY, plain.supplyY);
    QVERIFY(with.returnY > plain.returnY);
    QVERIFY(circuitMinimumSize(m, true).height() > circuitMinimumSize(m, false).height());
    for (int i = 0; i < MaximumBranches; ++i) {
      const BranchPlaces& a = plain.branches[i];
      const BranchPlaces& b = with.branches[i];
      QCOMPARE(b.pipeX, a.pipeX);
      // Only places above the return line are compared; the header label, drop and return
      // temperature are expected to move with it.
      for (const auto& [x, y] :
           {std::pair{a.toggle, b.toggle}, std::pair{a.output, b.output}, std::pair{a.cv, b.cv},
            std::pair{a.slider, b.slider}, std::pair{a.valveSetting, b.valveSetting},
            std::pair{a.headerButton, b.headerButton}})
        QCOMPARE(y, x);
    }
  }

  void thePipesRunInOrderBetweenTheTwoLines() {
    const DrawingMetrics m = compactControls();
    // 90 px over the least width, so the branch columns have room beyond their minimum.
    const QSize size = circuitMinimumSize(m) + QSize(90, 0);
    const CircuitLayout l = circuitLayout(size, m);
    QVERIFY(l.supplyY < l.returnY);
    QVERIFY(0 < l.riserX && l.riserX < l.bypassX && l.bypassX < l.networkX);
    // previous starts at the network column, so the first header segment begins at networkX and
    // each later one at the previous branch's pipe.
    int previous = l.networkX;
    for (int i = 0; i < MaximumBranches; ++i) {
      const BranchPlaces& b = l.branches[i];
      QCOMPARE(b.headerStartX, previous);
      QVERIFY(b.pipeX > previous && b.pipeX < size.width());
      // Its controls stay left of its pipe and right of the previous one.
      for (const QRect& r : {b.toggle, b.pipingButton, b.resistanceLabel, b.output, b.outputUnit,
                             b.flow, b.flowUnit, b.cvCaption, b.cv, b.slider}) {
        // Strict inequalities: a control may not touch either pipe.
        QVERIFY(r.left() > previous);
        QVERIFY(r.right() < b.pipeX);
      }
      // The header segment's button sits on the supply line and its label on the return line,
      // both between the segment's ends.
      QVERIFY(centredOn(b.headerButton, l.supplyY));
      QVERIFY(centredOn(b.headerLabel, l.returnY));
      for (const QRect& r : {b.headerButton, b.headerLabel})
        QVERIFY(r.left() > b.headerStartX && r.right() < b.pipeX);
      // Symbols on the pipe: the zone valve by the toggle, the emitter by the piping button,
      // the balancing valve halfway down the slider, which runs beside the three output rows.
      QCOMPARE(b.zoneValve.x(), b.pipeX);
      QCOMPARE(b.emitter.x(), b.pipeX);
      QVERIFY(b.toggle.top() <= b.zoneValve.y() && b.zoneValve.y() <= b.toggle.bottom());
      QVERIFY(b.pipingButton.top() <= b.emitter.y() && b.emitter.y() <= b.pipingButton.bottom());
      const QRectF valve(b.valveSymbol);
      QCOMPARE(valve.center().x(), double(b.pipeX));
      // Within a pixel, because centring an 18 px symbol on an odd-height slider can land on a
      // half pixel.
      QVERIFY(std::abs(valve.center().y() - QRectF(b.slider).center().y()) <= 1);
      QVERIFY(b.slider.top() <= b.output.top() && b.slider.bottom() >= b.cv.bottom());
      // The branch's controls stay between the supply line and the return line.
      QVERIFY(b.toggle.top() > l.supplyY && b.cv.bottom() < l.returnY);
      previous = b.pipeX;
    }
    // The circulator on its leg and the bypass valve on its own, both between the lines; the
    // common piping's button on the return line between them, its label above it.
    QCOMPARE(l.circulator.center().x(), double(l.riserX));
    QCOMPARE(l.bypassValve.center().x(), double(l.bypassX));
    QVERIFY(l.circulator.top() > l.supplyY && l.circulator.bottom() < l.returnY);
    QVERIFY(l.bypassValve.top() > l.supplyY && l.bypassValve.bottom() < l.returnY);
    QVERIFY(centredOn(l.commonButton, l.returnY));
    // The common button lies between the riser and the bypass leg, and its label sits above it.
    QVERIFY(l.commonButton.left() > l.riserX && l.commonButton.right() < l.bypassX);
    QVERIFY(l.commonLabel.bottom() < l.commonButton.top());
    // The bypass readout sits right of the riser, and its unit ends before the bypass valve
    // starts.
    QVERIFY(l.bypassFlow.left() > l.riserX && l.bypassUnit.right() < l.bypassValve.left());
  }

  void extraWidthGoesToTheBranchColumns() {
    const DrawingMetrics m = compactControls();
    const QSize least = circuitMinimumSize(m);
    const CircuitLayout narrow = circuitLayout(least, m);
    // 90 px wider and 40 px taller than the least size; the height must not move the return line.
    const CircuitLayout wide = circuitLayout(least + QSize(90, 40), m);
    QCOMPARE(wide.networkX, narrow.networkX);
    QCOMPARE(wide.returnY, narrow.returnY);
    // Each branch column gains 30 px, and a pipe moves by the gain of its own column and every
    // column before it: 30, 60 and 90 for the first three.
    for (int i = 0; i < MaximumBranches; ++i)
      QCOMPARE(wide.branches[i].pipeX, narrow.branches[i].pipeX + 30 * (i + 1));
    // Below the least width nothing moves closer: the drawing is cut off on the right instead.
    const CircuitLayout cramped = circuitLayout(least - QSize(100, 0), m);
    QCOMPARE(cramped.branches[2].pipeX, narrow.branches[2].pipeX);
  }

  void theDrawingRepaintsAndPlacesOnlyOnChange() {
    CircuitDrawing drawing;
    drawing.setMetrics(compactControls());
    // The widget's size hint comes from the same function as the tests above, so the two cannot
    // drift apart.
    QCOMPARE(drawing.minimumSizeHint(), circuitMinimumSize(compactControls()));
    drawing.show();
    // The spy is made after show, so only the following resize is counted.
    QSignalSpy laidOut(&drawing, &CircuitDrawing::laidOut);
    drawing.resize(drawing.minimumSizeHint() + QSize(60, 0));
    QCOMPARE(laidOut.count(), 1);
    // places() must match the pure layout for the widget's current size.
    QCOMPARE(drawing.places().branches[0].pipeX,
             circuitLayout(drawing.size(), compactControls()).branches[0].pipeX);

    // Three branches, the second switched off, header piping on: every field differs from the
    // default state.
    DrawingState state;
    state.branches = 3;
    state.on[1] = false;
    state.headers = true;
    drawing.setState(state);
    QCOMPARE(drawing.state(), state);
    // setState must not emit laidOut, because the places depend only on size and metrics.
    QCOMPARE(laidOut.count(), 1);  // a new state places nothing again
  }

  // The controls on the drawing repaint it under them from a copy: only a new state or layout
  // draws it again.
  void controlsOnTheDrawingRepaintItWithoutDrawingItAgain() {
    CircuitDrawing drawing;
    drawing.setMetrics(compactControls());
    drawing.resize(drawing.minimumSizeHint());
    // A child label on branch 0's flow place, the kind of control whose repaints need the drawing
    // underneath.
    auto* flow = new QLabel(QStringLiteral("0"), &drawing);
    flow->setGeometry(drawing.places().branches[0].flow);
    drawing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drawing));
    // The paints object counts the paint events each widget receives; flush delivers pending ones
    // first.
    vireloft::testing::PaintCounter paints;
    paints.flush();
    // drawings() counts the times the circuit itself is drawn, as opposed to paint events.
    const int drawn = drawing.drawings();
    QVERIFY(drawn >= 1);

    paints.reset();
    // The new text repaints the label, which gives the drawing exactly one paint event, yet
    // drawings() must not grow: the picture underneath comes from the copy.
    flow->setText(QStringLiteral("2.47"));
    paints.flush();
    QCOMPARE(paints.count(&drawing), 1);
    QCOMPARE(drawing.drawings(), drawn);

    DrawingState state;
    state.branches = 2;
    // A new state must draw the circuit exactly once more.
    drawing.setState(state);
    paints.flush();
    QCOMPARE(drawing.drawings(), drawn + 1);
  }
};

VIRELOFT_UI_TEST(CircuitDrawingTest)
#include "circuitdrawing_test.moc"
