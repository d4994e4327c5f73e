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
#include <vector>

namespace vireloft::shell::kit {

namespace {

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
  }
  return {};
}

void apply(QWidget* widget, Tone tone) {
  const ColourPair pair = colours(tone, QApplication::palette(widget));
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
      palette.setColor(group, role, pair.background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
      palette.setColor(group, role, pair.text);
  }
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// Keeps the painted widgets' colours in step with the application palette. The application
// object hears of every new application palette, also while the windows are hidden.
class PaletteWatcher : public QObject {
 public:
  static PaletteWatcher& instance() {
    static QPointer<PaletteWatcher> watcher;
    if (!watcher) watcher = new PaletteWatcher;
    return *watcher;
  }

  void add(QWidget* widget, Tone tone) {
    apply(widget, tone);
    // A widget painted again takes its new tone, now and on every palette change.
    for (Painted& p : painted_) {
      if (p.widget == widget) {
        p.tone = tone;
        return;
      }
    }
    painted_.push_back({widget, tone});
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
      std::erase_if(painted_, [](const Painted& p) { return p.widget.isNull(); });
      for (const Painted& p : painted_) apply(p.widget, p.tone);
    }
    return false;
  }

 private:
  PaletteWatcher() : QObject(qApp) { qApp->installEventFilter(this); }

  struct Painted {
    QPointer<QWidget> widget;
    Tone tone;
  };
  std::vector<Painted> painted_;
};

}  // namespace

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColourPair colours(Tone tone, const QPalette& palette) {
  const QColor back = background(tone, isDark(palette));
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return {back, contrastRatio(back, black) >= contrastRatio(back, white) ? black : white};
}

PictureColours pictureColours() { return {QColor(0xf7, 0xf9, 0xfb), QColor(0x3c, 0x46, 0x50)}; }

CircuitColours circuitColours(const QPalette& palette) {
  return {palette.color(QPalette::WindowText), palette.color(QPalette::Base),
          palette.color(QPalette::Disabled, QPalette::WindowText), QColor(205, 60, 50),
          QColor(50, 110, 205)};
}

ChartColours chartColours(bool dark) {
  if (dark)
    return {QColor(0x26, 0x2a, 0x31), QColor(0x8a, 0xb4, 0xff), QColor(0x7b, 0xd3, 0x89),
            QColor(0xff, 0x6b, 0x6b), QColor(0xff, 0xa7, 0x26, 0x50)};
  return {QColor(Qt::white), QColor(0x1f, 0x4e, 0x9c), QColor(0x2e, 0x7d, 0x32),
          QColor(0xc6, 0x28, 0x28), QColor(0xff, 0x98, 0x00, 0x46)};
}

SeasonColours seasonColours(bool dark) {
  const ChartColours chart = chartColours(dark);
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

void paint(QWidget* widget, Tone tone) { PaletteWatcher::instance().add(widget, tone); }

void onPicture(QLabel* label, PictureText kind) {
  QPalette palette = label->palette();
  const QColor colour = kind == PictureText::Link ? QColor(0xff, 0xe6, 0x80) : QColor(Qt::white);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::WindowText, colour);
  label->setPalette(palette);
  QFont font = label->font();
  if (kind == PictureText::Body) font.setPixelSize(14);
  font.setUnderline(kind == PictureText::Link);
  label->setFont(font);
}

}  // namespace vireloft::shell::kit
