#include "shell/kit/filesaving.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <utility>

namespace vireloft::shell::kit {
namespace {

BlockWriter& blockWriter() {
  static BlockWriter writer = [](int descriptor, const char* data, long size) -> long {
    return ::write(descriptor, data, static_cast<std::size_t>(size));
  };
  return writer;
}

const QString Busy = QStringLiteral("another save of this file is under way");

// The file a path stands for: a symbolic link's target, followed to its end.
QString resolved(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink()) return info.absoluteFilePath();
  const QString target = info.canonicalFilePath();
  return target.isEmpty() ? info.symLinkTarget() : target;  // a link to nothing yet: its target
}

bool sameFile(int descriptor, const QByteArray& name) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(descriptor, &opened) == 0 && ::lstat(name.constData(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Makes the file beside the target anew, locked against a second save of the same target. A file
// left there by a save that was killed is removed first; one that another save holds is not.
// The descriptor, or -1 with errno set (EWOULDBLOCK: another save is under way).
int makeSavingFile(const QByteArray& name, mode_t mode) {
  constexpr int Attempts = 3;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    const int made =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (made >= 0) {
      if (::flock(made, LOCK_EX | LOCK_NB) == 0) return made;
      ::close(made);  // another save took it the moment it was made
      errno = EWOULDBLOCK;
      return -1;
    }
    if (errno != EEXIST) return -1;
    const int left = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (left < 0) {
      if (errno == ENOENT) continue;  // gone meanwhile
      return -1;
    }
    if (::flock(left, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(left);
      errno = error;
      return -1;
    }
    if (sameFile(left, name)) ::unlink(name.constData());
    ::close(left);
  }
  errno = EWOULDBLOCK;
  return -1;
}

bool writeWhole(int descriptor, const QByteArray& bytes) {
  const char* data = bytes.constData();
  long left = static_cast<long>(bytes.size());
  while (left > 0) {
    errno = 0;
    const long written = blockWriter()(descriptor, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (errno == 0) errno = EIO;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

QString reasonOf(int error) {
  if (error == EWOULDBLOCK) return Busy;
  return qt_error_string(error);
}

}  // namespace

QString savingPath(const QString& path) { return path + QStringLiteral(".saving"); }

QString saveFile(const QString& path, const QByteArray& bytes, FileAccess access) {
  const QString target = resolved(path);
  const QString folder = QFileInfo(target).absolutePath();
  if (!QFileInfo(folder).isDir())
    return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder));
  const QByteArray targetName = QFile::encodeName(target);
  const QByteArray savingName = QFile::encodeName(savingPath(target));

  mode_t mode = 0666;  // less the umask, which open applies
  bool keepMode = false;
  if (access == FileAccess::Private) {
    mode = 0600;
  } else if (struct stat old{}; ::stat(targetName.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
    mode = old.st_mode & 07777;
    keepMode = true;
  }

  const int descriptor = makeSavingFile(savingName, mode);
  if (descriptor < 0) return reasonOf(errno);
  const auto fail = [&](int error) {
    ::unlink(savingName.constData());
    ::close(descriptor);
    return reasonOf(error);
  };
  if (!writeWhole(descriptor, bytes)) return fail(errno);
  // Whatever the disk could not take shows here at the latest.
  if (::fsync(descriptor) != 0) return fail(errno);
  if (keepMode) ::fchmod(descriptor, mode);  // best effort: another user's file keeps the umask's
  if (::rename(savingName.constData(), targetName.constData()) != 0) return fail(errno);
  ::close(descriptor);
  // The new name reaches the disk with its folder.
  const int directory =
      ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return {};
}

ReplacedBlockWriter::ReplacedBlockWriter(BlockWriter writer)
    : previous_(std::exchange(blockWriter(), std::move(writer))) {}

ReplacedBlockWriter::~ReplacedBlockWriter() { blockWriter() = std::move(previous_); }

}  // namespace vireloft::shell::kit
