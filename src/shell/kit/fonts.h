#pragma once
// The program's fixed-pitch font, for texts laid out in columns (the room list, the R-value list).
//
// A font flag is not enough: fontconfig calls a font fixed-pitch only when every glyph of the font
// has one advance, so a monospaced family with a few zero-width marks (Noto Sans Mono, a common
// "monospace") is reported proportional, while the columns line up perfectly in it. So the font
// is chosen by what the user sees: every printable ASCII character must have the same advance.

#include <QFont>
#include <QList>

namespace vireloft::shell {

// Whether every printable ASCII character (blank to tilde) has the same advance in `font` as
// this machine resolves it.
bool hasEvenAdvances(const QFont& font);

// The first of `candidates` with even advances; the first candidate when none has them.
QFont firstEvenFont(const QList<QFont>& candidates);

// The desktop's fixed-pitch font when its advances are even, else the first common monospaced
// family installed (DejaVu Sans Mono, Liberation Mono, Noto Mono, ...) in the same size, else any
// installed family with even advances.
QFont fixedPitchFont();

}  // namespace vireloft::shell
