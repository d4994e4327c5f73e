#pragma once
// Frames, captions and buttons: the small pieces every window is built from. Captions are labels;
// named ones carry the name the window's documents give them. Warning frames are frames on the
// warning colour.

#include <QGroupBox>
#include <QString>
#include <QStringList>

#include "shell/kit/paint/picturecache.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vireloft::shell::kit {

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
QGroupBox* frame(QWidget* parent, const QString& name, const QString& title);
QGroupBox* warningFrame(QWidget* parent, const QString& name, const QString& title);
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& text);

// The warnings `window` shows at the moment: each warning frame (warningFrame) of the window
// itself, not of its tool windows, that is shown within it, as the texts of its captions in
// reading order joined by blanks. A window that is itself hidden shows what it would show.
QStringList shownWarnings(const QWidget* window);
QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& text);

// The note both simulator windows show while their circulator runs at low head and high flow.
extern const char* const HighFlowNoteText;
// The "Warning" frame named `NoteHignFlow` holding that note, hidden.
QGroupBox* highFlowNote(QWidget* parent);

}  // namespace vireloft::shell::kit
