/*
 * Chooses the fixed-pitch font by measuring glyph advances rather than trusting flags. The
 * desktop's fixed font is kept if it is even. Otherwise candidates are gathered in that font's
 * size and style: first the listed families that are installed, then every family the font
 * database calls fixed-pitch. The first even candidate wins, and the desktop font is the last
 * resort.
 */
#include "shell/kit/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace vireloft::shell {

namespace {

// Monospaced families common on Linux desktops, most usual first.
const char* const MonospacedFamilies[] = {
    "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "Noto Mono", "Ubuntu Mono", "Hack",
    "Cousine",          "Courier New",     "Nimbus Mono PS", "FreeMono",
};

// Copying the model keeps its size and weight, and the TypeWriter hint steers Qt's fallback if the
// family does not resolve.
QFont inFamily(const QFont& model, const QString& family) {
  QFont font = model;
  font.setFamilies({family});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace

bool hasEvenAdvances(const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal advance = metrics.horizontalAdvance(QLatin1Char(' '));
  // A blank with no width cannot anchor the comparison, so such a font never counts as even.
  if (advance <= 0) return false;
  // The comparison is exact, so a glyph even slightly wider or narrower fails the font.
  for (char c = '!'; c <= '~'; ++c)
    if (metrics.horizontalAdvance(QLatin1Char(c)) != advance) return false;
  return true;
}

QFont firstEvenFont(const QList<QFont>& candidates) {
  for (const QFont& font : candidates)
    if (hasEvenAdvances(font)) return font;
  return candidates.isEmpty() ? QFont() : candidates.first();
}

QFont fixedPitchFont() {
  const QFont desktop = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (hasEvenAdvances(desktop)) return desktop;
  QList<QFont> candidates{desktop};  // the fallback when nothing has even advances
  const QStringList installed = QFontDatabase::families();
  for (const char* family : MonospacedFamilies)
    if (installed.contains(QLatin1String(family)))
      candidates << inFamily(desktop, QLatin1String(family));
  for (const QString& family : installed)
    if (QFontDatabase::isFixedPitch(family)) candidates << inFamily(desktop, family);
  return firstEvenFont(candidates);
}

}  // namespace vireloft::shell
