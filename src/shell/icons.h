#pragma once
// The program's own pictures, drawn with QPainter: module icons and the launcher background.

#include <QIcon>
#include <QPixmap>

class QPainter;

#include "shell/modules.h"

namespace vireloft::shell {

QIcon moduleIcon(ModuleId id);
// Pictures are drawn once per size and kept in the application's pixmap cache.
QPixmap modulePicture(ModuleId id, int size);

// The program's own icon, in window title bars, task switchers and the desktop's menus.
QIcon programIcon();
// The icon drawn on `painter` into a square `size` wide (for pixmaps and the installed SVG).
void drawProgramIcon(QPainter& painter, double size);

// Background of the launcher and of the information windows.
QPixmap launcherPicture(QSize size);

}  // namespace vireloft::shell
