/*
 * Builds the materials list window in one grid: a bold heading, two column headings, the read-only
 * list in a fixed-pitch font and a close button. Every width is a multiple of the advance of 'M'
 * in that font, so the column headings line up with the list's columns at any font size. Closing
 * only hides the window, so open() shows the same widget again.
 */
#include "roomload/materialswindow.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "roomload/materials.h"
#include "shell/kit/fonts.h"
#include "shell/kit/keyboard.h"
#include "shell/kit/placement.h"
#include "shell/kit/qtext.h"
#include "shell/kit/sizes.h"

namespace vireloft::roomload {

namespace {
constexpr double OpeningPosition = 2000;  // twips from the screen's left and top
}

MaterialsWindow::MaterialsWindow(QWidget* roomWindow) : QWidget(roomWindow, Qt::Window) {
  shell::kit::closeOnEscape(this);
  setObjectName(QStringLiteral("MaterialsRValueFRM"));
  setWindowTitle(QStringLiteral("Materials R-Value List"));
  const QFont fixed = shell::fixedPitchFont();
  // In a fixed-pitch font every character has this advance, so it is the width of one text column.
  const int column = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('M'));

  auto* grid = new QGridLayout(this);
  auto* heading = new QLabel(QStringLiteral("R-values of common building materials"), this);
  heading->setObjectName(QStringLiteral("Label1"));
  QFont headingFont = heading->font();
  headingFont.setBold(true);
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
  heading->setFont(headingFont);
  grid->addWidget(heading, 0, 0, 1, 2, Qt::AlignHCenter);

  auto* materialHeading = new QLabel(QStringLiteral("MATERIAL "), this);
  materialHeading->setObjectName(QStringLiteral("roomframelb"));
  auto* valueHeading = new QLabel(QStringLiteral("   R-value   (° F sq ft hr / Btu)"), this);
  valueHeading->setObjectName(QStringLiteral("bbframetype"));
  grid->addWidget(materialHeading, 1, 0);
  grid->addWidget(valueHeading, 1, 1);
  // The value heading stands over the value column of the list.
  grid->setColumnMinimumWidth(0, column * (MaterialValueColumn - 2));

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setFont(fixed);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The text is read-only but stays selectable by mouse and keyboard, so values can be copied.
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setPlainText(shell::qs(MaterialsRValueText()));
  text_->setMinimumWidth(column * 66);
  grid->addWidget(text_, 2, 0, 1, 2);

  auto* close = new QPushButton(QStringLiteral("Close Materials R-Value List"), this);
  close->setObjectName(QStringLiteral("CancelButton"));
  // The window is hidden rather than destroyed, and the same one is kept for the next open().
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  grid->addWidget(close, 3, 0, 1, 2, Qt::AlignHCenter);

  // The starting size is 70 columns wide, above the text's 66-column minimum, and 6000 twips high.
  shell::kit::resizeToFit(this, QSize(column * 70, shell::pixelsFromTwips(6000)));
}

void MaterialsWindow::open() {
  // The position is reset on every opening, then corrected if the window would stand partly off
  // the screen.
  move(shell::pixelsFromTwips(OpeningPosition), shell::pixelsFromTwips(OpeningPosition));
  shell::kit::keepOnScreen(this);  // whole on a small screen
  show();
  // raise and activateWindow bring a window that is already shown to the front, with focus.
  raise();
  activateWindow();
}

}  // namespace vireloft::roomload
