/*
 * Builds a copy of a module window out of stock Qt widgets, to compare with the window itself on
 * the same input. WindowLook::of records, for each widget, everything an input may change. The
 * ReferenceWindow constructor walks the window with visit, makes a stock copy of each widget and
 * keeps two looks for it: what the window showed after a run of each value. On each run the stock
 * control's own signal calls change, which applies only the parts that differ between the two
 * looks, chosen by run_ % 2.
 */
#include "reference.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>
#include <typeinfo>

#include "paintaudit.h"
#include "shell/kit/frames.h"
#include "shell/kit/linklabel.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"

namespace vireloft::bench {

namespace {

// What a widget is copied as.
enum class Kind {
  Container,   // a plain widget or frame: copied with its children
  GroupBox,    // with its children
  // Any class that kindOf does not match exactly, subclasses of the listed classes included. Its
  // own painting is captured as an image and shown on a QLabel.
  Picture,     // a widget that draws itself: a label showing its pixmap, with its children
  Label,       // a label showing text (or a pixmap)
  LineEdit,    // fields and result boxes
  ComboBox,    // lists
  Tree,        // the room list
  ScrollBar,   // the balancing sliders, a scroll area's bars
  Slider,      //
  SpinBox,     //
  Button,      // push, tool, radio and check buttons
  ScrollArea,  // with the widget it scrolls
  MenuBar,     // with its menus' titles
};

template <typename... Classes>
bool oneOf(const QWidget* w) {
  // typeid of a dereferenced widget gives its dynamic class, and == matches exactly, so a subclass
  // of QLabel does not count as a QLabel here.
  const std::type_info& type = typeid(*w);
  return ((type == typeid(Classes)) || ...);
}

// The matches are exact and no class appears twice, so only one test can hold. Any unlisted class,
// such as a custom widget, falls through to Picture.
Kind kindOf(const QWidget* w) {
  if (oneOf<QLineEdit, shell::NumericField, shell::kit::ResultBox>(w)) return Kind::LineEdit;
  if (oneOf<QLabel, shell::kit::ResultLabel, shell::LinkLabel>(w)) return Kind::Label;
  if (oneOf<QGroupBox, shell::kit::Frame>(w)) return Kind::GroupBox;
  if (oneOf<QComboBox, shell::SelectionList>(w)) return Kind::ComboBox;
  if (oneOf<QTreeWidget>(w)) return Kind::Tree;
  if (oneOf<QScrollBar>(w)) return Kind::ScrollBar;
  if (oneOf<QSlider>(w)) return Kind::Slider;
  if (oneOf<QSpinBox>(w)) return Kind::SpinBox;
  if (oneOf<QPushButton, QToolButton, QRadioButton, QCheckBox>(w)) return Kind::Button;
  if (oneOf<QScrollArea>(w)) return Kind::ScrollArea;
  if (oneOf<QMenuBar>(w)) return Kind::MenuBar;
  // Plain containers come last; a subclass of QWidget or QFrame is not among them and becomes a
  // Picture.
  if (oneOf<QWidget, QFrame, QMainWindow>(w)) return Kind::Container;
  return Kind::Picture;
}

// Only these kinds are walked into; the inner widgets of a line edit or combo box come with its
// stock copy instead.
bool hasChildrenCopied(Kind kind) {
  return kind == Kind::Container || kind == Kind::GroupBox || kind == Kind::Picture;
}

// Calls f(widget, kind, parent) for `w` and every widget under it that is copied, parents first;
// `parent` is the copied widget it goes in (a scroll area for the widget it scrolls).
template <typename F>
void visit(QWidget* w, QWidget* parent, const F& f) {
  const Kind kind = kindOf(w);
  f(w, kind, parent);
  if (kind == Kind::ScrollArea) {
    // The scrolled widget sits under the viewport, so it is reached through widget() and given the
    // scroll area as its parent. Returning here skips the viewport and the scroll bars.
    if (QWidget* inner = static_cast<QScrollArea*>(w)->widget()) visit(inner, w, f);
    return;
  }
  if (!hasChildrenCopied(kind)) return;
  for (QObject* object : w->children()) {
    if (!object->isWidgetType()) continue;
    auto* child = static_cast<QWidget*>(object);
    // Children that are windows of their own, such as dialogs, are not copied.
    if (!child->isWindow()) visit(child, w, f);
  }
}

// A widget as it paints itself, without its children.
QImage pictureOf(QWidget* w) {
  // The image is sized in device pixels and tagged with the ratio, so that on a high-density
  // screen it keeps full detail at the widget's logical size.
  const qreal ratio = w->devicePixelRatioF();
  QImage image(w->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  // A widget of zero size gives a null image, and render is skipped for it.
  if (!image.isNull()) w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// What a copied widget shows that an input may change.
struct Look {
  QRect geometry;
  bool shown = true;    // not hidden itself
  bool visible = true;  // and no container of it hidden either
  bool enabled = true;
  // Only a palette or font set on the widget itself is kept; otherwise the copy inherits one, as
  // the original does.
  bool ownPalette = false, ownFont = false;  // set on the widget, not only inherited
  QPalette palette;
  QFont font;
  QString text;  // line edit, label, button, group box title
  int cursor = 0, selectionStart = -1, selectionLength = 0;  // line edit
  QStringList entries;                                       // combo box; tree, row by row
  int current = -1;  // combo box and tree entry; scroll area's horizontal position
  int value = 0;     // slider, spin box; scroll area's vertical position
  int minimum = 0, maximum = 0;
  bool checked = false;
  QImage picture;  // a picture, or a label's pixmap
};

Look lookOf(QWidget* w, Kind kind) {
  Look l;
  l.geometry = w->geometry();
  l.shown = !w->isHidden();
  // isVisibleTo(window) is false when the widget or any container up to the window is hidden, even
  // while the window itself is not shown.
  l.visible = w->isVisibleTo(w->window());
  // WA_ForceDisabled is set only by setEnabled(false) on the widget itself. A widget disabled
  // through its parent therefore counts as enabled here, and its copy inherits the state from its
  // copied parent.
  l.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
  l.ownPalette = w->testAttribute(Qt::WA_SetPalette);
  l.ownFont = w->testAttribute(Qt::WA_SetFont);
  if (l.ownPalette) l.palette = w->palette();
  if (l.ownFont) l.font = w->font();
  switch (kind) {
    case Kind::LineEdit: {
      const auto* e = static_cast<QLineEdit*>(w);
      l.text = e->text();
      l.cursor = e->cursorPosition();
      l.selectionStart = e->selectionStart();
      l.selectionLength = e->selectionLength();
      break;
    }
    case Kind::Label: {
      const auto* label = static_cast<QLabel*>(w);
      const QPixmap pixmap = label->pixmap();
      // A label holds either a pixmap or text; when it holds a pixmap, its text is not recorded.
      if (pixmap.isNull()) {
        l.text = label->text();
      } else {
        l.picture = pixmap.toImage();
      }
      break;
    }
    case Kind::Picture: l.picture = pictureOf(w); break;
    case Kind::GroupBox: l.text = static_cast<QGroupBox*>(w)->title(); break;
    case Kind::ComboBox: {
      const auto* box = static_cast<QComboBox*>(w);
      for (int i = 0; i < box->count(); ++i) l.entries << box->itemText(i);
      l.current = box->currentIndex();
      break;
    }
    case Kind::Tree: {
      const auto* tree = static_cast<QTreeWidget*>(w);
      // Tree entries are flattened row by row: row i, column c is entry i * columns + c. With two
      // columns, row 1, column 0 is entry 2.
      for (int i = 0; i < tree->topLevelItemCount(); ++i)
        for (int column = 0; column < tree->columnCount(); ++column)
          l.entries << tree->topLevelItem(i)->text(column);
      l.current = tree->indexOfTopLevelItem(tree->currentItem());
      break;
    }
    case Kind::ScrollBar:
    case Kind::Slider: {
      const auto* slider = static_cast<QAbstractSlider*>(w);
      l.value = slider->value();
      l.minimum = slider->minimum();
      l.maximum = slider->maximum();
      break;
    }
    case Kind::SpinBox: {
      const auto* spin = static_cast<QSpinBox*>(w);
      l.value = spin->value();
      l.minimum = spin->minimum();
      l.maximum = spin->maximum();
      break;
    }
    case Kind::Button: {
      const auto* button = static_cast<QAbstractButton*>(w);
      l.text = button->text();
      l.checked = button->isChecked();
      break;
    }
    case Kind::ScrollArea: {
      const auto* area = static_cast<QScrollArea*>(w);
      l.current = area->horizontalScrollBar()->value();
      l.value = area->verticalScrollBar()->value();
      break;
    }
    case Kind::Container:
    case Kind::MenuBar: break;
  }
  return l;
}

// A stock widget of the kind, set up as `w` is in all that an input does not change.
QWidget* stockCopy(QWidget* w, Kind kind) {
  // Copies only the settings an input does not change. Texts, values, ranges and pictures come
  // afterwards from the looks, through Copy::show.
  switch (kind) {
    case Kind::Container: {
      // A QMainWindow is a Container but not a QFrame, so it is copied as a plain QWidget.
      if (const auto* frame = qobject_cast<const QFrame*>(w)) {
        auto* copy = new QFrame;
        copy->setFrameStyle(frame->frameStyle());
        copy->setLineWidth(frame->lineWidth());
        copy->setMidLineWidth(frame->midLineWidth());
        return copy;
      }
      return new QWidget;
    }
    case Kind::GroupBox: {
      const auto* box = static_cast<QGroupBox*>(w);
      auto* copy = new QGroupBox;
      copy->setFlat(box->isFlat());
      copy->setAlignment(box->alignment());
      copy->setCheckable(box->isCheckable());
      return copy;
    }
    // A Picture is shown as a label holding the original's rendered image, so its custom painting
    // appears without its code.
    case Kind::Picture: return new QLabel;
    case Kind::Label: {
      const auto* label = static_cast<QLabel*>(w);
      auto* copy = new QLabel;
      copy->setFrameStyle(label->frameStyle());
      copy->setLineWidth(label->lineWidth());
      copy->setTextFormat(label->textFormat());
      copy->setAlignment(label->alignment());
      copy->setWordWrap(label->wordWrap());
      copy->setMargin(label->margin());
      copy->setIndent(label->indent());
      copy->setScaledContents(label->hasScaledContents());
      copy->setTextInteractionFlags(label->textInteractionFlags());
      return copy;
    }
    case Kind::LineEdit: {
      const auto* edit = static_cast<QLineEdit*>(w);
      auto* copy = new QLineEdit;
      copy->setReadOnly(edit->isReadOnly());
      copy->setFrame(edit->hasFrame());
      copy->setAlignment(edit->alignment());
      copy->setEchoMode(edit->echoMode());
      copy->setTextMargins(edit->textMargins());
      return copy;
    }
    case Kind::ComboBox: {
      const auto* box = static_cast<QComboBox*>(w);
      auto* copy = new QComboBox;
      copy->setEditable(box->isEditable());
      copy->setMaxVisibleItems(box->maxVisibleItems());
      copy->setFrame(box->hasFrame());
      copy->setIconSize(box->iconSize());
      return copy;
    }
    case Kind::Tree: {
      const auto* tree = static_cast<QTreeWidget*>(w);
      auto* copy = new QTreeWidget;
      copy->setColumnCount(tree->columnCount());
      copy->setHeaderHidden(tree->isHeaderHidden());
      copy->setRootIsDecorated(tree->rootIsDecorated());
      copy->setUniformRowHeights(tree->uniformRowHeights());
      copy->setIndentation(tree->indentation());
      copy->setSelectionMode(tree->selectionMode());
      copy->setSelectionBehavior(tree->selectionBehavior());
      copy->setAlternatingRowColors(tree->alternatingRowColors());
      copy->setFrameStyle(tree->frameStyle());
      copy->setHorizontalScrollBarPolicy(tree->horizontalScrollBarPolicy());
      copy->setVerticalScrollBarPolicy(tree->verticalScrollBarPolicy());
      copy->setTextElideMode(tree->textElideMode());
      QHeaderView* header = copy->header();
      header->setStretchLastSection(tree->header()->stretchLastSection());
      for (int column = 0; column < tree->columnCount(); ++column) {
        header->setSectionResizeMode(column, tree->header()->sectionResizeMode(column));
        header->resizeSection(column, tree->header()->sectionSize(column));
      }
      // Items are cloned from the original, so rows carry their texts from the start and show
      // later needs to set only the cells that differ.
      if (QTreeWidgetItem* labels = tree->headerItem()) copy->setHeaderItem(labels->clone());
      for (int i = 0; i < tree->topLevelItemCount(); ++i)
        copy->addTopLevelItem(tree->topLevelItem(i)->clone());
      return copy;
    }
    case Kind::ScrollBar:
    case Kind::Slider: {
      const auto* slider = static_cast<QAbstractSlider*>(w);
      QAbstractSlider* copy = kind == Kind::ScrollBar
                                  ? static_cast<QAbstractSlider*>(new QScrollBar)
                                  : static_cast<QAbstractSlider*>(new QSlider);
      copy->setOrientation(slider->orientation());
      copy->setInvertedAppearance(slider->invertedAppearance());
      copy->setInvertedControls(slider->invertedControls());
      copy->setSingleStep(slider->singleStep());
      copy->setPageStep(slider->pageStep());
      copy->setTracking(slider->hasTracking());
      // Tick settings exist only on QSlider; the settings above are shared through
      // QAbstractSlider.
      if (kind == Kind::Slider) {
        const auto* from = static_cast<const QSlider*>(w);
        auto* to = static_cast<QSlider*>(copy);
        to->setTickPosition(from->tickPosition());
        to->setTickInterval(from->tickInterval());
      }
      return copy;
    }
    case Kind::SpinBox: {
      const auto* spin = static_cast<QSpinBox*>(w);
      auto* copy = new QSpinBox;
      copy->setPrefix(spin->prefix());
      copy->setSuffix(spin->suffix());
      copy->setAlignment(spin->alignment());
      copy->setButtonSymbols(spin->buttonSymbols());
      copy->setSingleStep(spin->singleStep());
      copy->setFrame(spin->hasFrame());
      return copy;
    }
    case Kind::Button: {
      const auto* button = static_cast<QAbstractButton*>(w);
      QAbstractButton* copy = nullptr;
      // The button's class picks the stock type. kindOf lets in only four exact classes, so the
      // last branch is always a QCheckBox.
      if (const auto* push = qobject_cast<const QPushButton*>(w)) {
        auto* to = new QPushButton;
        to->setFlat(push->isFlat());
        to->setAutoDefault(push->autoDefault());
        to->setDefault(push->isDefault());
        copy = to;
      } else if (const auto* tool = qobject_cast<const QToolButton*>(w)) {
        auto* to = new QToolButton;
        to->setToolButtonStyle(tool->toolButtonStyle());
        to->setAutoRaise(tool->autoRaise());
        copy = to;
      } else if (qobject_cast<const QRadioButton*>(w)) {
        copy = new QRadioButton;
      } else {
        copy = new QCheckBox;
      }
      copy->setCheckable(button->isCheckable());
      copy->setAutoExclusive(button->autoExclusive());
      copy->setIcon(button->icon());
      copy->setIconSize(button->iconSize());
      return copy;
    }
    case Kind::ScrollArea: {
      const auto* area = static_cast<QScrollArea*>(w);
      auto* copy = new QScrollArea;
      copy->setFrameStyle(area->frameStyle());
      copy->setHorizontalScrollBarPolicy(area->horizontalScrollBarPolicy());
      copy->setVerticalScrollBarPolicy(area->verticalScrollBarPolicy());
      copy->setAlignment(area->alignment());
      return copy;  // its widget at a fixed size: not resizable
    }
    case Kind::MenuBar: {
      auto* copy = new QMenuBar;
      // Menus are copied only as titles with their enabled state, without their items.
      for (QAction* action : static_cast<QMenuBar*>(w)->actions()) {
        if (action->isSeparator()) {
          copy->addSeparator();
        } else if (action->menu()) {
          copy->addMenu(action->text())->setEnabled(action->isEnabled());
        } else {
          copy->addAction(action->text())->setEnabled(action->isEnabled());
        }
      }
      return copy;
    }
  }
  return new QWidget;
}

// The parts of a look that differ between two.
enum Part : unsigned {
  // One bit for each group of Look fields, so any set of parts fits in one unsigned and can be
  // stored in Copy::changing.
  Geometry = 1u << 0,
  Shown = 1u << 1,
  Enabled = 1u << 2,
  Palette = 1u << 3,
  Font = 1u << 4,
  Text = 1u << 5,
  Selection = 1u << 6,
  Entries = 1u << 7,
  Current = 1u << 8,
  Value = 1u << 9,
  Range = 1u << 10,
  Checked = 1u << 11,
  Picture = 1u << 12,
  // All, with every bit set, marks the first full setting of a copy; show compares parts with it
  // to tell that case from a later change.
  All = ~0u,
};

unsigned differences(const Look& a, const Look& b) {
  unsigned parts = 0;
  if (a.geometry != b.geometry) parts |= Geometry;
  if (a.shown != b.shown) parts |= Shown;
  if (a.enabled != b.enabled) parts |= Enabled;
  // ownPalette and ownFont count as well, because show resets an inherited palette or font
  // differently from setting an own one.
  if (a.ownPalette != b.ownPalette || a.palette != b.palette) parts |= Palette;
  if (a.ownFont != b.ownFont || a.font != b.font) parts |= Font;
  if (a.text != b.text) parts |= Text;
  if (a.cursor != b.cursor || a.selectionStart != b.selectionStart ||
      a.selectionLength != b.selectionLength)
    parts |= Selection;
  if (a.entries != b.entries) parts |= Entries;
  if (a.current != b.current) parts |= Current;
  if (a.value != b.value) parts |= Value;
  if (a.minimum != b.minimum || a.maximum != b.maximum) parts |= Range;
  if (a.checked != b.checked) parts |= Checked;
  if (a.picture != b.picture) parts |= Picture;
  // Out of sight, a layout places a widget when it comes to it, and nothing is painted: what
  // the window keeps current there is its texts and values.
  if (!a.visible && !b.visible) parts &= ~(Geometry | Picture);
  return parts;
}

}  // namespace

struct WindowLook::Looks {
  QHash<QWidget*, Look> byWidget;
};

// Defaulted here, where Looks is a complete type, as the unique_ptr member's deleter needs.
WindowLook::WindowLook() = default;
WindowLook::~WindowLook() = default;
WindowLook::WindowLook(WindowLook&&) noexcept = default;
WindowLook& WindowLook::operator=(WindowLook&&) noexcept = default;

// Records the look of every copied widget under the window, keyed by widget pointer. The
// constructor takes two of these, one taken after a run of each value, as after[2].
WindowLook WindowLook::of(QWidget* window) {
  WindowLook look;
  look.looks_ = std::make_unique<Looks>();
  for (QObject* object : window->children()) {
    // The walk starts from the window's direct children, so the window itself gets no look.
    if (!object->isWidgetType() || static_cast<QWidget*>(object)->isWindow()) continue;
    visit(static_cast<QWidget*>(object), window, [&](QWidget* w, Kind kind, QWidget*) {
      look.looks_->byWidget.insert(w, lookOf(w, kind));
    });
  }
  return look;
}

// A copied widget, with what it shows after a run of either value.
struct ReferenceWindow::Copy {
  QWidget* widget = nullptr;
  Kind kind = Kind::Container;
  // True only for the copy of the control that the input is given to.
  bool control = false;
  Look looks[2];
  // Pixmaps made once from the looks' pictures, so show does not convert an image on every run.
  QPixmap pictures[2];
  unsigned changing = 0;  // the parts that differ between the two

  // Sets the parts of the run's look in `parts`: all of them when the copy is made, afterwards
  // those that differ between the runs, except what the key itself changes in the control.
  void show(int which, unsigned parts) {
    const Look& l = looks[which];
    // For the control, its own text, current entry and value are set only in the first full
    // setting; after that the key itself sets them in the stock control.
    const bool set = !control || parts == All;
    if (parts & Geometry) widget->setGeometry(l.geometry);
    // An inherited palette or font is inherited in the copy too (an empty one resets to it).
    if (parts & Palette) widget->setPalette(l.ownPalette ? l.palette : QPalette());
    if (parts & Font) widget->setFont(l.ownFont ? l.font : QFont());
    if (parts & Enabled) widget->setEnabled(l.enabled);
    switch (kind) {
      case Kind::LineEdit: {
        auto* edit = static_cast<QLineEdit*>(widget);
        // The control's text is what the key left in it.
        if ((parts & Text) && set) edit->setText(l.text);
        // Only a selection or cursor that differs: setting the same again repaints the box.
        if (parts & (Text | Selection)) {
          if (l.selectionLength > 0) {
            if (edit->selectionStart() != l.selectionStart ||
                edit->selectionLength() != l.selectionLength)
              edit->setSelection(l.selectionStart, l.selectionLength);
          } else {
            if (edit->hasSelectedText()) edit->deselect();
            if (edit->cursorPosition() != l.cursor) edit->setCursorPosition(l.cursor);
          }
        }
        break;
      }
      case Kind::Label:
      case Kind::Picture: {
        auto* label = static_cast<QLabel*>(widget);
        if (parts & Picture) label->setPixmap(pictures[which]);
        if ((parts & Text) && l.picture.isNull()) label->setText(l.text);
        break;
      }
      case Kind::GroupBox:
        if (parts & Text) static_cast<QGroupBox*>(widget)->setTitle(l.text);
        break;
      case Kind::ComboBox: {
        auto* box = static_cast<QComboBox*>(widget);
        if (parts & Entries) {
          // Signals are blocked so that rebuilding the list does not emit currentIndexChanged,
          // which is connected to change when this box is the control.
          const QSignalBlocker quiet(box);
          box->clear();
          box->addItems(l.entries);
        }
        // The current index is set again when the entries change, because clear drops it.
        if ((parts & (Entries | Current)) && set) box->setCurrentIndex(l.current);
        break;
      }
      case Kind::Tree: {
        auto* tree = static_cast<QTreeWidget*>(widget);
        const int columns = tree->columnCount();
        if (parts & Entries) {
          for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            for (int column = 0; column < columns; ++column) {
              const qsizetype at = static_cast<qsizetype>(i) * columns + column;
              // After the first full setting, only cells that differ between the two runs are set,
              // using the flat index from lookOf. Cells beyond the look's entries are left as they
              // are.
              if (at < l.entries.size() &&
                  (parts == All || looks[0].entries.value(at) != looks[1].entries.value(at)))
                item->setText(column, l.entries[at]);
            }
          }
        }
        if ((parts & Current) && set) tree->setCurrentItem(tree->topLevelItem(l.current));
        break;
      }
      case Kind::ScrollBar:
      case Kind::Slider:
      case Kind::SpinBox: {
        if (kind == Kind::SpinBox) {
          auto* spin = static_cast<QSpinBox*>(widget);
          if (parts & Range) spin->setRange(l.minimum, l.maximum);
          if ((parts & Value) && set) spin->setValue(l.value);
        } else {
          auto* slider = static_cast<QAbstractSlider*>(widget);
          if (parts & Range) slider->setRange(l.minimum, l.maximum);
          if ((parts & Value) && set) slider->setValue(l.value);
        }
        break;
      }
      case Kind::Button: {
        auto* button = static_cast<QAbstractButton*>(widget);
        if (parts & Text) button->setText(l.text);
        if (parts & Checked) button->setChecked(l.checked);
        break;
      }
      case Kind::ScrollArea: {
        auto* area = static_cast<QScrollArea*>(widget);
        if (parts & Current) area->horizontalScrollBar()->setValue(l.current);
        if (parts & Value) area->verticalScrollBar()->setValue(l.value);
        break;
      }
      case Kind::Container:
      case Kind::MenuBar: break;
    }
    // Visibility is set last, so a widget shown again already has its new geometry and contents.
    if (parts & Shown) widget->setVisible(l.shown);
  }
};

// visit reaches parents before children, so copyOf already holds the copy of any parent when a
// copy is made, filled and placed.
ReferenceWindow::ReferenceWindow(QWidget* window, QWidget* control, const Input& input,
                                 const WindowLook (&after)[2]) {
  setObjectName(QStringLiteral("PlainQtReference"));
  setWindowTitle(QStringLiteral("Plain Qt reference"));
  // The palette and font are copied only if they are set on the window itself; otherwise the
  // reference inherits the application's, as the window does.
  if (window->testAttribute(Qt::WA_SetPalette)) setPalette(window->palette());
  if (window->testAttribute(Qt::WA_SetFont)) setFont(window->font());
  resize(window->size());

  // Maps each original widget to its copy. The window maps to this, so the window's direct
  // children are placed in the reference.
  QHash<QWidget*, QWidget*> copyOf{{window, this}};
  QHash<QButtonGroup*, QButtonGroup*> groupOf;
  for (QObject* object : window->children()) {
    if (!object->isWidgetType() || static_cast<QWidget*>(object)->isWindow()) continue;
    visit(static_cast<QWidget*>(object), window, [&](QWidget* w, Kind kind, QWidget* parent) {
      auto copy = std::make_unique<Copy>();
      copy->widget = stockCopy(w, kind);
      copy->kind = kind;
      copy->control = w == control;
      // Copies are named with widgetName, so reports on the reference use the original widgets'
      // names.
      copy->widget->setObjectName(widgetName(w));
      copy->widget->setFocusPolicy(w->focusPolicy());
      copy->widget->setAutoFillBackground(kind != Kind::Picture && w->autoFillBackground());
      copy->widget->setBackgroundRole(w->backgroundRole());
      copy->widget->setForegroundRole(w->foregroundRole());
      for (int which : {0, 1}) {
        // Both WindowLooks must come from of, because looks_ is dereferenced here. Where a
        // WindowLook has no entry for the widget, its present look is used.
        const auto noted = after[which].looks_->byWidget.constFind(w);
        copy->looks[which] =
            noted != after[which].looks_->byWidget.cend() ? *noted : lookOf(w, kind);
        if (!copy->looks[which].picture.isNull())
          copy->pictures[which] = QPixmap::fromImage(copy->looks[which].picture);
      }
      // changing is computed once here; change applies exactly these parts on every run.
      copy->changing = differences(copy->looks[0], copy->looks[1]);
      QWidget* into = copyOf.value(parent);
      // A scroll area's widget is installed with setWidget, which places it inside the viewport,
      // rather than made a direct child.
      if (kindOf(parent) == Kind::ScrollArea) {
        static_cast<QScrollArea*>(into)->setWidget(copy->widget);
      } else {
        copy->widget->setParent(into);
      }
      copyOf.insert(w, copy->widget);
      // Buttons grouped in the window are grouped alike.
      if (kind == Kind::Button) {
        if (QButtonGroup* group = static_cast<QAbstractButton*>(w)->group()) {
          // groupOf maps each of the window's groups to one new group owned by the reference. The
          // new group is created with the first button and takes the original's exclusiveness.
          QButtonGroup*& same = groupOf[group];
          if (!same) {
            same = new QButtonGroup(this);
            same->setExclusive(group->exclusive());
          }
          same->addButton(static_cast<QAbstractButton*>(copy->widget));
        }
      }
      if (copy->control) control_ = copy->widget;
      copies_.push_back(std::move(copy));
    });
  }
  // As the window shows now (after a run of the second value), parents before children, so that
  // a scroll area's positions are set once its widget has its size.
  for (const auto& copy : copies_) copy->show(1, All);
  // A scroll area comes before its widget in copies_, so the pass above set its positions before
  // the widget had its size. They are set again here.
  for (const auto& copy : copies_)
    if (copy->kind == Kind::ScrollArea) copy->show(1, Current | Value);
  // A copy takes part in change only if something in it differs. The control is left out when all
  // that differs is its text, current entry or value, which the key sets itself.
  for (const auto& copy : copies_)
    if (copy->changing && !(copy->control && (copy->changing & ~(Text | Current | Value)) == 0))
      changing_.push_back(copy.get());

  // The same focus order.
  QWidget* previous = nullptr;
  // Walks the window's focus chain once around and links the copies in the same order; widgets
  // without a copy are skipped.
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    QWidget* copy = copyOf.value(w);
    if (!copy || copy == this) continue;
    if (previous) QWidget::setTabOrder(previous, copy);
    previous = copy;
  }

  // The same changes, on the stock control's own signal.
  if (auto* edit = qobject_cast<QLineEdit*>(control_)) {
    // Leave is tied to editingFinished, which fires when Tab takes the focus away; Enter is tied
    // to returnPressed.
    if (input.action == Action::Leave) {
      connect(edit, &QLineEdit::editingFinished, this, &ReferenceWindow::change);
    } else {
      connect(edit, &QLineEdit::returnPressed, this, &ReferenceWindow::change);
    }
  } else if (auto* box = qobject_cast<QComboBox*>(control_)) {
    connect(box, &QComboBox::currentIndexChanged, this, &ReferenceWindow::change);
  } else if (auto* tree = qobject_cast<QTreeWidget*>(control_)) {
    connect(tree, &QTreeWidget::currentItemChanged, this, &ReferenceWindow::change);
  } else if (auto* slider = qobject_cast<QAbstractSlider*>(control_)) {
    connect(slider, &QAbstractSlider::valueChanged, this, &ReferenceWindow::change);
  } else if (auto* spin = qobject_cast<QSpinBox*>(control_)) {
    connect(spin, &QSpinBox::valueChanged, this, &ReferenceWindow::change);
  } else {
    std::fprintf(stderr, "the plain Qt reference cannot take the input of %s\n",
                 qPrintable(control ? widgetName(control) : QStringLiteral("a missing control")));
    control_ = nullptr;
  }
}

ReferenceWindow::~ReferenceWindow() = default;

int ReferenceWindow::copied() const { return static_cast<int>(copies_.size()); }

// Counts the copies that show a rendered image instead of a stock widget's own painting.
int ReferenceWindow::pictures() const {
  int n = 0;
  for (const auto& copy : copies_) n += copy->kind == Kind::Picture ? 1 : 0;
  return n;
}

int ReferenceWindow::changing() const { return static_cast<int>(changing_.size()); }

void ReferenceWindow::change() {
  if (changingNow_) return;  // a change that sets the control again
  changingNow_ = true;
  // run_ % 2 picks the look of the run's value: the first value's look on even runs and the
  // second's on odd runs, the same order in which Driver types them.
  const int which = run_ % 2;
  for (Copy* copy : changing_) copy->show(which, copy->changing);
  // Counts the changes applied, one for each signal that gets past the guard.
  ++changesMade_;
  changingNow_ = false;
}

}  // namespace vireloft::bench
