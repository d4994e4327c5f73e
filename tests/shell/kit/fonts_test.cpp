/*
 * Checks fixedPitchFont, which keeps the desktop's fixed font at its point size when every
 * character advances alike and otherwise picks another family. Also checks firstEvenFont, which
 * picks the first candidate with even advances and otherwise falls back to the first candidate.
 */
#include "shell/kit/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::shell::firstEvenFont;
using vireloft::shell::fixedPitchFont;
using vireloft::shell::hasEvenAdvances;

namespace {

// A family installed here in which "i" and "W" differ in width, or an empty name.
QString someProportionalFamily() {
  for (const QString& family : QFontDatabase::families()) {
    const QFontMetricsF metrics{QFont(family)};
    // The QFontInfo check skips families that the database swaps for another, so only the named
    // family itself is measured.
    if (QFontInfo(QFont(family)).family() == family &&
        metrics.horizontalAdvance(QLatin1Char('i')) != metrics.horizontalAdvance(QLatin1Char('W')))
      return family;
  }
  // An empty name makes the test that uses it skip.
  return {};
}

}  // namespace

class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  void theFixedPitchFontAdvancesEveryCharacterAlike() {
    const QFont font = fixedPitchFont();
    QCOMPARE(unevenAdvances(font), QString());
    // Beyond the default characters, this measures punctuation and wide and narrow letters in both
    // cases.
    QCOMPARE(unevenAdvances(font, QStringLiteral("!#$%&()*+,-/:;<=>?@[]_{}~'\"`^\\mMlL")),
             QString());
    QVERIFY(hasEvenAdvances(font));
  }

  void theDesktopsFixedFontIsKeptWhenItsColumnsLineUp() {
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFont chosen = fixedPitchFont();
    QCOMPARE(chosen.pointSizeF(), desktop.pointSizeF());
    // The outcome depends on whether the desktop's fixed font itself passes the even-advance
    // check.
    if (unevenAdvances(desktop).isEmpty())
      QCOMPARE(QFontInfo(chosen).family(), QFontInfo(desktop).family());
    else
      QVERIFY(QFontInfo(chosen).family() != QFontInfo(desktop).family());
  }

  void aProportionalFontIsPassedOver() {
    const QString proportional = someProportionalFamily();
    if (proportional.isEmpty()) QSKIP("no proportional font installed");
    QVERIFY(!hasEvenAdvances(QFont(proportional)));
    const QFont fixed = fixedPitchFont();
    QCOMPARE(firstEvenFont({QFont(proportional), fixed}), fixed);
    // With nothing better the first candidate stays.
    QCOMPARE(firstEvenFont({QFont(proportional)}), QFont(proportional));
  }
};

VIRELOFT_UI_TEST(FontsTest)
#include "fonts_test.moc"
