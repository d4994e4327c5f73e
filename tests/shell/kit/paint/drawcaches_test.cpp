// The drawing shortcuts of the program's own boxes and lists must look exactly like what Qt would
// have drawn, and must draw again only what changed. The test command runs these tests with the
// drawing caches on and off (VIRELOFT_NO_DRAWING_CACHES=1): off, nothing is kept or copied, and
// everything looks the same.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>

#include "shell/kit/colours.h"
#include "shell/kit/fonts.h"
#include "shell/kit/paint/drawingcaches.h"
#include "shell/kit/paint/listtextdelegate.h"
#include "shell/kit/paint/panelcache.h"
#include "shell/kit/results.h"
#include "support/uitest.h"

using vireloft::shell::drawingCachesOn;
using vireloft::shell::ListTextDelegate;
using vireloft::shell::kit::ResultBox;
using vireloft::shell::kit::ResultLabel;

namespace {

// The widget rendered at its screen's pixel ratio, as it is painted on screen.
QImage rendered(QWidget& w) {
  const qreal ratio = w.devicePixelRatioF();
  QImage image(w.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  w.render(&image);
  return image;
}

// The largest difference of one colour channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

QPalette darkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
  p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  p.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
  p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xc6));
  p.setColor(QPalette::HighlightedText, Qt::white);
  return p;
}

// A stock line edit and one drawn through the panel cache, side by side in one window so that
// either can have the focus.
struct BoxPair {
  QWidget window;
  QLineEdit* stock = new QLineEdit(&window);
  QLineEdit* cached = new QLineEdit(&window);

  BoxPair() {
    vireloft::shell::usePanelCache(cached);
    for (QLineEdit* box : {stock, cached}) {
      box->setText(QStringLiteral("12,345"));
      box->resize(90, stock->sizeHint().height());
    }
    cached->move(0, 40);
    window.resize(100, 80);
  }
};

// A room-list-like tree: one column of fixed-pitch one-line entries.
QTreeWidget* makeList(QWidget* parent, const QStringList& entries, int columnWidth) {
  auto* list = new QTreeWidget(parent);
  list->setColumnCount(1);
  list->setHeaderHidden(true);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setFont(vireloft::shell::fixedPitchFont());
  list->header()->setSectionResizeMode(QHeaderView::Fixed);
  list->header()->setStretchLastSection(false);
  for (const QString& e : entries) list->addTopLevelItem(new QTreeWidgetItem(QStringList{e}));
  list->header()->resizeSection(0, columnWidth);
  list->resize(240, 90);
  return list;
}

// A result too long for its box or label, and a stock line edit or label of the same size, font
// and colours beside it, as Qt draws the same text.
constexpr int ResultWidth = 60;
const QString LongResult = QStringLiteral("123,456,789.25");

QLineEdit* stockBox(QWidget* window, Qt::Alignment alignment) {
  auto* box = new QLineEdit(window);
  vireloft::shell::usePanelCache(box);  // as the result box, when the caches are on
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  vireloft::shell::kit::paint(box, vireloft::shell::kit::Tone::Result);
  box->setFixedWidth(ResultWidth);
  box->setAlignment(alignment);
  return box;
}

}  // namespace

class DrawCachesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The shortcuts are Fusion's; the test machine's default style may be another.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(vireloft::shell::panelCacheStyle() != nullptr, drawingCachesOn());
  }

  // A cached panel is the panel Fusion draws: plain, focused, disabled, in a result box's colours
  // and in a dark palette.
  void aCachedPanelLooksLikeFusionsOwn_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("plain") << false << false << false << true;
    QTest::newRow("focused") << false << false << true << true;
    QTest::newRow("disabled") << false << false << false << false;
    QTest::newRow("result box") << false << true << false << true;
    QTest::newRow("dark, focused") << true << false << true << true;
    QTest::newRow("dark result box") << true << true << false << true;
  }
  void aCachedPanelLooksLikeFusionsOwn() {
    QFETCH(bool, dark);
    QFETCH(bool, result);
    QFETCH(bool, focused);
    QFETCH(bool, enabled);
    BoxPair pair;
    if (dark) pair.window.setPalette(darkPalette());
    for (QLineEdit* box : {pair.stock, pair.cached}) {
      if (result) vireloft::shell::kit::paint(box, vireloft::shell::kit::Tone::Result);
      box->setEnabled(enabled);
    }
    pair.window.show();
    pair.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    for (QLineEdit* box : {pair.stock, pair.cached}) {
      if (focused) {
        box->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), 2000);
      } else if (QWidget* first = QApplication::focusWidget()) {
        first->clearFocus();  // the window gave it to its first box
      }
      box->setProperty("image", rendered(*box));
    }
    QVERIFY(largestDifference(pair.stock->property("image").value<QImage>(),
                              pair.cached->property("image").value<QImage>()) <= 1);
  }

  // The panel is drawn once for each size, state and colours, then copied. With the caches off
  // the box keeps the application's style, which draws every panel.
  void aPanelIsDrawnOnceAndCopied() {
    const bool on = drawingCachesOn();
    BoxPair pair;
    QCOMPARE(pair.cached->style() != QApplication::style(), on);
    pair.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
    rendered(*pair.cached);
    const int drawn = vireloft::shell::panelDrawings();
    QCOMPARE(drawn > 0, on);
    pair.cached->setText(QStringLiteral("67,890"));
    rendered(*pair.cached);
    rendered(*pair.cached);
    QCOMPARE(vireloft::shell::panelDrawings(), drawn);
    pair.cached->resize(pair.cached->width() + 7, pair.cached->height());
    rendered(*pair.cached);
    QCOMPARE(vireloft::shell::panelDrawings(), drawn + (on ? 1 : 0));
    vireloft::shell::kit::paint(pair.cached, vireloft::shell::kit::Tone::Result);
    rendered(*pair.cached);
    QCOMPARE(vireloft::shell::panelDrawings(), drawn + (on ? 2 : 0));
  }

  // Under any other style the boxes keep the application's style.
  void otherStylesAreLeftAlone() {
    QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
    if (!windows) QSKIP("Qt was built without its Windows style");
    QApplication::setStyle(windows);
    QLineEdit box;
    vireloft::shell::usePanelCache(&box);
    QCOMPARE(box.style(), QApplication::style());
    QVERIFY(!vireloft::shell::panelCacheStyle());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(vireloft::shell::panelCacheStyle() != nullptr, drawingCachesOn());
  }

  // A list drawn by the delegate is the list Qt draws: entries selected or not, with the keyboard
  // focus or not, in an active or inactive window, too wide for the column, in a dark palette.
  void aListLooksLikeQtsOwn_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("columnWidth");
    QTest::newRow("wide") << false << false << 220;
    QTest::newRow("focused") << false << true << 220;
    QTest::newRow("too narrow") << false << false << 60;
    QTest::newRow("dark") << true << false << 220;
    QTest::newRow("dark, focused") << true << true << 220;
  }
  void aListLooksLikeQtsOwn() {
    QFETCH(bool, dark);
    QFETCH(bool, focused);
    QFETCH(int, columnWidth);
    const QStringList entries{QStringLiteral("Room  1   |     4,134"),
                              QStringLiteral("Kitchen   |    12,401"),
                              QStringLiteral("Room  3   |         0")};
    QWidget window;
    if (dark) window.setPalette(darkPalette());
    QTreeWidget* stock = makeList(&window, entries, columnWidth);
    QTreeWidget* drawn = makeList(&window, entries, columnWidth);
    drawn->setItemDelegate(new ListTextDelegate(drawn));
    drawn->move(0, 100);
    window.resize(260, 200);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (QTreeWidget* list : {stock, drawn}) {
      list->setCurrentItem(list->topLevelItem(1));
      if (focused) {
        list->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), 2000);
      } else if (QWidget* first = QApplication::focusWidget()) {
        first->clearFocus();  // the window gave it to its first list
      }
      list->setProperty("image", rendered(*list));
    }
    QCOMPARE(largestDifference(stock->property("image").value<QImage>(),
                               drawn->property("image").value<QImage>()),
             0);
  }

  // A shortened result shows its beginning and an ellipsis exactly as Qt draws that text, left
  // aligned, in a line edit or a label: in light and dark colours, whatever the alignment.
  void aShortenedResultLooksLikeQtsDrawingOfItsShownText_data() {
    QTest::addColumn<bool>("label");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("alignment");
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    QTest::newRow("box") << false << false << left;
    QTest::newRow("right-aligned box") << false << false << right;
    QTest::newRow("dark box") << false << true << right;
    QTest::newRow("label") << true << false << left;
    QTest::newRow("centred label") << true << false << int(Qt::AlignCenter);
    QTest::newRow("dark label") << true << true << left;
  }
  void aShortenedResultLooksLikeQtsDrawingOfItsShownText() {
    QFETCH(bool, label);
    QFETCH(bool, dark);
    QFETCH(int, alignment);
    const auto aligned = Qt::Alignment(alignment);
    const Qt::Alignment leftAligned = (aligned & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    QWidget window;
    if (dark) window.setPalette(darkPalette());
    QWidget* result = nullptr;
    QWidget* stock = nullptr;
    QString shown;
    if (label) {
      auto* ours = new ResultLabel(&window);
      auto* theirs = new QLabel(&window);
      for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setFixedSize(ResultWidth, 20);
      ours->setAlignment(aligned);
      ours->setResult(LongResult);
      shown = ours->shownText();
      theirs->setAlignment(leftAligned);
      theirs->setText(shown);
      result = ours;
      stock = theirs;
    } else {
      ResultBox* ours =
          vireloft::shell::kit::resultBox(&window, QStringLiteral("Box"), ResultWidth);
      ours->setAlignment(aligned);
      ours->setResult(LongResult);
      shown = ours->shownText();
      QLineEdit* theirs = stockBox(&window, leftAligned);
      theirs->setText(shown);
      theirs->setCursorPosition(0);
      result = ours;
      stock = theirs;
    }
    stock->move(0, 40);
    window.resize(100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(shown != LongResult);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QCOMPARE(largestDifference(rendered(*result), rendered(*stock)), 0);
  }

  // A shortened result with a selection in it (to copy it) is Qt's own drawing of the whole text
  // with that selection, in the box and in a selectable label.
  void aShortenedResultWithASelectionIsDrawnAsQtDrawsIt_data() {
    QTest::addColumn<bool>("label");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("box, beginning selected") << false << 0 << 4;
    QTest::newRow("box, all selected") << false << 0 << int(LongResult.size());
    QTest::newRow("label, beginning selected") << true << 0 << 4;
  }
  void aShortenedResultWithASelectionIsDrawnAsQtDrawsIt() {
    QFETCH(bool, label);
    QFETCH(int, start);
    QFETCH(int, length);
    QWidget window;
    window.resize(100, 80);
    QWidget* result = nullptr;
    QWidget* stock = nullptr;
    if (label) {
      auto* ours = new ResultLabel(&window);
      auto* theirs = new QLabel(LongResult, &window);
      for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) {
        l->setFixedSize(ResultWidth, 20);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
      }
      ours->setResult(LongResult);
      QVERIFY(ours->shownText() != LongResult);
      result = ours;
      stock = theirs;
    } else {
      ResultBox* ours =
          vireloft::shell::kit::resultBox(&window, QStringLiteral("Box"), ResultWidth);
      ours->setResult(LongResult);
      QVERIFY(ours->shownText() != LongResult);
      QLineEdit* theirs = stockBox(&window, Qt::AlignLeft | Qt::AlignVCenter);
      theirs->setText(LongResult);
      theirs->setCursorPosition(0);
      result = ours;
      stock = theirs;
    }
    stock->move(0, 40);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (QWidget* w : {result, stock}) {
      w->setFocus(Qt::MouseFocusReason);
      QTRY_VERIFY_WITH_TIMEOUT(w->hasFocus(), 2000);
      if (auto* box = qobject_cast<QLineEdit*>(w)) {
        box->setSelection(start, length);
      } else {
        static_cast<QLabel*>(w)->setSelection(start, length);
      }
      w->setProperty("image", rendered(*w));
    }
    QCOMPARE(largestDifference(result->property("image").value<QImage>(),
                               stock->property("image").value<QImage>()),
             0);
  }

  // Each entry is laid out once; a changed entry is laid out, the others are copied. With the
  // caches off Qt's delegate draws every entry.
  void anEntryIsLaidOutOnce() {
    const int once = drawingCachesOn() ? 1 : 0;
    QWidget window;
    QTreeWidget* list = makeList(
        &window, {QStringLiteral("Room  1   |     4,134"), QStringLiteral("Room  2   |     4,134")},
        220);
    auto* delegate = new ListTextDelegate(list);
    list->setItemDelegate(delegate);
    window.resize(260, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    rendered(*list);
    const int laid = delegate->layouts();
    QCOMPARE(laid, 2 * once);
    rendered(*list);
    QCOMPARE(delegate->layouts(), laid);
    list->topLevelItem(1)->setText(0, QStringLiteral("Room  2   |     5,020"));
    rendered(*list);
    QCOMPARE(delegate->layouts(), laid + once);
  }
};

VIRELOFT_UI_TEST(DrawCachesTest)
#include "drawcaches_test.moc"
