/*
 * Tests the loss bar graph's layout helpers and widget. barGraphRow gives each of the six rows a
 * text rectangle (heatout) and a bar below it, while namedBarGraphLayout adds a name column and a
 * title above the rows. LossBarGraph::setPath changes one row's label text and bar length. The
 * layout tests check pure geometry only. The widget tests find the label and bar children by
 * object name and use PaintCounter to see which of them repaint.
 */
#include "roomload/lossbargraph.h"

#include <QLabel>

#include "shell/kit/qtext.h"
#include "support/uitest.h"

using namespace vireloft::roomload;
using vireloft::shell::arrayName;
using vireloft::testing::PaintCounter;

class LossBarGraphTest : public QObject {
  Q_OBJECT

 private slots:
  // Every row fits 15 twips to a pixel, rounded down: 1921 / 15 = 128.07 gives 128, and 2655 / 15
  // gives 177. Zero is raised to the 1-pixel minimum, and anything beyond 2655 twips stops at 177.
  void barsStartAtOneEdgeAndStopAtFullScale_data() {
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("minimum") << 15.0 << 1;
    QTest::newRow("default wall") << 1921.0 << 128;
    QTest::newRow("full scale") << 2655.0 << 177;
    QTest::newRow("beyond full scale") << 1e12 << 177;
    QTest::newRow("zero") << 0.0 << 1;
  }
  void barsStartAtOneEdgeAndStopAtFullScale() {
    QFETCH(double, twips);
    QFETCH(int, pixels);
    // All six rows share the left edge of row 0's shortest bar. Each row stays inside
    // barGraphSize() and keeps its text clear of its bar.
    for (int row = 0; row < 6; ++row) {
      const BarGraphRow r = barGraphRow(row, twips);
      QCOMPARE(r.bar.width(), pixels);
      QCOMPARE(r.bar.left(), barGraphRow(0, 15).bar.left());
      QVERIFY(QRect(QPoint(0, 0), barGraphSize()).contains(r.bar));
      QVERIFY(QRect(QPoint(0, 0), barGraphSize()).contains(r.heatout));
      QVERIFY(!r.heatout.intersects(r.bar));
    }
  }

  // The rows make room for the font's line height, so no loss text is cut at its foot.
  void rowsFollowTheHeightOfTheText() {
    // The odd height 17 is included alongside the even ones.
    for (int textHeight : {12, 16, 17, 24}) {
      for (int row = 0; row < 6; ++row) {
        const BarGraphRow r = barGraphRow(row, 2655.0, textHeight);
        QCOMPARE(r.heatout.height(), textHeight);
        // QRect::bottom() is inclusive, so the bar starts on the first pixel row below the text.
        QCOMPARE(r.bar.top(), r.heatout.bottom() + 1);
        QVERIFY(QRect(QPoint(0, 0), barGraphSize(textHeight)).contains(r.bar));
        // The next row's text must start below this bar; the last row has no successor to check.
        if (row < 5) QVERIFY(barGraphRow(row + 1, 15, textHeight).heatout.top() > r.bar.bottom());
      }
    }
  }

  // The report's graph: each name in a column of its own, level with its row; the rows as the
  // window's, moved right of the names and below the room's name.
  void namesStandLevelWithTheirRowsLeftOfTheGraph() {
    // The lengths mix full scale, the 15-twip minimum and values in between.
    const std::array<double, 6> lengths = {2655, 15, 400, 1000, 15, 2000};
    for (int textHeight : {12, 16, 24}) {
      // A zero-width name column is included and is excused from the containment check further
      // down.
      for (int nameWidth : {0, 90, 140}) {
        const NamedBarGraphLayout l = namedBarGraphLayout(lengths, nameWidth, textHeight);
        const QRect picture(QPoint(0, 0), l.size);
        QVERIFY(picture.contains(l.title));
        for (std::size_t i = 0; i < 6; ++i) {
          const BarGraphRow plain = barGraphRow(static_cast<int>(i), lengths[i], textHeight);
          // The rows match the window's plain rows in bar size and in the bar's offset from its
          // text, so only their position moves.
          QCOMPARE(l.rows[i].bar.size(), plain.bar.size());
          QCOMPARE(l.rows[i].bar.topLeft() - l.rows[i].heatout.topLeft(),
                   plain.bar.topLeft() - plain.heatout.topLeft());
          QCOMPARE(l.names[i].width(), nameWidth);
          // Each name spans from the top of its row's text to the bottom of its bar and stays left
          // of both.
          QCOMPARE(l.names[i].top(), l.rows[i].heatout.top());
          QCOMPARE(l.names[i].bottom(), l.rows[i].bar.bottom());
          QVERIFY(l.names[i].right() < l.rows[i].heatout.left());
          QVERIFY(l.names[i].right() < l.rows[i].bar.left());
          QVERIFY(l.rows[i].heatout.top() > l.title.bottom());
          QVERIFY(picture.contains(l.rows[i].bar) && picture.contains(l.rows[i].heatout));
          QVERIFY(picture.contains(l.names[i]) || nameWidth == 0);
          if (i > 0) QVERIFY(l.names[i].top() > l.names[i - 1].bottom());
        }
      }
    }
  }

  // The bar keeps the exact length it was given as a property, while its width is the rounded-down
  // pixel count: 140.5 / 15 = 9.37 gives 9.
  void aPathSetsItsTextAndItsBarLength() {
    LossBarGraph graph;
    graph.setPath(3, QStringLiteral("219 Btu/hr"), 140.5);
    QCOMPARE(graph.findChild<QLabel*>(QStringLiteral("Heatout(3)"))->text(),
             QStringLiteral("219 Btu/hr"));
    auto* bar = graph.findChild<LossBar*>(arrayName("Bargraph", 3));
    QCOMPARE(bar->property("barLength").toDouble(), 140.5);
    QCOMPARE(bar->width(), 9);
  }

  // A bar fills its rectangle: a new length that keeps its pixels repaints nothing, and the text
  // above it is repainted only when it changes.
  void aPathRepaintsOnlyWhatItChanges() {
    // flush() and reset() clear the paints caused by showing the window, so only later changes are
    // counted.
    LossBarGraph graph;
    graph.setPath(3, QStringLiteral("219 Btu/hr"), 140.5);  // 9 px
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    auto* bar = graph.findChild<LossBar*>(arrayName("Bargraph", 3));
    auto* text = graph.findChild<QLabel*>(arrayName("Heatout", 3));
    PaintCounter paints;
    paints.flush();
    paints.reset();

    // 141 / 15 = 9.4 still gives 9 pixels and the text is the same, so nothing may repaint, yet
    // the stored length still changes.
    graph.setPath(3, QStringLiteral("219 Btu/hr"), 141.0);  // still 9 px
    paints.flush();
    QVERIFY2(paints.painted().isEmpty(), qPrintable(paints.painted().join(QLatin1Char(' '))));
    QCOMPARE(bar->property("barLength").toDouble(), 141.0);

    // 300 / 15 = 20 pixels and new text, so the bar and the label each repaint once and the other
    // five rows not at all.
    graph.setPath(3, QStringLiteral("4,500 Btu/hr"), 300.0);  // 20 px
    paints.flush();
    QCOMPARE(paints.count(bar), 1);
    QCOMPARE(paints.count(text), 1);
    for (int i : {0, 1, 2, 4, 5}) {
      QCOMPARE(paints.count(graph.findChild<LossBar*>(arrayName("Bargraph", i))), 0);
      QCOMPARE(paints.count(graph.findChild<QLabel*>(arrayName("Heatout", i))), 0);
    }
  }
};

VIRELOFT_UI_TEST(LossBarGraphTest)
#include "lossbargraph_test.moc"
