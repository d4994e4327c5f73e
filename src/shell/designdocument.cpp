/*
 * Keeps the design's file path and its last saved or opened text, and finds unsaved changes by
 * comparing that text with the host's current design text. Opening runs readFile, then the host's
 * readDesign, then mayReplace, then keepReplacedDesign, and only then the reading's open; saving
 * commits the focused field, writes the whole text with kit::saveFile, then records path and text
 * with setFile and addRecent. Each run takes a QLockFile named from its pid and start time, writes
 * a timer-delayed copy beside it, and at start claims the newest copy whose lock no live process
 * holds, renaming it to the recovery copy. Recent paths and the last folder live in QSettings.
 */
#include "shell/designdocument.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include "shell/kit/filereading.h"
#include "shell/kit/filesaving.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/shell.h"

namespace vireloft::shell {
namespace {

constexpr int RecentCount = 5;
constexpr int CorrectionsShown = 12;  // lines in the message; all of them under its details
const QString RecentKey = QStringLiteral("RecentDesigns");
const QString FolderKey = QStringLiteral("DesignFolder");
const QString RecoveryName = QStringLiteral("recovery");
const QString SessionsName = QStringLiteral("sessions");  // the copies and locks of the runs
const QString LockSuffix = QStringLiteral(".lock");
constexpr int SessionCopyDelay = 1000;  // ms from a change to the run's copy of it

QString programName() { return QCoreApplication::applicationName(); }

// The program's settings: in the user's configuration folder, named after the program.
std::unique_ptr<QSettings> settings() {
  // Each call makes its own instance; a QSettings writes its changes out when destroyed or synced,
  // which is why addRecent resets its store before signalling.
  return std::make_unique<QSettings>(programName(), programName());
}

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// Modal: returns only after OK. Details are set only when non-empty, so a short message gets no
// details button.
void inform(QWidget* parent, const QString& text, const QString& details = {}) {
  QMessageBox box(QMessageBox::NoIcon, programName(), text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("DesignMessage"));
  if (!details.isEmpty()) box.setDetailedText(details);
  box.exec();
}

QString askOpenPath(QWidget* parent, const QString& start, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Open Design"), start, filter);
}

QString askSavePath(QWidget* parent, const QString& start, const QString& filter,
                    const QString& suffix) {
  QFileDialog dialog(parent, QStringLiteral("Save Design As"), start, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog appends the suffix only to names typed without one; saveAs still runs withSuffix
  // because a replaced dialog may not.
  dialog.setDefaultSuffix(suffix);
  // Cancel or an empty selection gives an empty path, which saveAs treats as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

void commitFocusedField() {
  // validate() takes text typed but not yet accepted into the field, so the next currentDesign
  // includes it; with no focus widget or another kind of widget nothing happens.
  if (auto* field = qobject_cast<NumericField*>(QApplication::focusWidget())) field->validate();
}

// The shell is the QObject parent, so the document lives as long as the shell.
DesignDocument::DesignDocument(Shell& shell) : QObject(&shell), shell_(shell) {}

DesignDocument::~DesignDocument() = default;

void DesignDocument::setHost(std::unique_ptr<DesignHost> host) {
  host_ = std::move(host);
  emit titleChanged();
}

bool DesignDocument::isModified() {
  // Without a file nothing counts as modified, so titles never get a star. A saved_ of nullopt
  // (opened with corrections) counts as modified until the next save.
  if (!host_ || filePath_.isEmpty()) return false;
  return !saved_ || *saved_ != host_->currentDesign();
}

QString DesignDocument::titleSuffix() {
  // For /home/u/house.vireloft with changes this gives " - house.vireloft*".
  if (filePath_.isEmpty()) return {};
  QString suffix = QStringLiteral(" - ") + QFileInfo(filePath_).fileName();
  if (isModified()) suffix += QLatin1Char('*');
  return suffix;
}

QString DesignDocument::withSuffix(const QString& path) const {
  // "plan" becomes "plan." plus the host's suffix; "plan.txt" and "my.plan" already have a suffix
  // and stay unchanged; an empty path stays empty.
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + QLatin1Char('.') + qs(host_->fileKind().suffix);
}

QString DesignDocument::dialogFilter() const {
  const DesignHost::FileKind kind = host_->fileKind();
  return QStringLiteral("%1 (*.%2);;All files (*)").arg(qs(kind.description), qs(kind.suffix));
}

// The current file's folder comes first, then the folder remembered by addRecent if it still is a
// folder, then the user's Documents folder.
QString DesignDocument::startFolder() const {
  if (!filePath_.isEmpty()) return QFileInfo(filePath_).absolutePath();
  const QString folder = settings()->value(FolderKey).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool DesignDocument::newDesign(QWidget* parent) {
  // The question comes first; only after consent is the current design kept for recovery and
  // replaced.
  if (!host_ || !mayReplace(parent)) return false;
  keepReplacedDesign();
  // A counter rather than a flag, so nested replacements leave busy() true until the outermost one
  // ends.
  ++busy_;
  setFile({}, std::nullopt);
  shell_.reloadModules();
  --busy_;
  emit titleChanged();
  emit designReplaced();
  return true;
}

bool DesignDocument::openDesign(QWidget* parent) {
  if (!host_) return false;
  // A replaced dialog gets no filter, only the start folder.
  const QString path = openDialog_ ? openDialog_(parent, startFolder())
                                   : askOpenPath(parent, startFolder(), dialogFilter());
  if (path.isEmpty()) return false;
  return openFile(parent, path);
}

bool DesignDocument::openFile(QWidget* parent, const QString& path) {
  if (!host_) return false;
  // The absolute path is used for reading and for the recent list, so a relative and an absolute
  // name of one file make a single entry.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const QString name = quoted(QFileInfo(path).fileName());
  const kit::FileText file = readFile(absolute);
  if (!file.problem.isEmpty()) {
    // Only a file that no longer exists leaves the recent list; one that exists but cannot be read
    // stays.
    if (!QFileInfo::exists(absolute)) removeRecent(absolute);
    refuse(parent, name, file.problem);
    return false;
  }
  // The recent list changes only once the open succeeded; a refusal or a Cancel at the question
  // leaves it alone.
  if (!openText(parent, file.text, name, absolute)) return false;
  addRecent(absolute);
  return true;
}

bool DesignDocument::openNamedFile(QWidget* parent, const QByteArray& systemName) {
  if (!host_) return false;
  const QString path = QFile::decodeName(systemName);
  // Decoding and encoding again must give back the same bytes; if they differ, the name cannot be
  // held as a QString.
  if (QFile::encodeName(path) != systemName) {
    // A name Qt cannot hold could only be written back under another name.
    refuse(parent, quoted(QFileInfo(path).fileName()),
           QStringLiteral("Its name is not valid UTF-8 text: rename the file, then open it."));
    return false;
  }
  return openFile(parent, path);
}

bool DesignDocument::openText(QWidget* parent, const std::string& text, const QString& shownName,
                              const QString& path) {
  // A text that is no design is refused before anything is asked or replaced.
  const DesignHost::Reading reading = host_->readDesign(text);
  // A refusal returns before mayReplace, so the user is never asked to save for a file that cannot
  // be opened.
  if (!reading.refusal.empty()) {
    refuse(parent, shownName, qs(reading.refusal));
    return false;
  }
  if (!mayReplace(parent)) return false;
  keepReplacedDesign();
  ++busy_;
  // Runs with busy_ raised, so the change reports the windows send while loading are not each
  // compared.
  reading.open();
  --busy_;
  // Opened with corrections, the windows hold a design the file does not: it is modified.
  std::optional<std::string> saved;
  // The reference text is the host's own writing of the opened design, not the file's text, so
  // isModified starts false even when the file is laid out differently.
  if (reading.corrections.empty()) saved = host_->currentDesign();
  // Recover passes an empty path, so the recovered design has no file and a later Save asks for
  // one.
  setFile(path, std::move(saved));
  emit titleChanged();
  emit designReplaced();
  if (!reading.corrections.empty()) {
    QStringList lines;
    for (const std::string& correction : reading.corrections) lines << qs(correction);
    // With 15 corrections the message shows 12 lines and "... and 3 more", and the details hold
    // all 15; with 12 or fewer there are no details.
    QStringList shown = lines.mid(0, CorrectionsShown);
    if (lines.size() > CorrectionsShown)
      shown << QStringLiteral("... and %1 more (see the details).")
                   .arg(lines.size() - CorrectionsShown);
    inform(parent,
           QStringLiteral("%1 was opened with these corrections, as if its values had been "
                          "typed:\n\n%2")
               .arg(shownName, shown.join(QLatin1Char('\n'))),
           lines.size() > CorrectionsShown ? lines.join(QLatin1Char('\n')) : QString());
  }
  return true;
}

void DesignDocument::refuse(QWidget* parent, const QString& shownName, const QString& reason) {
  inform(parent, QStringLiteral("%1 could not be opened.\n\n%2").arg(shownName, reason));
}

kit::FileText DesignDocument::readFile(const QString& path) const {
  // The host refuses a text longer than its limit; more than that is never read.
  return kit::readFileCarefully(path, host_->fileKind().maximumSize);
}

bool DesignDocument::save(QWidget* parent) {
  if (!host_) return false;
  if (filePath_.isEmpty()) return saveAs(parent);
  return saveTo(parent, filePath_);
}

bool DesignDocument::saveAs(QWidget* parent) {
  if (!host_) return false;
  commitFocusedField();
  const QString suffix = qs(host_->fileKind().suffix);
  // Without a file the dialog starts at the start folder with "Untitled." plus the suffix;
  // otherwise at the current file.
  const QString start = filePath_.isEmpty()
                            ? QDir(startFolder()).filePath(QStringLiteral("Untitled.") + suffix)
                            : filePath_;
  const QString path =
      saveDialog_ ? saveDialog_(parent, start) : askSavePath(parent, start, dialogFilter(), suffix);
  if (path.isEmpty()) return false;
  return saveTo(parent, withSuffix(path));
}

bool DesignDocument::saveTo(QWidget* parent, const QString& path) {
  if (!host_) return false;
  commitFocusedField();
  // One string is both written and kept as saved_, so right after a successful save isModified is
  // false.
  const std::string design = host_->currentDesign();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // On failure the file path and saved text stay as they were, so the design keeps its earlier
  // file and modified state.
  if (!writeFile(parent, absolute, design)) return false;
  setFile(absolute, design);
  addRecent(absolute);
  emit titleChanged();
  return true;
}

bool DesignDocument::writeFile(QWidget* parent, const QString& path, const std::string& text) {
  const QString reason = kit::saveFile(path, QByteArray::fromStdString(text));
  if (reason.isEmpty()) return true;
  // Checked after the failed save: an existing file still holds its old content, while a new name
  // means no file was created.
  const QString kept = QFileInfo::exists(path)
                           ? QStringLiteral("The file keeps what it held before.")
                           : QStringLiteral("Nothing was written.");
  inform(parent, QStringLiteral("%1 could not be saved: %2.\n\n%3")
                     .arg(quoted(QFileInfo(path).fileName()), reason, kept));
  return false;
}

bool DesignDocument::recover(QWidget* parent) {
  if (!host_) return false;
  const QString path = recoveryPath();
  if (!hasRecoveryCopy()) {
    inform(parent, QStringLiteral("No design has been kept for recovery yet: the design of a "
                                  "session is kept when the program ends."));
    return false;
  }
  const kit::FileText file = readFile(path);
  if (!file.problem.isEmpty()) {
    refuse(parent, QStringLiteral("The recovered design"), file.problem);
    return false;
  }
  // The recovery copy goes through the same refusal, question and corrections steps as any opened
  // file.
  return openText(parent, file.text, QStringLiteral("The recovered design"), QString());
}

bool DesignDocument::mayReplace(QWidget* parent, bool ending) {
  // With no host there is nothing to lose, so replacing and ending always proceed.
  if (!host_) return true;
  if (filePath_.isEmpty()) {
    // The program ends a design without a file as it always did: its recovery copy keeps it.
    if (ending) return true;
    commitFocusedField();
    // An untouched start design is replaced without a question.
    if (host_->currentDesign() == host_->startDesign()) return true;
    QMessageBox box(QMessageBox::NoIcon, programName(),
                    QStringLiteral("Discard the unsaved design?"),
                    QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("DiscardDesignMessage"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
  }
  // An entry still being typed belongs to the design.
  commitFocusedField();
  if (!isModified()) return true;
  QMessageBox box(QMessageBox::NoIcon, programName(),
                  QStringLiteral("Save changes to %1?").arg(QFileInfo(filePath_).fileName()),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setObjectName(QStringLiteral("SaveChangesMessage"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    // A failed save, or a Save As cancelled for a design without a file, returns false and keeps
    // the design.
    case QMessageBox::Save: return save(parent);
    case QMessageBox::Discard: return true;
    default: return false;
  }
}

void DesignDocument::keepReplacedDesign() {
  const std::string design = host_->currentDesign();
  // Without a file, only a design differing from the start is kept; with a file, only one
  // differing from the saved text. After an open with corrections saved_ is empty, so that design
  // is always kept.
  if (filePath_.isEmpty() ? design == host_->startDesign() : saved_ && *saved_ == design) return;
  writeRecoveryCopy(design);
}

void DesignDocument::keepRecoveryCopy() {
  if (!host_ || recoveryKept_) return;
  // Set before writing, so a failed write is not retried at a second call.
  recoveryKept_ = true;
  const std::string design = host_->currentDesign();
  // A start design leaves any earlier recovery copy in place.
  if (design != host_->startDesign()) writeRecoveryCopy(design);
}

bool DesignDocument::writeRecoveryCopy(const std::string& design) {
  const QString path = recoveryPath();
  // The data folder may not exist yet on a first run.
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QString failure =
      kit::saveFile(path, QByteArray::fromStdString(design), kit::FileAccess::Private);
  if (!failure.isEmpty())
    qWarning("The recovery copy %s could not be written: %s", qPrintable(path),
             qPrintable(failure));
  return failure.isEmpty();
}

QString DesignDocument::sessionsFolder() const {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(SessionsName);
}

QString DesignDocument::sessionCopyPath() const { return sessionCopy_; }

void DesignDocument::startSession(QWidget* parent) {
  // A second call while a session runs does nothing.
  if (!host_ || session_) return;
  const QDir folder(sessionsFolder());
  if (!folder.mkpath(QStringLiteral("."))) {
    qWarning("No copy of the design is kept while the program runs: %s cannot be made",
             qPrintable(folder.path()));
    return;
  }
  // The run's own lock first, so that a run starting at the same time sees this one running.
  const QString name = QStringLiteral("%1-%2")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QDateTime::currentMSecsSinceEpoch());
  auto lock = std::make_unique<QLockFile>(folder.filePath(name + LockSuffix));
  lock->setStaleLockTime(0);  // stale only when its program no longer runs
  // A timeout of 0 tries once and never waits.
  if (!lock->tryLock(0)) {
    qWarning("No copy of the design is kept while the program runs: %s cannot be locked",
             qPrintable(lock->fileName()));
    return;
  }
  session_ = std::move(lock);
  sessionCopy_ = folder.filePath(name + QLatin1Char('.') + qs(host_->fileKind().suffix));
  // Empty, so writeSessionCopy writes nothing until the design first leaves its start.
  sessionWritten_.clear();
  sessionTimer_.setSingleShot(true);
  sessionTimer_.setInterval(SessionCopyDelay);
  connect(&sessionTimer_, &QTimer::timeout, this, &DesignDocument::writeSessionCopy,
          Qt::UniqueConnection);
  // Runs after the own name is set, so the run's own copy is recognised and skipped.
  offerLeftCopy(parent);
}

void DesignDocument::offerLeftCopy(QWidget* parent) {
  const QDir folder(sessionsFolder());
  const QString ownName = QFileInfo(sessionCopy_).completeBaseName();
  // The newest copy whose run has ended: its lock is gone, or no running program holds it.
  QString left;
  std::unique_ptr<QLockFile> leftLock;
  const QStringList copies = {QStringLiteral("*.") + qs(host_->fileKind().suffix)};
  // QDir::Time sorts the newest first, so the first copy whose lock can be taken is the newest one
  // left.
  for (const QFileInfo& copy : folder.entryInfoList(copies, QDir::Files, QDir::Time)) {
    if (copy.completeBaseName() == ownName) continue;
    auto lock = std::make_unique<QLockFile>(folder.filePath(copy.completeBaseName() + LockSuffix));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) continue;  // that run goes on
    left = copy.absoluteFilePath();
    // The lock stays held until the copy has been renamed, so a run starting at the same time
    // cannot claim the same copy, and the cleanup below skips it.
    leftLock = std::move(lock);
    break;
  }
  // The locks of ended runs that left no copy go.
  for (const QFileInfo& lockFile :
       folder.entryInfoList({QStringLiteral("*") + LockSuffix}, QDir::Files)) {
    // "4242-x.lock" gives the base name "4242-x".
    const QString base = lockFile.fileName().chopped(LockSuffix.size());
    if (base == ownName || (leftLock && lockFile.filePath() == leftLock->fileName())) continue;
    if (QFileInfo::exists(folder.filePath(base + QLatin1Char('.') + qs(host_->fileKind().suffix))))
      continue;  // a copy still to offer, at a later start
    QLockFile lock(lockFile.filePath());
    lock.setStaleLockTime(0);
    // The lock can only be taken when no running process holds it; unlocking then removes the lock
    // file.
    if (lock.tryLock(0)) lock.unlock();
  }
  if (left.isEmpty()) return;

  // Read before the rename, after which the copy's own path no longer exists.
  const kit::FileText copy = readFile(left);
  // Either way it is the design the last session ended with, for "Recover Last Design".
  if (::rename(QFile::encodeName(left).constData(),
               QFile::encodeName(recoveryPath()).constData()) != 0)
    qWarning("%s could not become the recovery copy", qPrintable(left));
  // Unlocking removes the claimed copy's lock file, now that the copy is gone.
  leftLock->unlock();
  // An unreadable copy, or one equal to what the windows already hold, is not offered.
  if (!copy.problem.isEmpty() || copy.text == host_->currentDesign()) return;

  QMessageBox box(QMessageBox::NoIcon, programName(),
                  QStringLiteral("The last session ended without saving. Restore its design?"),
                  QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("RestoreDesignMessage"));
  QPushButton* restore = box.addButton(QStringLiteral("Restore"), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Discard);
  box.setDefaultButton(restore);
  box.setEscapeButton(box.button(QMessageBox::Discard));
  box.exec();
  // Discard or closing the box leaves the windows as they are; Restore still passes through
  // openText's question about unsaved work.
  if (box.clickedButton() == restore)
    openText(parent, copy.text, QStringLiteral("The recovered design"), QString());
}

void DesignDocument::noteChange() {
  // An active timer is not restarted, so during a burst of changes the copy is written about a
  // second after the first one rather than waiting for the changes to stop.
  if (session_ && !sessionTimer_.isActive()) sessionTimer_.start();
}

void DesignDocument::flushSession() {
  // Writes only when a change is still waiting for the timer.
  if (session_ && sessionTimer_.isActive()) {
    sessionTimer_.stop();
    writeSessionCopy();
  }
}

void DesignDocument::writeSessionCopy() {
  if (!session_ || !host_) return;
  const std::string design = host_->currentDesign();
  if (design == sessionWritten_) return;
  // Nothing worth a copy until the design first leaves its start.
  if (sessionWritten_.empty() && design == host_->startDesign()) return;
  const QString failure =
      kit::saveFile(sessionCopy_, QByteArray::fromStdString(design), kit::FileAccess::Private);
  if (failure.isEmpty()) {
    // Only a successful write is remembered, so a failed one is tried again at the next change.
    sessionWritten_ = design;
  } else {
    qWarning("The copy %s of the design could not be written: %s", qPrintable(sessionCopy_),
             qPrintable(failure));
  }
}

void DesignDocument::endSession() {
  if (!session_) return;
  sessionTimer_.stop();
  // The copy goes before the lock is released, so no starting run can find it unlocked and offer
  // it.
  QFile::remove(sessionCopy_);
  session_->unlock();
  session_.reset();
  sessionCopy_.clear();
  sessionWritten_.clear();
}

QString DesignDocument::recoveryPath() const {
  // Without a host the suffix is empty; hasRecoveryCopy is false then anyway.
  const QString suffix = host_ ? qs(host_->fileKind().suffix) : QString();
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(RecoveryName + QLatin1Char('.') + suffix);
}

bool DesignDocument::hasRecoveryCopy() const { return host_ && QFileInfo(recoveryPath()).isFile(); }

void DesignDocument::setFile(const QString& path, std::optional<std::string> saved) {
  // Emits nothing; each caller emits titleChanged itself when the title is due.
  filePath_ = path;
  saved_ = std::move(saved);
}

QStringList DesignDocument::recentDesigns() const {
  QStringList recent = settings()->value(RecentKey).toStringList();
  // The stored list is cleaned on every read: empty entries and duplicates go, and it is cut to
  // RecentCount.
  recent.removeAll(QString());
  recent.removeDuplicates();
  while (recent.size() > RecentCount) recent.removeLast();
  return recent;
}

void DesignDocument::addRecent(const QString& path) {
  QStringList recent = recentDesigns();
  // Moves the path to the front: [a,b,c,d,e] plus c gives [c,a,b,d,e]; plus f gives [f,a,b,c,d].
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > RecentCount) recent.removeLast();
  auto store = settings();
  store->setValue(RecentKey, recent);
  store->setValue(FolderKey, QFileInfo(path).absolutePath());
  // The store is destroyed so its values are written out before listeners of recentChanged read
  // them back.
  store.reset();
  emit recentChanged();
}

void DesignDocument::removeRecent(const QString& path) {
  QStringList recent = recentDesigns();
  // A path not in the list causes no write and no signal.
  if (recent.removeAll(path) == 0) return;
  settings()->setValue(RecentKey, recent);
  emit recentChanged();
}

}  // namespace vireloft::shell
