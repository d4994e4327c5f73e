/*
 * Tests the shared window kit: the contrast ratio between two colours, the result and warning
 * colours chosen for light and dark palettes, and the read-only result box and result label with
 * their elided text. It also covers the high-flow warning frame and the conversion between twips
 * and pixels. darkPalette serves two purposes: it checks colours directly, and it switches the
 * whole application's palette to see the result box follow.
 */
#include "shell/windowkit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>

#include "support/uitest.h"

using namespace vireloft::shell;

class WindowKitTest : public QObject {
  Q_OBJECT

 private:
  // Sets only the window and base colours and their text colours; every other role keeps the
  // QPalette default.
  static QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    return dark;
  }

 private slots:
  void contrastRatioRunsFromOneToTwentyOne() {
    // A contrast of 21 for black on white is the top of the range, and a colour on itself gives 1,
    // the bottom; the ratio is the same in either order.
    QCOMPARE(kit::contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(kit::contrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(kit::contrastRatio(QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)), 1.0);
  }

  void everyToneIsReadableInLightAndDarkPalettes() {
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    for (const QPalette& palette : {light, darkPalette()}) {
      for (kit::Tone tone : {kit::Tone::Result, kit::Tone::Warning}) {
        const kit::ColourPair pair = kit::colours(tone, palette);
        // A ratio of 4.5 is the usual minimum for normal-size text; the failure message names both
        // colours in hex.
        QVERIFY2(kit::contrastRatio(pair.background, pair.text) >= 4.5,
                 qPrintable(pair.background.name() + QLatin1Char('/') + pair.text.name()));
      }
    }
    // A dark palette gets a dark result box, not the light blue with light text.
    QVERIFY(kit::colours(kit::Tone::Result, darkPalette()).background.lightness() < 128);
    QVERIFY(kit::colours(kit::Tone::Result, light).background.lightness() >= 128);
  }

  void aResultBoxFollowsAChangeOfTheApplicationPalette() {
    // The application palette is saved here and restored at the end, so later tests see the
    // original.
    const QPalette before = QApplication::palette();
    QWidget window;
    kit::ResultBox* box = kit::resultBox(&window, QStringLiteral("Box"), 60);
    QApplication::setPalette(darkPalette());
    const kit::ColourPair dark = kit::colours(kit::Tone::Result, darkPalette());
    // The box picks up the new palette only after the change is delivered, so the check polls.
    QTRY_COMPARE_WITH_TIMEOUT(box->palette().color(QPalette::Base), dark.background, 2000);
    QCOMPARE(box->palette().color(QPalette::Text), dark.text);
    QApplication::setPalette(before);
    QTRY_COMPARE_WITH_TIMEOUT(box->palette().color(QPalette::Base),
                              kit::colours(kit::Tone::Result, before).background, 2000);
  }

  void aResultBoxIsReadOnlyClickFocusedAndShowsTheBeginningOfALongText() {
    QWidget window;
    kit::ResultBox* box = kit::resultBox(&window, QStringLiteral("TextResults(1)"), 60);
    QCOMPARE(box->objectName(), QStringLiteral("TextResults(1)"));
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
    // A long number leaves the cursor at 0, so a narrow box shows the start of the number, not its
    // end.
    box->setResult(QStringLiteral("61469119.7"));
    QCOMPARE(box->text(), QStringLiteral("61469119.7"));
    QCOMPARE(box->cursorPosition(), 0);
    // Plain setText returns the cursor to 0 as well, not only setResult.
    box->setText(QStringLiteral("12345678901234567890"));
    QCOMPARE(box->cursorPosition(), 0);
  }

  void aTextTooLongShowsItsBeginningAnEllipsisAndTheWholeTextAsToolTip() {
    QWidget window;
    kit::ResultBox* box = kit::resultBox(&window, QStringLiteral("Box"), 60);
    kit::ResultLabel label(&window);
    // The label gets the same 60-pixel width as the box, so both must elide the same 20 digits.
    label.setFixedWidth(60);
    // The window is shown so that the widths used for eliding are real.
    window.show();
    const QString digits = QStringLiteral("12345678901234567890");
    box->setResult(digits);
    label.setResult(digits);
    for (const QString& shown : {box->shownText(), label.shownText()}) {
      // QChar(0x2026) is the horizontal ellipsis.
      QVERIFY2(shown.startsWith(QLatin1Char('1')) && shown.endsWith(QChar(0x2026)),
               qPrintable(shown));
      QVERIFY(shown.size() < digits.size());
    }
    QCOMPARE(box->toolTip(), digits);
    QCOMPARE(label.toolTip(), digits);
    QCOMPARE(box->text(), digits);  // the box still holds the whole text

    // A text that fits is shown whole, without a tool tip.
    box->setResult(QStringLiteral("4.5"));
    label.setResult(QStringLiteral("4.5"));
    QCOMPARE(box->shownText(), QStringLiteral("4.5"));
    QCOMPARE(label.shownText(), QStringLiteral("4.5"));
    QVERIFY(box->toolTip().isEmpty());
    QVERIFY(label.toolTip().isEmpty());

    // Widening the box shows more of the text.
    box->setResult(digits);
    box->setFixedWidth(400);
    // The resize may be applied later, so the width is polled before the shown text is checked.
    QTRY_COMPARE_WITH_TIMEOUT(box->width(), 400, 2000);
    QCOMPARE(box->shownText(), digits);
    QVERIFY(box->toolTip().isEmpty());
  }

  void theHighFlowNoteIsAHiddenWarningFrameWithTheNote() {
    QWidget window;
    QGroupBox* note = kit::highFlowNote(&window);
    QCOMPARE(note->objectName(), QStringLiteral("NoteHignFlow"));
    QCOMPARE(note->title(), QStringLiteral("Warning"));
    QVERIFY(note->isHidden());
    const auto texts = note->findChildren<QLabel*>();
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.front()->text(),
             QStringLiteral("NOTE: The circulator is currently operating at low head and high flow "
                            "rate. It suggests checking validity of the current head and flow "
                            "rate with circulator manufacturer before basing design on this "
                            "operating condition."));
  }

  void twipsConvertAtFifteenToAPixel() {
    // Fifteen twips make a pixel: 11880 / 15 = 792, 8190 / 15 = 546, and 10 pixels * 15 = 150
    // twips.
    QCOMPARE(pixelsFromTwips(11880), 792);
    QCOMPARE(pixelsFromTwips(8190), 546);
    QCOMPARE(twipsFromPixels(10), 150.0);
  }
};

VIRELOFT_UI_TEST_MAIN(WindowKitTest)
#include "windowkit_test.moc"
