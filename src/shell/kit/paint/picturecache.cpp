/*
 * Keeps one pixmap of the widget's drawing and, on each repaint, copies it through the repaint's
 * region. It redraws the pixmap first when stale() finds that the version, size, pixel ratio,
 * palette, colour group or font has changed.
 */
#include "shell/kit/paint/picturecache.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "shell/kit/paint/drawingcaches.h"

namespace vireloft::shell {

bool PictureCache::stale(const QWidget* widget, quint64 version) const {
  const qreal ratio = widget->devicePixelRatioF();
  return pixmap_.isNull() || version != version_ || pixmap_.size() != widget->size() * ratio ||
         pixmap_.devicePixelRatio() != ratio || paletteKey_ != widget->palette().cacheKey() ||
         colourGroup_ != widget->palette().currentColorGroup() || font_ != widget->font();
}

void PictureCache::hidden(const QWidget* widget) {
  if (!widget->window()->isVisible()) release();
}

void PictureCache::paint(QWidget* widget, const QRegion& region, quint64 version,
                         const std::function<void(QPainter&)>& draw) {
  if (!drawingCachesOn()) {  // drawn on the widget on every repaint, as without a cache
    ++drawings_;
    QPainter p(widget);
    draw(p);
    return;
  }
  if (stale(widget, version)) {
    const qreal ratio = widget->devicePixelRatioF();
    pixmap_ = QPixmap(widget->size() * ratio);
    pixmap_.setDevicePixelRatio(ratio);
    // The canvas starts transparent, so pixels that draw leaves untouched stay transparent in the
    // copy.
    pixmap_.fill(Qt::transparent);
    version_ = version;
    paletteKey_ = widget->palette().cacheKey();
    colourGroup_ = widget->palette().currentColorGroup();
    font_ = widget->font();
    ++drawings_;
    QPainter p(&pixmap_);
    // The painter is set up with the widget's font, pen, background and direction, which a painter
    // on a pixmap does not take from the widget.
    p.setFont(widget->font());
    p.setPen(widget->palette().color(widget->foregroundRole()));
    p.setBackground(widget->palette().brush(widget->backgroundRole()));
    p.setLayoutDirection(widget->layoutDirection());
    draw(p);
  }
  QPainter p(widget);
  // Clipping limits the copy to the part being repainted; the pixmap itself is always placed at
  // the widget's origin.
  p.setClipRegion(region);
  p.drawPixmap(0, 0, pixmap_);
}

}  // namespace vireloft::shell
