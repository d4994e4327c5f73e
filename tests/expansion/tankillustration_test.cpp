#include "expansion/tankillustration.h"

#include "support/uitest.h"

using vireloft::expansion::tankLayout;
using vireloft::expansion::TankLayout;

namespace {

// Whether `point` lies on one of the loop's straight runs.
bool onLoop(const QPolygonF& loop, const QPointF& point) {
  for (int i = 1; i < loop.size(); ++i) {
    const QRectF run = QRectF(loop[i - 1], loop[i]).normalized().adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    if (run.contains(point) && (run.width() < 1e-6 || run.height() < 1e-6)) return true;
  }
  return false;
}

}  // namespace

class TankIllustrationTest : public QObject {
  Q_OBJECT

 private slots:
  void thePictureFitsAndHangsTogetherAtAnySize_data() {
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("natural") << QSizeF(230, 290);
    QTest::newRow("wide") << QSizeF(600, 300);
    QTest::newRow("tall") << QSizeF(160, 500);
    QTest::newRow("tiny") << QSizeF(23, 29);
  }
  void thePictureFitsAndHangsTogetherAtAnySize() {
    QFETCH(QSizeF, size);
    const TankLayout l = tankLayout(size);
    const QRectF bounds = QRectF(QPointF(0, 0), size).adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    for (const QRectF& part : {l.boiler, l.reliefValve, l.emitter, l.tank})
      QVERIFY(bounds.contains(part));
    for (const QPointF& corner : l.loop) QVERIFY(bounds.contains(corner));
    QVERIFY(bounds.contains(l.heightMark.p1()) && bounds.contains(l.heightMark.p2()));

    // Proportions kept and the picture centred: equal margins on the roomier side.
    const double left = l.boiler.left() - 20 * l.scale;
    const double right = size.width() - (l.heightMark.x1() + 14 * l.scale);
    QVERIFY(qAbs(left - right) < 1e-9);

    // The tank hangs below its connection on the loop, the diaphragm inside it; the height
    // mark runs from the top of the system down to the connection; the relief valve sits on
    // the boiler; the emitter is at the top.
    QVERIFY(onLoop(l.loop, l.tankConnection));
    QVERIFY(l.tank.top() > l.tankConnection.y());
    QVERIFY(l.diaphragmY > l.tank.top() && l.diaphragmY < l.tank.bottom());
    QCOMPARE(l.heightMark.y1(), l.topOfSystemY);
    QCOMPARE(l.heightMark.y2(), l.tankConnection.y());
    QCOMPARE(l.reliefValve.bottom(), l.boiler.top());
    QVERIFY(l.emitter.top() > l.topOfSystemY && l.emitter.bottom() < l.tankConnection.y());
  }
};

VIRELOFT_UI_TEST(TankIllustrationTest)
#include "tankillustration_test.moc"
