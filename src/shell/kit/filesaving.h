#pragma once
// Saving a file whole or not at all. Every file the program writes (design files, the recovery
// copy, reports, charts, exports) is made in memory first and saved through saveFile:
//
//   const QString problem = kit::saveFile(path, bytes);
//   if (!problem.isEmpty()) ...  // "No space left on device": the file is as it was
//
// - The bytes go into a file beside the target (savingPath: "house.vireloft.saving"), every one
//   of them checked as written and then flushed to the disk; only then does that file take the
//   target's place. A failure at any step leaves the target as it was, removes the file beside
//   it, and returns the system's reason.
// - A file beside the target that a killed save left behind is removed by the next save of that
//   target. While one save of a target is under way, a second one is refused.
// - A new file gets the usual permissions (0666 less the umask); a file replaced keeps its own; a
//   private file (the recovery copy, which holds the user's design) is the owner's only (0600).
// - A symbolic link is followed: the file it points to is replaced and the link stays.

#include <QByteArray>
#include <QString>
#include <functional>

namespace vireloft::shell::kit {

enum class FileAccess {
  Usual,    // 0666 less the umask, or the permissions of the file replaced
  Private,  // 0600
};

// Saves `bytes` as the file `path`, whole or not at all. Empty when saved; otherwise why not,
// as the system says it ("No space left on device", "Permission denied"), or "the folder ... does
// not exist".
QString saveFile(const QString& path, const QByteArray& bytes,
                 FileAccess access = FileAccess::Usual);

// The file beside `path` that a save writes first.
QString savingPath(const QString& path);

// The call that writes a block of bytes to an open file: ::write unless replaced. It returns the
// bytes written, or -1 with errno set. A test replaces it with one that fails part-way; the
// replacement lasts as long as the ReplacedBlockWriter.
using BlockWriter = std::function<long(int descriptor, const char* data, long size)>;

class ReplacedBlockWriter {
 public:
  explicit ReplacedBlockWriter(BlockWriter writer);
  ~ReplacedBlockWriter();
  ReplacedBlockWriter(const ReplacedBlockWriter&) = delete;
  ReplacedBlockWriter& operator=(const ReplacedBlockWriter&) = delete;

 private:
  BlockWriter previous_;
};

}  // namespace vireloft::shell::kit
