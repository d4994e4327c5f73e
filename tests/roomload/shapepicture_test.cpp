/*
 * Checks the shape pictures of the area and volume calculator: for every shape, drawn into a wide
 * box and into a tiny one, the outline and one labelled arrow per dimension must stay within the
 * box. Each shape's button icon must also paint a visible figure.
 */
#include "roomload/shapepicture.h"

#include "roomload/areavolume.h"
#include "shell/kit/qtext.h"
#include "support/uitest.h"

using namespace vireloft::roomload;

class ShapePictureTest : public QObject {
  Q_OBJECT

 private slots:
  void everyShapeHasAnArrowPerDimensionInsideThePicture_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QRectF>("box");
    for (int k = 0; k < ShapeCount; ++k) {
      const QByteArray name(
          Shapes()[static_cast<std::size_t>(k)].caption.data(),
          static_cast<qsizetype>(Shapes()[static_cast<std::size_t>(k)].caption.size()));
      // Two boxes per shape, a wide one at the origin and a 36-pixel square offset by 4, so
      // drawings are checked both at the origin and away from it.
      QTest::newRow(name + " wide") << k << QRectF(0, 0, 300, 140);
      QTest::newRow(name + " small") << k << QRectF(4, 4, 36, 36);
    }
  }
  void everyShapeHasAnArrowPerDimensionInsideThePicture() {
    QFETCH(int, shape);
    QFETCH(QRectF, box);
    const ShapeInfo& info = Shapes()[static_cast<std::size_t>(shape)];
    const ShapeDrawing d = shapeDrawing(shape, box);
    QVERIFY(!d.outline.isEmpty());
    // Half a pixel of slack on each side accepts points lying on the box edge.
    const QRectF inside = box.adjusted(-0.5, -0.5, 0.5, 0.5);
    QVERIFY(inside.contains(d.outline.boundingRect()));
    // Arrows follow the shape's dimensions in order, each labelled with the name of dimension
    // firstDimension + i.
    QCOMPARE(static_cast<int>(d.arrows.size()), info.dimensionCount);
    for (int i = 0; i < info.dimensionCount; ++i) {
      const DimensionArrow& a = d.arrows[static_cast<std::size_t>(i)];
      QVERIFY(inside.contains(a.from));
      QVERIFY(inside.contains(a.to));
      QVERIFY(a.from != a.to);
      QCOMPARE(a.label, vireloft::shell::qs(DimensionName(info.firstDimension + i)));
    }
  }

  void theButtonIconsAreDrawn() {
    for (int k = 0; k < ShapeCount; ++k) {
      const QImage image = shapeIcon(k, 32).pixmap(32, 32).toImage();
      int painted = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
      // More than 100 of the icon's 1,024 pixels must be painted, so an empty or almost empty icon
      // fails.
      QVERIFY2(painted > 100, qPrintable(QString::number(k)));
    }
  }
};

VIRELOFT_UI_TEST(ShapePictureTest)
#include "shapepicture_test.moc"
