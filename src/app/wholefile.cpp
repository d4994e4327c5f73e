#include "app/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace vireloft::app {

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // The system's reason is read at once after the step that failed: QSaveFile's own text is often
  // only "Unknown error".
  errno = 0;
  if (file.open(QIODevice::WriteOnly)) {
    errno = 0;
    if (file.write(bytes) == bytes.size()) {
      errno = 0;
      if (file.commit()) return std::nullopt;
    }
  }
  const int reason = errno;
  file.cancelWriting();
  const QFileInfo folder(QFileInfo(path).absolutePath());
  if (!folder.isDir())
    return QStringLiteral("the folder %1 does not exist")
        .arg(QDir::toNativeSeparators(folder.filePath()));
  if (reason != 0) return qt_error_string(reason);
  if (!folder.isWritable()) return QStringLiteral("the folder may not be written to");
  return file.errorString();
}

}  // namespace vireloft::app
