/*
 * Chooses colours for the shell's painted widgets and drawings and keeps text readable on them.
 * Each tone has fixed light and dark backgrounds, with black or white text, whichever contrasts
 * more by the relative-luminance formula; selection backgrounds are darkened or lightened until
 * the contrast reaches ReadableContrast. paint and readableSelection register a widget with one
 * shared PaletteWatcher, which recolours every registered widget still alive whenever the
 * application palette changes; unpaint takes a widget off that list and resets its palette. The
 * other functions return fixed colour sets for pictures, circuits, reports, charts, seasons, bars
 * and the sky background.
 */
#include "shell/kit/colours.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace vireloft::shell::kit {

namespace {

// Each sRGB channel is linearised, with 0.03928 as the threshold, and the channels are weighted;
// white gives 1 and black gives 0.
double luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor background(Tone tone, bool dark) {
  switch (tone) {
    case Tone::Result: return dark ? QColor(0x1d, 0x3d, 0x5e) : QColor(0xcf, 0xe8, 0xff);
    case Tone::Warning: return dark ? QColor(0x8a, 0x4a, 0x00) : QColor(0xff, 0xb0, 0x4c);
    case Tone::Marked: return dark ? QColor(0xc0, 0x1c, 0x1c) : QColor(Qt::red);
  }
  // Reached only for a value outside the listed tones, and gives an invalid QColor.
  return {};
}

// Gives an item view's selected entries colours from the palette that read (selectionColours).
void applySelection(QWidget* view) {
  const ColourPair pair = selectionColours(QApplication::palette(view));
  QPalette palette = view->palette();
  // The Disabled group keeps the palette's own highlight colours.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, pair.background);
    palette.setColor(group, QPalette::HighlightedText, pair.text);
  }
  view->setPalette(palette);
}

void apply(QWidget* widget, Tone tone) {
  const ColourPair pair = colours(tone, QApplication::palette(widget));
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // The roles boxes and labels paint with, and those of the widget itself (a button's).
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, widget->backgroundRole()})
      palette.setColor(group, role, pair.background);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, widget->foregroundRole()})
      palette.setColor(group, role, pair.text);
  }
  widget->setPalette(palette);
  // Without auto-fill, labels and plain widgets would not paint their Window colour at all.
  widget->setAutoFillBackground(true);
}

// Keeps the painted widgets' colours in step with the application palette. The application
// object hears of every new application palette, also while the windows are hidden.
class PaletteWatcher : public QObject {
 public:
  static PaletteWatcher& instance() {
    // A QPointer, so that once the application has deleted the watcher the next call builds a new
    // one instead of returning a dangling reference.
    static QPointer<PaletteWatcher> watcher;
    if (!watcher) watcher = new PaletteWatcher;
    return *watcher;
  }

  void add(QWidget* widget, std::function<void(QWidget*)> colour) {
    // Removing first means a widget registered twice keeps one entry, with the newest colour
    // function, which is applied at once.
    remove(widget);
    colour(widget);
    painted_.push_back({widget, std::move(colour)});
  }

  void remove(QWidget* widget) {
    std::erase_if(painted_, [widget](const Painted& p) { return p.widget == widget; });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
      // Widgets deleted since registering have null pointers and are dropped before the
      // recolouring.
      std::erase_if(painted_, [](const Painted& p) { return p.widget.isNull(); });
      for (const Painted& p : painted_) p.colour(p.widget);
    }
    // Returning false lets every event, this one included, go on to its receiver.
    return false;
  }

 private:
  // Parented to the application object, so it is deleted along with it.
  PaletteWatcher() : QObject(qApp) { qApp->installEventFilter(this); }

  struct Painted {
    QPointer<QWidget> widget;
    std::function<void(QWidget*)> colour;  // gives the widget its colours for the palette now
  };
  std::vector<Painted> painted_;
};

}  // namespace

// A window colour with lightness below 128 counts as dark; a lightness of 40, for example, is
// dark.
bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // The 0.05 offset keeps the ratio finite: black against white gives 1.05 / 0.05 = 21, and any
  // colour against itself gives 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColourPair colours(Tone tone, const QPalette& palette) {
  const QColor back = background(tone, isDark(palette));
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  // On a tie black is chosen.
  return {back, contrastRatio(back, black) >= contrastRatio(back, white) ? black : white};
}

PictureColours pictureColours() { return {QColor(0xf7, 0xf9, 0xfb), QColor(0x3c, 0x46, 0x50)}; }

void onPaper(QWidget* picture) {
  const PictureColours colours = pictureColours();
  QPalette palette = picture->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, colours.paper);
    palette.setColor(group, QPalette::WindowText, colours.ink);
  }
  // Disabled text is the ink made 2.5 times lighter.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, colours.ink.lighter(250));
  picture->setPalette(palette);
}

// The last two colours are fixed for every palette; the other three follow the palette's text,
// base and disabled text colours.
CircuitColours circuitColours(const QPalette& palette) {
  return {palette.color(QPalette::WindowText), palette.color(QPalette::Base),
          palette.color(QPalette::Disabled, QPalette::WindowText), QColor(205, 60, 50),
          QColor(50, 110, 205)};
}

ReportColours reportColours() {
  return {QColor(Qt::black), QColor(Qt::white), QColor(0x9a, 0xa5, 0xb1), QColor(0xe8, 0xee, 0xf4),
          QColor(0x55, 0x5f, 0x6a)};
}

CircuitColours circuitPaperColours() {
  const ReportColours paper = reportColours();
  // Built on the report's ink and paper, with a fixed grey in place of the palette's disabled text
  // colour.
  return {paper.ink, paper.paper, QColor(0x90, 0x90, 0x90), QColor(205, 60, 50),
          QColor(50, 110, 205)};
}

ChartColours chartColours(bool dark) {
  // The fifth colour of each set carries an alpha value, so it draws translucent.
  if (dark)
    return {QColor(0x26, 0x2a, 0x31), QColor(0x8a, 0xb4, 0xff),       QColor(0x7b, 0xd3, 0x89),
            QColor(0xff, 0x6b, 0x6b), QColor(0xff, 0xa7, 0x26, 0x50), QColor(0xe8, 0xea, 0xed)};
  return {QColor(Qt::white),        QColor(0x1f, 0x4e, 0x9c),       QColor(0x2e, 0x7d, 0x32),
          QColor(0xc6, 0x28, 0x28), QColor(0xff, 0x98, 0x00, 0x46), QColor(0x20, 0x20, 0x20)};
}

QColor focusRing(const QPalette& palette) { return palette.color(QPalette::Highlight); }

SeasonColours seasonColours(bool dark) {
  const ChartColours chart = chartColours(dark);
  // Reuses the chart's paper, pump and system colours; the dark set also keeps chart.point, while
  // the light set uses black in its place.
  if (dark)
    return {chart.paper,
            {QColor(0xff, 0x8a, 0x80), QColor(0xff, 0xb7, 0x4d), chart.pump},
            chart.system,
            QColor(0xb0, 0xb0, 0xb0),
            chart.point};
  return {chart.paper,
          {QColor(0xc6, 0x28, 0x28), QColor(0xe6, 0x51, 0x00), chart.pump},
          chart.system,
          QColor(0x61, 0x61, 0x61),
          QColor(Qt::black)};
}

ColourPair barColours() { return {QColor(220, 0, 0), QColor(120, 0, 0)}; }

void paint(QWidget* widget, Tone tone) {
  PaletteWatcher::instance().add(widget, [tone](QWidget* w) { apply(w, tone); });
}

ColourPair selectionColours(const QPalette& palette) {
  QColor back = palette.color(QPalette::Active, QPalette::Highlight);
  const QColor text = palette.color(QPalette::Active, QPalette::HighlightedText);
  // Away from the text's lightness, a step at a time, until the text reads (at worst black or
  // white, against which any text colour but a mid grey reads).
  const bool lightText = text.lightness() >= 128;
  // Each step changes the background by 10 percent; after the limit of 40 steps a colour is about
  // 45 times darker, which is near black.
  for (int step = 0; step < 40 && contrastRatio(back, text) < ReadableContrast; ++step)
    back = lightText ? back.darker(110) : back.lighter(110);
  return {back, text};
}

void readableSelection(QWidget* view) { PaletteWatcher::instance().add(view, applySelection); }

void unpaint(QWidget* widget) {
  PaletteWatcher::instance().remove(widget);
  // The widget is unregistered first, so a later palette change does not paint it again.
  widget->setPalette(QPalette());  // every role from the widgets around it again
}

SkyColours skyColours() {
  return {QColor(24, 52, 92), QColor(44, 78, 122), QColor(Qt::white), QColor(0xff, 0xe6, 0x80)};
}

void onPicture(QLabel* label, PictureText kind) {
  QPalette palette = label->palette();
  const SkyColours sky = skyColours();
  const QColor colour = kind == PictureText::Link ? sky.link : sky.text;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::WindowText, colour);
  label->setPalette(palette);
  QFont font = label->font();
  // Only body text gets a fixed 14 px size; links are underlined, and every other kind is set
  // without underline.
  if (kind == PictureText::Body) font.setPixelSize(14);
  font.setUnderline(kind == PictureText::Link);
  label->setFont(font);
}

}  // namespace vireloft::shell::kit
