#pragma once
// How well a window's texts read as the window is painted: every caption, input, result, button,
// list and frame title the window shows, its letters against what is painted behind them, both
// read from a grab of the window (not from the palette the window was meant to use), so that a
// stale cache, a picture of another colour behind a caption or a colour that did not follow a
// theme shows up as it would on screen.
//
//   const QStringList unreadable = unreadableTexts(window);
//   QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
//
// Behind a text is the colour most of its area is painted in. Its letters are the colour the
// control paints its text in where the grab holds that colour, else the painted colour that
// stands out most from the background (what the eye reads as the letters).

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>

class QWidget;

namespace vireloft::testing {

// A dark palette as a dark desktop theme (qt6ct's "darker", GTK's Adwaita-dark) gives the
// program: every role dark, every text light.
QPalette darkDesktopPalette();

struct PaintedText {
  QString control;  // its object name, or its class and text
  QColor letters;   // as painted
  QColor behind;    // as painted
  double contrast;  // 1 .. 21
};

// Every text `window` shows at the moment: those of its own controls (not of its tool windows),
// shown, enabled and not empty, each in the part of it that is on screen.
QList<PaintedText> paintedTexts(QWidget* window);

// The texts of `window` that read below `least`, one line each ("Label3: 1.1, #ffffff on
// #f7f9fb"), prefixed by the window's name.
QStringList unreadableTexts(QWidget* window, double least = 4.5);

}  // namespace vireloft::testing
