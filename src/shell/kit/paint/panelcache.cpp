/*
 * Wraps a Fusion style in a proxy that draws each distinct line-edit panel once into a pixmap and
 * copies it afterwards. panelCacheStyle() creates the single proxy lazily, parented to the
 * application, and hands it out only while the caches are on and the application's style is
 * Fusion; usePanelCache() sets it on a box. The proxy keys each panel by size, pixel ratio, state,
 * palette, colour group, frame widths and features.
 */
#include "shell/kit/paint/panelcache.h"

#include <QApplication>
#include <QHash>
#include <QHashFunctions>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include "shell/kit/paint/drawingcaches.h"

namespace vireloft::shell {

namespace {

// Counts panels drawn rather than copied, for panelDrawings(); it is one counter for the whole
// process.
int drawings = 0;

// Everything a Fusion line-edit panel is drawn from.
struct PanelKey {
  QSize size;
  qreal ratio = 1;
  uint state = 0;
  qint64 palette = 0;
  int colourGroup = 0;
  int lineWidth = 0;
  int midLineWidth = 0;
  uint features = 0;

  friend bool operator==(const PanelKey&, const PanelKey&) = default;
  friend size_t qHash(const PanelKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.size.width(), k.size.height(), k.ratio, k.state, k.palette,
                      k.colourGroup, k.lineWidth, k.midLineWidth, k.features);
  }
};

class PanelCacheStyle : public QProxyStyle {
 public:
  explicit PanelCacheStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // An empty rect would give an empty pixmap, so such panels are drawn straight through the base
    // style.
    if (element != PE_PanelLineEdit || !frame || option->rect.isEmpty()) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // Without a paint device the ratio is taken as 1; the pixmap is made in device pixels, so a
    // 100×24 panel at ratio 2 becomes 200×48.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const PanelKey key{option->rect.size(),
                       ratio,
                       option->state.toInt(),
                       option->palette.cacheKey(),
                       option->palette.currentColorGroup(),
                       frame->lineWidth,
                       frame->midLineWidth,
                       frame->features.toInt()};
    auto found = panels_.constFind(key);
    if (found == panels_.constEnd()) {
      // Sizes, states and colours in use are few; a theme change leaves old ones behind.
      if (panels_.size() >= MaxPanels) panels_.clear();
      QPixmap pixmap(option->rect.size() * ratio);
      pixmap.setDevicePixelRatio(ratio);
      pixmap.fill(Qt::transparent);
      // The panel is drawn at the pixmap's origin and placed at the option's top left when copied,
      // so one pixmap serves the same panel anywhere.
      QStyleOptionFrame atOrigin = *frame;
      atOrigin.rect.moveTo(0, 0);
      {
        // The inner scope ends this painter before the pixmap is stored in the hash.
        QPainter p(&pixmap);
        QProxyStyle::drawPrimitive(element, &atOrigin, &p, widget);
      }
      ++drawings;
      found = panels_.insert(key, pixmap);
    }
    painter->drawPixmap(option->rect.topLeft(), *found);
  }

 private:
  static constexpr qsizetype MaxPanels = 256;
  mutable QHash<PanelKey, QPixmap> panels_;
};

bool applicationStyleIsFusion() {
  return QApplication::style() &&
         QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QStyle* panelCacheStyle() {
  static QPointer<QStyle> style;
  if (!drawingCachesOn() || !applicationStyleIsFusion()) return nullptr;
  if (!style) {
    QStyle* base = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!base) return nullptr;
    style = new PanelCacheStyle(base);  // owns its base
    style->setParent(qApp);             // and goes with the application
  }
  return style;
}

void usePanelCache(QLineEdit* box) {
  if (QStyle* style = panelCacheStyle()) box->setStyle(style);
}

int panelDrawings() { return drawings; }

}  // namespace vireloft::shell
