#pragma once
// The window kit: the pieces every window of the program is built from, so that captions, result
// boxes, warning frames, colours and sizes look and behave the same everywhere.
//
// - Sizes are given in twips (1440 to the inch, 15 to a pixel of the program's 96-dpi layout).
// - Captions are labels; named ones carry the name the window's documents give them.
// - Result boxes are read-only text boxes on the result colour. They take the focus only by a
//   click (so their text can be selected and copied) and are never a tab stop. A new text shows
//   its beginning, never a tail.
// - Warning frames are group boxes on the warning colour.
// - Colours follow the application palette: each colour pair is picked for the palette in use,
//   light or dark, with the text colour of higher contrast, and is picked again when the
//   application palette changes.

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include "shell/picturecache.h"

class QFont;
class QPalette;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vireloft::shell {

// Geometry, in twips unless said otherwise.
constexpr double TwipsPerPixel = 15.0;
constexpr double TwipsPerInch = 1440.0;
constexpr int ModuleClientWidth = 11880;    // client area of a module window
constexpr int ModuleClientHeight = 8190;    //
constexpr int LauncherWidth = 11880;        // the launcher, with its background picture
constexpr int LauncherHeight = 8340;        //
constexpr int HelpWindowWidth = 9000;       // a help window's first size
constexpr int HelpWindowHeight = 7200;      //
constexpr int InfoWindowWidth = 9000;       // the information windows
constexpr int InfoWindowHeight = 6000;      //
constexpr int CurvesWindowWidth = 10500;    // a pump and system curves window's first size
constexpr int CurvesWindowHeight = 9000;    //
constexpr int FrameButtonIconSize = 28;     // px, module buttons of a window's frame
constexpr int LauncherButtonIconSize = 64;  // px, module buttons of the launcher
constexpr int HelpButtonWidth = 36;         // px, the "?" buttons

int pixelsFromTwips(double twips);
double twipsFromPixels(double pixels);

}  // namespace vireloft::shell

namespace vireloft::shell::kit {

// Colours.
enum class Tone {
  Result,   // result boxes and result labels: light blue on a light palette
  Warning,  // warning frames: orange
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
// The program's pictures are drawings on paper: each picture first fills its whole area with
// the paper colour and draws its lines and marks in ink, so they read the same in a light and in
// a dark theme.
struct PictureColours {
  QColor paper;
  QColor ink;
};
PictureColours pictureColours();

// The colours of a pump and system curves chart, for the light or the dark chart theme (chosen
// by isDark of the palette): a plain background, and marks that stand out from it; the high-flow
// shading is a see-through orange that leaves the lines over it readable.
struct ChartColours {
  QColor paper;     // the chart's background
  QColor pump;      // the circulator's curve
  QColor system;    // the system curve
  QColor point;     // the operating point
  QColor highFlow;  // the high-flow region, partly transparent
};
ChartColours chartColours(bool dark);

// The bars of a bar graph: a red fill (background) with a dark red outline (text), readable on
// light and dark windows alike.
ColourPair barColours();
// Gives `widget` the colours of `tone` now and whenever the application palette changes.
void paint(QWidget* widget, Tone tone);

// Texts drawn over the program's own dark pictures (launcher and information windows), whose
// colours do not follow the palette.
enum class PictureText {
  Body,     // white, larger
  Caption,  // white
  Link,     // light yellow, underlined
};
void onPicture(QLabel* label, PictureText kind);

// What a result shows of `text` in `width` pixels: the whole text, or its beginning and an
// ellipsis. The text is laid out only when it might not fit.
class ShownText {
 public:
  // The shown text; worked out again only when the text or the width changed since last time.
  const QString& of(const QString& text, int width, const QFont& font);
  // The font or the style changed: the next call works it out again.
  void forget() { width_ = -1; }

 private:
  QString text_;
  int width_ = -1;
  QString shown_;
};

// A read-only text box showing a result. A text too long for the box shows its beginning and an
// ellipsis ("…"), and the whole text in its tool tip; never its tail. The tip is kept up to date
// while the box is shown; a hidden box's tip is written when it is shown.
class ResultBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ResultBox(QWidget* parent = nullptr);

  // Shows `text`. The same text again changes nothing (and repaints nothing).
  void setResult(const QString& text);

  // What the box shows of its text at its present size.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QRect textArea() const;
  void updateToolTip();

  mutable ShownText shown_;
  mutable int areaWidth_ = -1;  // px, the text area's width; -1 until measured at this size
};

// A label showing a result, with the same rule for a text too long for it.
class ResultLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ResultLabel(QWidget* parent = nullptr);

  void setResult(const QString& text);
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void updateToolTip();

  mutable ShownText shown_;
};

// A frame around a group of controls. Every control in it that changes repaints the frame under
// it, so the frame's border and title are drawn once and copied on each repaint (PictureCache).
class Frame : public QGroupBox {
  Q_OBJECT

 public:
  Frame(const QString& title, QWidget* parent);

  int drawings() const { return picture_.drawings(); }  // how often the frame was drawn

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  PictureCache picture_;
};

// Controls, each created inside `parent`, named when a name is given.
QLabel* caption(QWidget* parent, const QString& text, const QString& name = {});
ResultBox* resultBox(QWidget* parent, const QString& name, int width);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& title);
QGroupBox* warningFrame(QWidget* parent, const QString& name, const QString& title);
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& text);

// The warnings `window` shows at the moment: each warning frame (warningFrame) of the window
// itself, not of its tool windows, that is shown within it, as the texts of its captions in
// reading order joined by blanks. A window that is itself hidden shows what it would show.
QStringList shownWarnings(const QWidget* window);
QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& text);

// Keyboard conventions of every window, installed once on the application by the shell:
// Enter (or Return) presses the focused push button (fields keep their own Enter), and Escape
// closes a window marked with closeOnEscape (for a dialog the same as its close box: Cancel).
void installKeyboardConventions();
void closeOnEscape(QWidget* window);

// Names every control of `window` for screen readers from the captions beside it, as laid out:
// a field's caption is the label before it in its row (read live, as the label's buddy); where a
// row holds several controls, the column's heading is added ("Exposed wall:, Gross Area"). A
// numeric field learns its unit (the label after it) for its tool tip, which gives the range its
// rule accepts. Controls that already have a name keep it; icon-only buttons are named by their
// tool tip. The shell runs it on every window when the window is shown.
void labelControls(QWidget* window);

// The "About Vireloft" box: version, Qt version and licence.
extern const char* const AboutTitle;
QString aboutText();
void showAbout(QWidget* parent);

// The note both simulator windows show while their circulator runs at low head and high flow.
extern const char* const HighFlowNoteText;
// The "Warning" frame named `NoteHignFlow` holding that note, hidden.
QGroupBox* highFlowNote(QWidget* parent);

}  // namespace vireloft::shell::kit
