/*
 * Checks the two placement helpers against hand-worked rectangles. centredOn puts a dialog in the
 * middle of a screen's area. besideAnchor puts it next to an anchor rectangle, falls back to below
 * or above, and keeps it inside the screen. Each check is a Qt data-driven test whose _data method
 * lists rows that the matching test fetches by column name.
 */
#include "baseboard/dialogplacement.h"

#include "support/uitest.h"

using vireloft::baseboard::besideAnchor;
using vireloft::baseboard::centredOn;

class DialogPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row works out as the screen origin plus half the spare room: (1280 - 500) / 2 = 390 past
  // x 1920 gives 2310, and (570 - 300) / 2 = 135 below the panel's y of 30 gives 165. A dialog
  // larger than the screen is pinned to the screen's top-left corner.
  void thePipingDialogOpensInTheMiddleOfItsScreen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QSize(400, 300) << QPoint(200, 150);
    QTest::newRow("second screen")
        << QRect(1920, 0, 1280, 1024) << QSize(500, 400) << QPoint(2310, 312);
    QTest::newRow("screen below a panel")
        << QRect(0, 30, 800, 570) << QSize(400, 300) << QPoint(200, 165);
    QTest::newRow("larger than the screen")
        << QRect(0, 0, 800, 600) << QSize(900, 700) << QPoint(0, 0);
  }
  void thePipingDialogOpensInTheMiddleOfItsScreen() {
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeft);
    QCOMPARE(centredOn(screen, size), topLeft);
  }

  // The rows imply an 8-pixel gap: 300 + 90 + 8 = 398 on the right, 640 - 350 - 8 = 282 on the
  // left, 100 + 18 + 8 = 126 below and 500 - 200 - 8 = 292 above. Below and above, the dialog is
  // centred on the anchor (410 - 200 = 210) and clamped to the screen edge (120 - 350 becomes 0).
  void theDataDialogOpensBesideTheBaseboard_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("topLeft");
    const QRect screen(0, 0, 800, 600);
    QTest::newRow("room on the right")
        << QRect(300, 100, 90, 18) << QSize(350, 200) << screen << QPoint(398, 100);
    QTest::newRow("too near the right edge: to the left")
        << QRect(640, 100, 90, 18) << QSize(350, 200) << screen << QPoint(282, 100);
    QTest::newRow("near the bottom: moved up onto the screen")
        << QRect(300, 550, 90, 18) << QSize(350, 200) << screen << QPoint(398, 400);
    QTest::newRow("no room either side: below")
        << QRect(310, 100, 200, 18) << QSize(400, 200) << screen << QPoint(210, 126);
    QTest::newRow("no room either side nor below: above")
        << QRect(310, 500, 200, 18) << QSize(400, 200) << screen << QPoint(210, 292);
    QTest::newRow("below, kept on the screen")
        << QRect(20, 100, 200, 18) << QSize(700, 200) << screen << QPoint(0, 126);
    QTest::newRow("on a second screen") << QRect(2620, 50, 50, 18) << QSize(300, 200)
                                        << QRect(1920, 0, 1280, 1024) << QPoint(2678, 50);
  }
  void theDataDialogOpensBesideTheBaseboard() {
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QRect, screen);
    QFETCH(QPoint, topLeft);
    const QPoint placed = besideAnchor(anchor, size, screen);
    QCOMPARE(placed, topLeft);
    // Besides the exact point, the whole dialog must lie on the screen in every row.
    QVERIFY(screen.contains(QRect(placed, size)));
  }
};

VIRELOFT_UI_TEST(DialogPlacementTest)
#include "dialogplacement_test.moc"
