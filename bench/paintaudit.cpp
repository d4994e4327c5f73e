/*
 * Audits one input's repaints. The window is snapshotted widget by widget before and after the
 * key, while a paint observer records every paint event with its region in window coordinates and
 * the frame count at that moment. Widgets whose picture or place differs build a changed region.
 * Paint events outside that region are listed as wasted, and widgets painted in more than one
 * frame are listed too. The control and the focus widget are left out of the change counts,
 * because the key changes them directly.
 */
#include "paintaudit.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include "measure.h"

namespace vireloft::bench {

namespace {

struct Shot {
  QImage image;
  QRect place;  // in window coordinates
};

QRect placeIn(const QWidget* window, const QWidget* w) {
  return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

// Every visible widget of the window, each rendered without its children.
QMap<QWidget*, Shot> snapshot(QWidget* window) {
  QMap<QWidget*, Shot> shots;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (!w->isVisible() || w->window() != window || w->size().isEmpty()) continue;
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawWindowBackground without DrawChildren renders the widget alone, so a child's change does
    // not make its parent differ.
    w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    shots.insert(w, {image, placeIn(window, w)});
  }
  return shots;
}

bool within(const QWidget* w, const QWidget* ancestor) {
  return ancestor && (w == ancestor || ancestor->isAncestorOf(w));
}

}  // namespace

QString widgetName(const QWidget* widget) {
  if (!widget->objectName().isEmpty()) return widget->objectName();
  const QString cls = QString::fromLatin1(widget->metaObject()->className());
  const QWidget* parent = widget->parentWidget();
  return parent ? cls + QStringLiteral(" in ") + widgetName(parent) : cls;
}

PaintAudit auditInput(QWidget* window, Driver& driver, int run) {
  driver.prepare(run);
  const QMap<QWidget*, Shot> before = snapshot(window);

  struct Painted {
    QPointer<QWidget> widget;
    QRegion region;  // window coordinates
    int frame;
  };
  QList<Painted> paints;
  benchApp().setPaintObserver([&](QWidget* w, const QRegion& region) {
    if (w->window() == window)
      paints.append({w, region.translated(w->mapTo(window, QPoint(0, 0))), benchApp().frames()});
  });
  driver.send(run);
  settle();
  // The observer is cleared before returning, because its lambda captures locals by reference and
  // must not be called after this function ends.
  benchApp().setPaintObserver(nullptr);
  QWidget* focus = QApplication::focusWidget();
  const QMap<QWidget*, Shot> after = snapshot(window);

  PaintAudit audit;
  QRegion changed;
  QSet<QWidget*> all(before.keyBegin(), before.keyEnd());
  for (QWidget* w : after.keys()) all.insert(w);
  for (QWidget* w : all) {
    const auto b = before.constFind(w);
    const auto a = after.constFind(w);
    const bool differs =
        b == before.cend() || a == after.cend() || b->place != a->place || b->image != a->image;
    if (!differs) continue;
    // Both the old and the new place are added, so a widget that moved covers its old area and its
    // new one.
    if (b != before.cend()) changed += b->place;
    if (a != after.cend()) changed += a->place;
    if (within(w, driver.control()) || within(w, focus)) continue;
    if (qobject_cast<QLineEdit*>(w)) {
      ++audit.lineEditsChanged;
    } else {
      ++audit.otherChanged;
    }
  }

  QMap<QWidget*, QSet<int>> frames;
  QMap<QWidget*, QRegion> excess;
  for (const Painted& p : paints) {
    // A QPointer becomes null once its widget is deleted, so paints of deleted widgets are left
    // out of every count.
    if (!p.widget) continue;
    ++audit.paintEvents;
    frames[p.widget].insert(p.frame);
    const QRegion outside = p.region - changed;
    if (!outside.isEmpty()) excess[p.widget] += outside;
  }
  audit.widgetsPainted = static_cast<int>(frames.size());
  QMap<QWidget*, int> events;
  for (const Painted& p : paints)
    if (p.widget) ++events[p.widget];
  for (auto it = events.cbegin(); it != events.cend(); ++it)
    audit.painted << QStringLiteral("%1 x%2").arg(widgetName(it.key())).arg(it.value());
  audit.painted.sort();
  for (auto it = frames.cbegin(); it != frames.cend(); ++it)
    if (it.value().size() > 1) audit.paintedTwice << widgetName(it.key());
  for (auto it = excess.cbegin(); it != excess.cend(); ++it) {
    const QRect r = it.value().boundingRect();
    audit.wasted << QStringLiteral("%1 (%2x%3 at %4,%5)")
                        .arg(widgetName(it.key()))
                        .arg(r.width())
                        .arg(r.height())
                        .arg(r.x())
                        .arg(r.y());
  }
  audit.paintedTwice.sort();
  audit.wasted.sort();
  return audit;
}

}  // namespace vireloft::bench
