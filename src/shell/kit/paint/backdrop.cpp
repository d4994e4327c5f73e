#include "shell/kit/paint/backdrop.h"

#include <QAbstractScrollArea>
#include <QBackingStore>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QMainWindow>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>
#include <cmath>

#include "shell/kit/colours.h"
#include "shell/kit/frames.h"

namespace vireloft::shell {

namespace {

// Whether `container` paints nothing under `child` but, perhaps, its background fill.
bool paintsNothingUnder(const QWidget* container, const QWidget* child) {
  const QMetaObject* kind = container->metaObject();
  if (kind == &QWidget::staticMetaObject) {
    // A scroll area's viewport is painted by its scroll area (a list paints its items there).
    const auto* area = qobject_cast<const QAbstractScrollArea*>(container->parentWidget());
    if (area && area->viewport() == container)
      return area->metaObject() == &QScrollArea::staticMetaObject;
    return true;
  }
  if (kind == &QDialog::staticMetaObject || kind == &QMainWindow::staticMetaObject) return true;
  // A frame draws its border and title, which do not change while its size, title and colours
  // do not; the child keeps clear of them.
  const auto* box = qobject_cast<const QGroupBox*>(container);
  if (box && !box->isCheckable() &&
      (kind == &QGroupBox::staticMetaObject || kind == &kit::Frame::staticMetaObject))
    return box->contentsRect().contains(child->geometry());
  return false;
}

// Whether `widget` paints its whole rectangle in one opaque colour before anything else.
bool fillsWithOneColour(const QWidget* widget) {
  QPalette::ColorRole role = widget->backgroundRole();
  if (!widget->autoFillBackground()) {
    if (!widget->isWindow() || widget->testAttribute(Qt::WA_NoSystemBackground) ||
        widget->testAttribute(Qt::WA_TranslucentBackground))
      return false;
    role = QPalette::Window;
  }
  const QBrush& brush = widget->palette().brush(role);
  return brush.style() == Qt::SolidPattern && brush.isOpaque();
}

// Whether another shown child of `w`'s parent overlaps it.
bool overlapped(const QWidget* w) {
  for (const QObject* object : w->parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(object);
    if (sibling && sibling != w && !sibling->isWindow() && sibling->isVisible() &&
        sibling->geometry().intersects(w->geometry()))
      return true;
  }
  return false;
}

// How many widgets the copy under `owner` depends on besides the one that fills (the owner and
// the plain containers between them); 0 when something under the owner could change unnoticed.
int layersUnder(const QWidget* owner) {
  int layers = 0;
  for (const QWidget* w = owner; !w->isWindow(); w = w->parentWidget()) {
    if (w->graphicsEffect() || overlapped(w)) return 0;
    ++layers;
    const QWidget* parent = w->parentWidget();
    if (!paintsNothingUnder(parent, w)) return 0;
    if (fillsWithOneColour(parent)) return layers;
  }
  return 0;
}

}  // namespace

Backdrop::Backdrop(QWidget* owner) : QObject(owner), owner_(owner) {
  owner->installEventFilter(this);
}

bool Backdrop::opaque() const { return owner_->testAttribute(Qt::WA_OpaquePaintEvent); }

Backdrop::Key Backdrop::currentKey() const {
  Key key;
  const QWidget* w = owner_;
  for (int i = 0; i <= layers_ && w; ++i, w = w->parentWidget()) {
    if (i < layers_) key.places.append(w->geometry());
    const QPalette& palette = w->palette();
    key.palettes.append(palette.cacheKey());
    key.groups.append(palette.currentColorGroup());
  }
  key.ratio = owner_->devicePixelRatioF();
  key.style = owner_->style();
  return key;
}

void Backdrop::paint(const QPaintEvent* event) {
  if (opaque()) {
    QPainter painter(owner_);
    painter.drawImage(QPointF(0, 0), copy_);
    if (currentKey() != key_) {
      // Something under the owner moved or changed colour without an event to the owner: this
      // once the last copy stands in, and Qt paints under the owner again at once.
      setOpaque(false);
      owner_->update();
    }
    return;
  }
  // A copy is taken only from the window's own backing store (not from a grab or a print), and
  // only where Qt painted under the whole owner.
  if (ruledOut_ || !(QRegion(owner_->rect()) - event->region()).isEmpty()) return;
  layers_ = layersUnder(owner_);
  ruledOut_ = layers_ == 0;  // until an event says that may have changed
  if (ruledOut_) return;
  QBackingStore* store = owner_->window()->backingStore();
  QPainter painter(owner_);
  const QPaintEngine* engine = painter.paintEngine();
  if (!store || !engine || engine->paintDevice() != store->paintDevice() ||
      engine->paintDevice()->devType() != QInternal::Image)
    return;
  const auto* image = static_cast<const QImage*>(engine->paintDevice());
  const QTransform toDevice = painter.deviceTransform();
  const QRectF area = toDevice.mapRect(QRectF(owner_->rect()));
  const QRect pixels = area.toRect();
  // Only at a whole pixel ratio, where the copy is drawn back pixel for pixel.
  ruledOut_ = toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22() ||
              toDevice.m11() != std::round(toDevice.m11()) || QRectF(pixels) != area;
  if (ruledOut_ || !image->rect().contains(pixels)) return;
  copy_ = image->copy(pixels);
  copy_.setDevicePixelRatio(toDevice.m11());
  key_ = currentKey();
  ++copies_;
  setOpaque(true);
}

void Backdrop::setOpaque(bool opaque) {
  owner_->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
  if (!opaque) copy_ = QImage();
}

bool Backdrop::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ParentChange:
      case QEvent::PaletteChange:
      case QEvent::StyleChange:
      case QEvent::EnabledChange:
      case QEvent::ActivationChange:
      case QEvent::ZOrderChange:
        ruledOut_ = false;
        if (opaque()) setOpaque(false);
        break;
      default: break;
    }
  }
  return false;
}

}  // namespace vireloft::shell
