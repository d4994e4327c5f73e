/*
 * Builds the kit's small controls, each created inside its parent and named only when a name is
 * given, and Frame, a group box that paints through a PictureCache. Warning frames are ordinary
 * frames marked with a dynamic property, painted in the warning tone and set bold. shownWarnings
 * finds them later by that property and reads the texts of their captions. highFlowNote builds one
 * such frame around a plain-weight, word-wrapped caption and leaves it hidden.
 */
#include "shell/kit/frames.h"

#include <QFont>
#include <QHashFunctions>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>

#include "shell/kit/colours.h"

namespace vireloft::shell::kit {

QLabel* caption(QWidget* parent, const QString& text, const QString& name) {
  auto* label = new QLabel(text, parent);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

Frame::Frame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void Frame::paintEvent(QPaintEvent* event) {
  // As QGroupBox paints itself, through the cache: drawn again only when what the style draws
  // changes (title, state, sub-controls; size, palette and font are the cache's own checks).
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // Hashed from the option fields that change what the style draws, so a new title or state gives
  // the cache a different version and a fresh drawing.
  const quint64 version =
      qHashMulti(0, option.text, option.state.toInt(), option.subControls.toInt(),
                 option.activeSubControls.toInt(), option.features.toInt(), option.lineWidth,
                 option.midLineWidth, option.textAlignment.toInt());
  picture_.paint(this, event->region(), version, [this, &option](QPainter& p) {
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
  });
}

void Frame::hideEvent(QHideEvent* event) {
  QGroupBox::hideEvent(event);
  // The cache is told only after the base handler has run.
  picture_.hidden(this);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title) {
  auto* box = new Frame(title, parent);
  if (!name.isEmpty()) box->setObjectName(name);
  return box;
}

namespace {

// Marks the warning frames, so that shownWarnings finds them.
constexpr const char* WarningFrameProperty = "vireloftWarningFrame";

}  // namespace

QGroupBox* warningFrame(QWidget* parent, const QString& name, const QString& title) {
  QGroupBox* box = frame(parent, name, title);
  box->setProperty(WarningFrameProperty, true);
  paint(box, Tone::Warning);
  QFont bold = box->font();
  bold.setBold(true);
  // Children inherit this bold font unless they set their own, as the caption in highFlowNote
  // does.
  box->setFont(bold);
  return box;
}

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  if (!name.isEmpty()) button->setObjectName(name);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QStringList shownWarnings(const QWidget* window) {
  QStringList warnings;
  if (!window) return warnings;
  for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
    // findChildren searches the whole tree, including windows parented below this one, so
    // comparing window() keeps only this window's frames.
    if (!box->property(WarningFrameProperty).toBool() || box->window() != window ||
        !box->isVisibleTo(window))
      continue;
    QStringList texts;
    for (const QLabel* label : box->findChildren<QLabel*>())
      if (label->isVisibleTo(box) && !label->text().trimmed().isEmpty()) texts << label->text();
    // A warning frame with no visible caption still adds an entry, an empty one.
    warnings << texts.join(QLatin1Char(' ')).simplified();
  }
  return warnings;
}

QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& text) {
  auto* option = new QRadioButton(text, parent);
  if (!name.isEmpty()) option->setObjectName(name);
  return option;
}

const char* const HighFlowNoteText =
    "NOTE: The circulator is currently operating at low head and high flow rate. It suggests "
    "checking validity of the current head and flow rate with circulator manufacturer before "
    "basing design on this operating condition.";

QGroupBox* highFlowNote(QWidget* parent) {
  QGroupBox* note = warningFrame(parent, QStringLiteral("NoteHignFlow"), QStringLiteral("Warning"));
  auto* layout = new QVBoxLayout(note);
  QLabel* text = caption(note, QString::fromUtf8(HighFlowNoteText));
  // The caption inherited the frame's bold font, so the note text is set back to plain weight.
  QFont plain = text->font();
  plain.setBold(false);
  text->setFont(plain);
  text->setWordWrap(true);
  layout->addWidget(text);
  // The frame is hidden when made, until a caller shows it.
  note->hide();
  return note;
}

}  // namespace vireloft::shell::kit
