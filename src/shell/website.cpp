/*
 * Opens the maker's website address in the desktop's default browser.
 */
#include "shell/website.h"

#include <QDesktopServices>
#include <QUrl>

#include "shell/kit/qtext.h"

namespace vireloft::shell {

void OpenWebsite() { QDesktopServices::openUrl(QUrl(qs(WebsiteAddress))); }

}  // namespace vireloft::shell
