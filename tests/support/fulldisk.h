#pragma once
// Full disks for the tests of saving: a small file system of the test's own that it fills, and a
// write that fails part-way as a full disk makes it fail.
//
//   SmallDisk disk;
//   if (!disk.mounted()) QSKIP(qPrintable(disk.whyNot()));
//   ... write the old file in disk.path() ...
//   disk.fillLeaving(4096);  // the next write of more than 4 kB runs out of room
//
//   FailingWrites full(100);  // from now on the 101st byte written fails with ENOSPC
//
// A SmallDisk is a tmpfs mounted over a temporary folder, which needs the right to mount (root);
// elsewhere it is not mounted and says why. It is unmounted and removed when it goes.

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "shell/kit/filesaving.h"

namespace vireloft::testing {

class SmallDisk {
 public:
  explicit SmallDisk(int kilobytes = 64);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  QString whyNot() const { return whyNot_; }
  QString path() const { return folder_.path(); }
  QString filePath(const QString& name) const { return folder_.filePath(name); }

  // Fills the disk with a file of its own until `bytes` are left free (whole pages of the disk).
  void fillLeaving(long bytes);

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
  QString whyNot_;
};

// While it lives, the files saved take `bytes` more bytes in all; every write after them finds the
// disk full (ENOSPC), part-way through a file as a full disk does.
class FailingWrites {
 public:
  explicit FailingWrites(long bytes);

 private:
  long left_;
  shell::kit::ReplacedBlockWriter writer_;
};

}  // namespace vireloft::testing
