#pragma once
// The program's own pictures, drawn with QPainter: module icons and the launcher background.

#include <QIcon>
#include <QPixmap>

#include "shell/modules.h"

namespace vireloft::shell {

QIcon moduleIcon(ModuleId id);
// Pictures are drawn once per size and kept in the application's pixmap cache.
QPixmap modulePicture(ModuleId id, int size);

// Background of the launcher and of the information windows.
QPixmap launcherPicture(QSize size);

}  // namespace vireloft::shell
