/*
 * Makes full disks for the save tests. SmallDisk mounts a size-limited tmpfs over its own
 * temporary folder and fills it on request. FailingWrites lets a set number of bytes through a
 * write hook, after which every write fails with ENOSPC.
 */
#include "support/fulldisk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace vireloft::testing {

SmallDisk::SmallDisk(int kilobytes) {
  if (!folder_.isValid()) {
    whyNot_ = QStringLiteral("no temporary folder to mount a small disk on");
    return;
  }
  const QByteArray size = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
  if (::mount("vireloft-test", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
              size.constData()) != 0) {
    whyNot_ = QStringLiteral(
                  "a small file system to fill could not be mounted (%1); the full "
                  "disk is tested through failing writes only")
                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  // MNT_DETACH unmounts even while a file is still open. The folder is removed afterwards, when
  // folder_ is destroyed after this body.
  if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

void SmallDisk::fillLeaving(long bytes) {
  QFile filler(filePath(QStringLiteral("filler")));
  if (!filler.open(QIODevice::WriteOnly)) return;
  const std::vector<char> block(1024, 'x');
  long written = 0;
  while (::write(filler.handle(), block.data(), block.size()) > 0) written += 1024;
  // Give back whole pages until there is room for `bytes`.
  const long page = ::sysconf(_SC_PAGESIZE);
  // Rounds `bytes` up to whole pages: with 4096-byte pages, 5000 gives back 8192.
  const long giveBack = (bytes + page - 1) / page * page;
  filler.resize(std::max(0L, written - giveBack));
}

FailingWrites::FailingWrites(long bytes)
    : left_(bytes), writer_([this](int descriptor, const char* data, long size) -> long {
        if (left_ <= 0) {
          errno = ENOSPC;
          return -1;
        }
        // A write crossing the limit is cut short. With 100 left, a write of 150 writes 100 and
        // the next one fails.
        const long written = ::write(descriptor, data, std::min(size, left_));
        if (written > 0) left_ -= written;
        return written;
      }) {}

}  // namespace vireloft::testing
