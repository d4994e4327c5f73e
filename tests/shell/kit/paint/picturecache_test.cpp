#include "shell/kit/paint/picturecache.h"

#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "shell/kit/paint/drawingcaches.h"
#include "support/uitest.h"

using vireloft::shell::drawingCachesOn;
using vireloft::shell::PictureCache;
using vireloft::testing::PaintCounter;

namespace {

// A picture with a label on it, drawn through the cache: a cross in the widget's text colour and
// its font's letter "A", on paper.
class Picture : public QWidget {
 public:
  Picture() {
    resize(120, 80);
    label_ = new QLabel(QStringLiteral("0"), this);
    label_->setGeometry(70, 10, 40, 20);
  }

  void setVersion(quint64 version) {
    version_ = version;
    update();
  }
  int drawings() const { return cache_.drawings(); }
  bool holdsPicture() const { return cache_.holdsPicture(); }
  QLabel* label() const { return label_; }

  // The same picture drawn straight on an image, for comparison.
  QImage drawnDirectly() const {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    draw(p);
    return image;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    cache_.paint(this, event->region(), version_, [this](QPainter& p) { draw(p); });
  }
  void hideEvent(QHideEvent* event) override {
    QWidget::hideEvent(event);
    cache_.hidden(this);
  }

 private:
  void draw(QPainter& p) const {
    p.fillRect(rect(), QColor(0xf7, 0xf9, 0xfb));
    p.drawLine(rect().topLeft(), rect().bottomRight());
    p.drawLine(rect().topRight(), rect().bottomLeft());
    p.drawText(QPointF(10, 40), QStringLiteral("A"));
  }

  PictureCache cache_;
  quint64 version_ = 1;
  QLabel* label_;
};

QImage rendered(QWidget& w) {
  QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  w.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

}  // namespace

class PictureCacheTest : public QObject {
  Q_OBJECT

 private slots:
  // A label changing on the picture repaints the picture under it from the cache; the picture is
  // drawn again only when it changes: its version, size, palette or font. With the caches off it
  // is drawn whenever it is painted.
  void thePictureIsDrawnOnlyWhenItChanges() {
    Picture picture;
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    PaintCounter paints;
    paints.flush();
    QVERIFY(picture.drawings() >= 1);
    // How often `change` made the picture paint and draw.
    struct Counts {
      int painted = 0;
      int drawn = 0;
    };
    auto after = [&](const std::function<void()>& change) {
      const int before = picture.drawings();
      paints.reset();
      change();
      paints.flush();
      return Counts{paints.count(&picture), picture.drawings() - before};
    };
    // What the picture should have drawn for a change that did or did not change it.
    auto drawn = [](const Counts& c, bool changed) {
      return drawingCachesOn() ? (changed ? 1 : 0) : c.painted;
    };

    Counts c = after([&] { picture.label()->setText(QStringLiteral("12,345")); });
    QCOMPARE(paints.count(picture.label()), 1);
    QCOMPARE(c.painted, 1);  // under the label, which is not opaque
    QCOMPARE(c.drawn, drawn(c, false));

    c = after([&] { picture.setVersion(2); });
    QCOMPARE(c.painted, 1);
    QCOMPARE(c.drawn, drawn(c, true));
    c = after([&] { picture.setVersion(2); });
    QCOMPARE(c.painted, 1);
    QCOMPARE(c.drawn, drawn(c, false));

    c = after([&] { picture.resize(140, 90); });
    QCOMPARE(c.drawn, drawn(c, true));

    c = after([&] {
      QPalette palette = picture.palette();
      palette.setColor(QPalette::WindowText, Qt::darkRed);
      picture.setPalette(palette);
    });
    QCOMPARE(c.drawn, drawn(c, true));

    c = after([&] {
      QFont font = picture.font();
      font.setPointSize(font.pointSize() + 4);
      picture.setFont(font);
    });
    QCOMPARE(c.drawn, drawn(c, true));
  }

  // A disabled picture is drawn in the palette's disabled colours, as it would be straight on the
  // widget.
  void aDisabledPictureIsDrawnInItsDisabledColours() {
    Picture picture;
    QPalette palette = picture.palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::darkBlue);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::darkBlue);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    picture.setPalette(palette);
    picture.label()->hide();
    const QImage enabled = rendered(picture);
    QCOMPARE(enabled, picture.drawnDirectly());
    picture.setEnabled(false);
    const QImage disabled = rendered(picture);
    QCOMPARE(disabled, picture.drawnDirectly());
    QVERIFY(disabled != enabled);
  }

  // A hidden picture holds no copy; shown again, it is drawn again. With the caches off it never
  // holds one.
  void aHiddenPictureLetsGoOfItsCopy() {
    Picture picture;
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    PaintCounter paints;
    paints.flush();
    QCOMPARE(picture.holdsPicture(), drawingCachesOn());
    const int drawn = picture.drawings();
    picture.hide();
    QVERIFY(!picture.holdsPicture());
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    paints.flush();
    QCOMPARE(picture.holdsPicture(), drawingCachesOn());
    QCOMPARE(picture.drawings(), drawn + 1);
  }

  // A picture that comes and goes in a shown window (a warning) keeps its copy, so that showing it
  // again copies it; hiding the window lets go of it. With the caches off it is drawn again.
  void aPictureHiddenInAShownWindowKeepsItsCopy() {
    QWidget window;
    window.resize(200, 120);
    Picture picture;
    picture.setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintCounter paints;
    paints.flush();
    const int drawn = picture.drawings();
    picture.hide();
    QCOMPARE(picture.holdsPicture(), drawingCachesOn());
    picture.show();
    paints.flush();
    QCOMPARE(picture.drawings(), drawn + (drawingCachesOn() ? 0 : 1));
    window.hide();
    QVERIFY(!picture.holdsPicture());
  }

  // What the cache copies is the picture as drawn on the widget: its text colour and font too.
  void theCopyIsThePictureAsDrawn() {
    Picture picture;
    QPalette palette = picture.palette();
    palette.setColor(QPalette::WindowText, Qt::darkBlue);
    picture.setPalette(palette);
    picture.label()->hide();
    QCOMPARE(rendered(picture), picture.drawnDirectly());
  }
};

VIRELOFT_UI_TEST(PictureCacheTest)
#include "picturecache_test.moc"
