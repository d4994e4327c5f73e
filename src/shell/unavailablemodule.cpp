/*
 * Fills the module area of a placeholder module window with the module's picture and a centred
 * note, built from its tool tip, saying the module is not available.
 */
#include "shell/unavailablemodule.h"

#include <QLabel>
#include <QVBoxLayout>

#include "shell/icons.h"
#include "shell/qtext.h"

namespace vireloft::shell {

UnavailableModuleWindow::UnavailableModuleWindow(ModuleId id, Shell& shell)
    : ModuleWindow(id, shell) {
  auto* layout = new QVBoxLayout(moduleArea());
  auto* picture = new QLabel(moduleArea());
  picture->setPixmap(modulePicture(id, 128));
  picture->setAlignment(Qt::AlignCenter);
  auto* note = new QLabel(
      qs(moduleInfo(id).toolTip) + QStringLiteral(" is not available yet in this version."),
      moduleArea());
  note->setObjectName(QStringLiteral("NotAvailableLabel"));
  note->setAlignment(Qt::AlignCenter);
  // Stretch 1 above and 2 below: of the free height, one third goes above the picture and two
  // thirds below the note.
  layout->addStretch(1);
  layout->addWidget(picture);
  layout->addWidget(note);
  layout->addStretch(2);
}

}  // namespace vireloft::shell
