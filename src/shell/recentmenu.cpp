/*
 * Rebuilds the Recent Designs submenu from the document's list each time it is called. The items
 * are numbered from 1 as mnemonics, and each opens its full path.
 */
#include "shell/recentmenu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "shell/designdocument.h"
#include "shell/kit/qtext.h"

namespace vireloft::shell {

void fillRecentDesigns(QMenu* menu, DesignDocument& document, QWidget* window) {
  // An item may be the one being triggered: it goes once its signal is done.
  for (QAction* old : menu->actions()) {
    menu->removeAction(old);
    // Clearing the name stops a search for "RecentDesign(n)" from finding an old item before
    // deleteLater runs.
    old->setObjectName(QString());
    old->deleteLater();
  }
  const QStringList recent = document.recentDesigns();
  for (int i = 0; i < recent.size(); ++i) {
    QString name = QFileInfo(recent[i]).fileName();
    // A single & would mark a mnemonic; doubled, it shows as itself.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(QString::number(i + 1), name));
    action->setObjectName(arrayName("RecentDesign", i));
    action->setToolTip(recent[i]);
    action->setStatusTip(recent[i]);
    const QString path = recent[i];
    // The connection's context is window, so it goes with the window. The path is captured by
    // value.
    QObject::connect(action, &QAction::triggered, window,
                     [&document, window, path] { document.openFile(window, path); });
  }
  menu->setEnabled(document.available() && !recent.isEmpty());
}

}  // namespace vireloft::shell
