#pragma once
// What shows through a control's transparent pixels, kept as a copy.
//
// A line edit's panel has rounded, antialiased corners, so it is not opaque, and every repaint of
// a field (its text selected again after Enter, a new value) makes Qt repaint the frame and the
// window under it first: a third of what such a repaint costs. Where nothing under the field can
// change without the field knowing, its Backdrop keeps a copy of what Qt painted under it the
// last time it painted the field whole, declares the field opaque, and from then on draws that
// copy first, so that Qt repaints the field alone.
//
// Nothing under the field can change unnoticed when every widget between it and the first one
// that fills its background with one colour paints nothing there but that: plain containers and
// frames (the field inside the frame's border and title), with no other control overlapping the
// field or any of them. What the copy depends on (those widgets' places and sizes, colours,
// enabled and active states, the style, the pixel ratio) is compared at each repaint; when any of
// it changed, or an event says it may have (moved, resized, shown, new palette or style, enabled,
// activated), the field is transparent again until Qt next paints it whole, and a new copy is
// taken then. Anywhere else (over a picture, in a dialog of its own drawing, on a backing store
// that is not an image) the field simply stays transparent.

#include <QImage>
#include <QObject>
#include <QRect>
#include <QVarLengthArray>

class QPaintEvent;
class QWidget;

namespace vireloft::shell {

class Backdrop : public QObject {
  Q_OBJECT

 public:
  // Serves `owner`, whose paintEvent calls paint() before painting itself.
  explicit Backdrop(QWidget* owner);

  // Draws the copy under the owner while it is opaque; while it is transparent, takes a copy of
  // what Qt has just painted under it when the owner is painted whole and can be opaque.
  void paint(const QPaintEvent* event);

  bool opaque() const;
  int copies() const { return copies_; }  // how often a copy was taken (for tests)

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the copy depends on.
  struct Key {
    // The owner's and each widget's place under it, up to the one that fills; the palettes and
    // colour groups of those and of the one that fills.
    QVarLengthArray<QRect, 8> places;
    QVarLengthArray<qint64, 8> palettes;
    QVarLengthArray<int, 8> groups;
    qreal ratio = 1;
    const void* style = nullptr;
    friend bool operator==(const Key&, const Key&) = default;
  };

  Key currentKey() const;
  void setOpaque(bool opaque);

  QWidget* owner_;
  QImage copy_;
  Key key_;
  int layers_ = 0;         // the owner and the plain containers under it, up to the filled one
  bool ruledOut_ = false;  // found unable to be opaque, and nothing happened since
  int copies_ = 0;
};

}  // namespace vireloft::shell
