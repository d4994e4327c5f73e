/*
 * Opens the path without blocking and uses fstat on that same descriptor, so what is checked is
 * what gets read. Folders, pipes, devices and other non-regular files are refused before any read.
 * Any failure returns empty text with a sentence for the user.
 */
#include "shell/kit/filereading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace vireloft::shell::kit {

FileText readFileCarefully(const QString& path, std::size_t maximumSize) {
  const QByteArray name = QFile::encodeName(path);
  const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    // Copied at once, before building the message can overwrite errno.
    const int error = errno;
    if (error == ENOENT) return {{}, QStringLiteral("The file does not exist.")};
    return {{}, QStringLiteral("It cannot be read: %1.").arg(qt_error_string(error))};
  }
  QFile file;
  // From here QFile owns the descriptor and closes it when it goes out of scope, so every early
  // return below releases it.
  file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  struct stat info {};
  if (::fstat(descriptor, &info) != 0)
    return {{}, QStringLiteral("It cannot be read: %1.").arg(qt_error_string(errno))};
  if (S_ISDIR(info.st_mode)) return {{}, QStringLiteral("It is a folder, not a file.")};
  if (S_ISFIFO(info.st_mode)) return {{}, QStringLiteral("It is a named pipe, not a file.")};
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
    return {{}, QStringLiteral("It is a device, not a file.")};
  if (!S_ISREG(info.st_mode)) return {{}, QStringLiteral("It is not a file.")};
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  // For example, with maximumSize 100 up to 101 bytes are read, and a 101-byte result tells the
  // caller the file is over the limit.
  const QByteArray bytes = file.read(static_cast<qint64>(maximumSize) + 1);
  if (file.error() != QFileDevice::NoError)
    return {{}, QStringLiteral("It cannot be read: %1.").arg(file.errorString())};
  return {bytes.toStdString(), {}};
}

}  // namespace vireloft::shell::kit
