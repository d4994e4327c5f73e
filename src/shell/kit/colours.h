#pragma once
// Colours of the program's windows. Each colour pair follows the application palette: it is
// picked for the palette in use, light or dark, with the text colour of higher contrast, and is
// picked again when the application palette changes.

#include <QColor>
#include <array>

class QLabel;
class QPalette;
class QWidget;

namespace vireloft::shell::kit {

// Colours.
enum class Tone {
  Result,   // result boxes and result labels: light blue on a light palette
  Warning,  // warning frames: orange
  Marked,   // the one control of a group marked as the one in use: red
};

struct ColourPair {
  QColor background;
  QColor text;
};

// Whether a palette is dark (its window colour is darker than mid-grey).
bool isDark(const QPalette& palette);
// Contrast ratio of two colours, 1 .. 21, from their relative luminances.
double contrastRatio(const QColor& a, const QColor& b);
// The background of `tone` for `palette`, with black or white text, whichever contrasts more.
ColourPair colours(Tone tone, const QPalette& palette);
// The least contrast of a text against what is painted behind it.
constexpr double ReadableContrast = 4.5;
// The selected entry of a list: the palette's highlight with its highlighted text, the highlight
// made darker (for a light text) or lighter (for a dark one) as far as the text needs to read.
// Many themes pair a mid blue with white (3.7 : 1).
ColourPair selectionColours(const QPalette& palette);
// Gives the list `view` the selection colours of selectionColours, now and whenever the
// application palette changes.
void readableSelection(QWidget* view);
// The program's pictures are drawings on paper: each picture first fills its whole area with
// the paper colour and draws its lines and marks in ink, so they read the same in a light and in
// a dark theme.
struct PictureColours {
  QColor paper;
  QColor ink;
};
PictureColours pictureColours();
// Gives `picture`, a picture on paper with captions and results standing on it, the picture's
// colours: whatever the palette, the texts on it are ink on the paper (the controls with a
// background of their own, fields, lists, buttons and result boxes, keep theirs).
void onPaper(QWidget* picture);

// The colours of the circuit drawing. Unlike the pictures on paper, the circuit drawing is the
// window's own surface: the circuit's controls sit on it, so it follows the palette as they do.
// Its lines and letters take the window's text colour, its symbols are filled with the base colour
// of the fields around it, and a branch that is off is drawn in the disabled text colour; the
// water keeps its hue in light and dark palettes alike: red out along the supply, blue back along
// the return.
struct CircuitColours {
  QColor ink;          // lines, symbols and letters: the palette's window text
  QColor paper;        // the inside of the symbols: the palette's base
  QColor idle;         // a branch that is off: the palette's disabled window text
  QColor supplyWater;  // red
  QColor returnWater;  // blue
};
CircuitColours circuitColours(const QPalette& palette);

// The colours of printed reports, whatever the theme on screen: black ink on white paper, table
// rules and header cells in a quiet grey-blue, notes in grey; the circuit as a light palette draws
// it (circuitColours).
struct ReportColours {
  QColor ink;
  QColor paper;
  QColor rule;        // table borders and the footer's line
  QColor headerFill;  // a table's header cells
  QColor note;        // notes and captions
};
ReportColours reportColours();
CircuitColours circuitPaperColours();

// The colours of a pump and system curves chart, for the light or the dark chart theme (chosen
// by isDark of the palette): a plain background, and marks that stand out from it; the high-flow
// shading is a see-through orange that leaves the lines over it readable.
struct ChartColours {
  QColor paper;     // the chart's background
  QColor pump;      // the circulator's curve
  QColor system;    // the system curve
  QColor point;     // the operating point
  QColor highFlow;  // the high-flow region, partly transparent
  QColor ink;       // texts on the background
};
ChartColours chartColours(bool dark);

// The ring drawn around a control that has the keyboard focus where the style's own mark is hard
// to see (the launcher's tools, on its picture): the palette's highlight.
QColor focusRing(const QPalette& palette);

// The colours of the heating season chart on the same backgrounds: the supply curve of each
// simulator (zone 1, zone 2, the circuit), the building load, the minimum supply line and the
// design point.
struct SeasonColours {
  QColor paper;
  std::array<QColor, 3> supply;
  QColor load;
  QColor minimum;
  QColor point;
};
SeasonColours seasonColours(bool dark);

// The bars of a bar graph: a red fill (background) with a dark red outline (text), readable on
// light and dark windows alike.
ColourPair barColours();
// Gives `widget` the colours of `tone` now and whenever the application palette changes; a widget
// painted again takes the tone it was given last.
void paint(QWidget* widget, Tone tone);
// Gives a widget painted with paint() the colours of the palette around it again.
void unpaint(QWidget* widget);

// The picture behind the launcher and the information windows: a sky from `top` to `bottom`,
// with the texts on it (onPicture) in `text` and `link`. Its colours do not follow the palette;
// the sky stays dark enough at every height for its texts to read.
struct SkyColours {
  QColor top;
  QColor bottom;
  QColor text;  // white
  QColor link;  // light yellow
};
SkyColours skyColours();

// Texts drawn over the sky (launcher and information windows).
enum class PictureText {
  Body,     // white, larger
  Caption,  // white
  Link,     // light yellow, underlined
};
void onPicture(QLabel* label, PictureText kind);

}  // namespace vireloft::shell::kit
