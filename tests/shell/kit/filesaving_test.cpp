/*
 * Checks saveFile, which returns an empty string on success or the reason for a failure. Replacing
 * a file keeps its permissions, and FileAccess::Private gives the owner alone access. No side file
 * is left, and a save is refused while another save holds the lock on the saving path. Saving
 * through a symbolic link replaces the linked file. init gives each test its own temporary folder,
 * so file listings compare against that folder alone.
 */
#include "shell/kit/filesaving.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/fulldisk.h"
#include "support/uitest.h"

using vireloft::shell::kit::FileAccess;
using vireloft::shell::kit::saveFile;
using vireloft::shell::kit::savingPath;
using namespace vireloft::testing;

namespace {

QByteArray contents(const QString& path) {
  QFile file(path);
  // An unreadable file gives a marker, so a comparison fails visibly instead of matching empty
  // contents.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

int modeOf(const QString& path) {
  struct stat info {};
  // Keeps only the permission bits (07777) and drops the file type; gives -1 when stat fails.
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

int usualMode() {
  // The umask can only be read by setting it, so it is set to 0 and restored at once. A new file's
  // mode is 0666 less the mask, for example mask 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return int(0666 & ~mask);
}

QStringList filesIn(const QString& folder) {
  // Hidden and system entries are listed too, so a leftover dot-file would show up; the list is
  // sorted by name.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// An 8 kB design file's worth of bytes.
QByteArray design(char fill) { return QByteArray(8 * 1024, fill); }

}  // namespace

// Every file the program writes is saved whole or not at all.
class FileSavingTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  QString path(const QString& name) const { return folder_->filePath(name); }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
  }

  void aSaveReplacesTheFileWholeAndLeavesNothingBeside() {
    const QString file = path(QStringLiteral("house.vireloft"));
    QCOMPARE(saveFile(file, "first"), QString());
    QCOMPARE(contents(file), QByteArray("first"));
    // A new file gets the mode any ordinary new file would get.
    QCOMPARE(modeOf(file), usualMode());
    QCOMPARE(saveFile(file, design('b')), QString());
    QCOMPARE(contents(file), design('b'));
    QCOMPARE(filesIn(folder_->path()), QStringList{QStringLiteral("house.vireloft")});
  }

  void aFileReplacedKeepsItsPermissionsAndAPrivateOneIsTheOwnersOnly() {
    const QString shared = path(QStringLiteral("shared.vireloft"));
    put(shared, "old");
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0640) == 0);
    QCOMPARE(saveFile(shared, "new"), QString());
    QCOMPARE(modeOf(shared), 0640);

    const QString copy = path(QStringLiteral("recovery.vireloft"));
    put(copy, "old");
    QVERIFY(::chmod(QFile::encodeName(copy).constData(), 0644) == 0);
    QCOMPARE(saveFile(copy, "design", FileAccess::Private), QString());
    // Private turns an existing 0644 file into 0600, not just new files.
    QCOMPARE(modeOf(copy), 0600);
    QCOMPARE(contents(copy), QByteArray("design"));
    const QString fresh = path(QStringLiteral("fresh.vireloft"));
    QCOMPARE(saveFile(fresh, "design", FileAccess::Private), QString());
    QCOMPARE(modeOf(fresh), 0600);
  }

  void aWriteThatFailsPartWayKeepsTheOldFileAndGivesTheSystemsReason() {
    const QString file = path(QStringLiteral("house.vireloft"));
    put(file, design('a'));
    {
      // The limit is a byte count below the 8 kB being written, so the save fails part way.
      FailingWrites full(3000);
      QCOMPARE(saveFile(file, design('b')), QStringLiteral("No space left on device"));
    }
    QCOMPARE(contents(file), design('a'));
    QCOMPARE(filesIn(folder_->path()), QStringList{QStringLiteral("house.vireloft")});
    // A file that did not exist yet is not made at all.
    {
      // With 0 the failure comes before any byte, and the new file must not appear at all.
      FailingWrites full(0);
      QCOMPARE(saveFile(path(QStringLiteral("new.vireloft")), design('b')),
               QStringLiteral("No space left on device"));
    }
    QCOMPARE(filesIn(folder_->path()), QStringList{QStringLiteral("house.vireloft")});
  }

  void aFullFileSystemKeepsTheOldFileAndGivesTheSystemsReason() {
    SmallDisk disk(64);
    // The test is skipped, with the disk's reason, where the small file system cannot be mounted.
    if (!disk.mounted()) QSKIP(qPrintable(disk.whyNot()));
    const QString file = disk.filePath(QStringLiteral("house.vireloft"));
    QCOMPARE(saveFile(file, design('a')), QString());
    disk.fillLeaving(4096);  // half the room the new design needs
    QCOMPARE(saveFile(file, design('b')), QStringLiteral("No space left on device"));
    QCOMPARE(contents(file), design('a'));
    QCOMPARE(filesIn(disk.path()),
             (QStringList{QStringLiteral("filler"), QStringLiteral("house.vireloft")}));
  }

  void whatAKilledSaveLeftBesideTheFileIsRemovedByTheNextSave() {
    const QString file = path(QStringLiteral("house.vireloft"));
    put(file, "old");
    put(savingPath(file), design('k'));  // a save killed half-way
    QCOMPARE(saveFile(file, "new"), QString());
    QCOMPARE(contents(file), QByteArray("new"));
    QCOMPARE(filesIn(folder_->path()), QStringList{QStringLiteral("house.vireloft")});
  }

  void aSecondSaveOfAFileWhileOneIsUnderWayIsRefused() {
    const QString file = path(QStringLiteral("house.vireloft"));
    put(file, "old");
    put(savingPath(file), "half");
    QFile other(savingPath(file));
    QVERIFY(other.open(QIODevice::ReadWrite));
    // LOCK_NB keeps the test itself from ever blocking; saveFile must see the lock and leave the
    // other save's file alone.
    QVERIFY(::flock(other.handle(), LOCK_EX | LOCK_NB) == 0);  // the other save holds it
    QCOMPARE(saveFile(file, "new"), QStringLiteral("another save of this file is under way"));
    QCOMPARE(contents(file), QByteArray("old"));
    QCOMPARE(contents(savingPath(file)), QByteArray("half"));  // the other save's, untouched
  }

  void aSymbolicLinkStaysAndItsFileIsReplaced() {
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("designs")));
    const QString real = path(QStringLiteral("designs/house.vireloft"));
    put(real, "old");
    const QString link = path(QStringLiteral("house.vireloft"));
    QVERIFY(QFile::link(real, link));
    QCOMPARE(saveFile(link, "new"), QString());
    // The link is still a link after the save, and its target holds the new bytes.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(real), QByteArray("new"));
  }

  void aMissingFolderOrAFolderInTheWayIsNamed() {
    const QString gone = path(QStringLiteral("gone"));
    QCOMPARE(saveFile(path(QStringLiteral("gone/house.vireloft")), "x"),
             QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(gone)));
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("house.vireloft")));
    // A directory at the target path gives the system's reason text.
    QCOMPARE(saveFile(path(QStringLiteral("house.vireloft")), "x"),
             QStringLiteral("Is a directory"));
    // The listing shows files only, so it proves no file was made beside the directory.
    QCOMPARE(filesIn(folder_->path()), QStringList());
  }
};

VIRELOFT_UI_TEST(FileSavingTest)
#include "filesaving_test.moc"
