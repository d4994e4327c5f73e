#pragma once
// The "Recent Designs" menu of the FILE menus: one item per recent design ("&1 house.vireloft",
// its full path in the tip), which opens it over the window the menu belongs to.

class QMenu;
class QWidget;

namespace vireloft::shell {

class DesignDocument;

// Fills `menu` with the document's recent designs as they stand now, opening them over `window`;
// the menu is disabled while there are none.
void fillRecentDesigns(QMenu* menu, DesignDocument& document, QWidget* window);

}  // namespace vireloft::shell
