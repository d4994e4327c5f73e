#pragma once
// Design files as the windows meet them: the FILE menu's commands, the file the design was opened
// from or saved to, whether the windows hold changes not yet saved, the recent designs and the
// recovery copy.
//
// The shell knows a design only as the text of a design file. The program's composition (src/app)
// implements DesignHost with the real windows: it collects the design the windows hold as a file's
// text and opens a file's text in them. Everything else is here, the same for every tool:
// - Open reads the file (never more than the host's size limit and one byte) and hands its text
//   to the host, which reads it once: a file the host refuses leaves the windows untouched, and
//   one message names the file and the reason, before anything is asked; a design the host
//   accepts is opened as read, and one opened with corrections lists them in one message. A
//   folder, a named pipe or a device is refused before anything is read from it, and opening
//   never waits for one.
// - Save writes the whole file beside the old one and puts it in its place only once every byte
//   is on the disk (kit::saveFile): a failed save leaves the file as it was and says why ("No
//   space left on device"). A name without a suffix gets the design suffix.
// - New brings every loaded tool back to its start, as when the program starts (Shell::
//   reloadModules).
// - While the design has a file, the module windows' titles carry " - " and its name after the
//   tool's title, and "*" while the windows hold changes not saved to it; without a file they are
//   exactly the tools' own titles. Whether there are changes is found by comparing the windows'
//   design with the one last saved or opened, whenever a tool reports a change.
// - Before EXIT, the close box, New, Open or Recover replace a design with changes not saved to
//   its file, the user is asked "Save changes to house.vireloft?" (Save / Discard / Cancel).
//   Before New, Open or Recover replace a design without a file that differs from the start, the
//   user is asked "Discard the unsaved design?" (Discard / Cancel). EXIT and the close box end a
//   design without a file without a question, as before design files existed: the recovery copy
//   keeps it.
// - When the program ends, and before New, Open or Recover replace work not saved to a file, the
//   design is kept as a recovery copy in the user's data folder; "Recover Last Design" opens it.
//   A design at its start values replaces no copy. Recovery copies are the user's only (0600).
// - While a run of the program goes on (startSession), its design is also kept in a copy of the
//   run's own, written about a second after a tool reports a change (never while a value is being
//   typed) and removed when the run ends normally. A run that did not end normally (killed,
//   crashed, its display lost) leaves that copy behind: the next run to start offers it ("The
//   last session ended without saving. Restore its design?", Restore / Discard) when it differs
//   from the design that run opens, and either way makes it the recovery copy. Each run holds a
//   lock on its copy, so that runs at the same time never take each other's copies.
// - The last five designs opened or saved are listed under "Recent Designs" (QSettings).

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/kit/filereading.h"

class QLockFile;
class QWidget;

namespace vireloft::shell {

class Shell;

// What the program's composition does with the design the windows hold.
class DesignHost {
 public:
  // A design file's text as the host read it: refused, or a design ready to open.
  struct Reading {
    std::string refusal;                   // why the text is not a design; empty when it is one
    std::vector<std::string> corrections;  // what opening it changes, one line each
    // Opens it in the windows, loading them when needed; called while the host lives.
    std::function<void()> open;
  };
  struct FileKind {
    std::string suffix;       // without the point: "vireloft"
    std::string description;  // for the file dialogs: "Vireloft designs"
    std::size_t maximumSize;  // bytes; a longer file is refused unread
  };

  virtual ~DesignHost() = default;

  // The design the windows hold now, as a design file's text.
  virtual std::string currentDesign() = 0;
  // The design of a fresh start, as a design file's text.
  virtual std::string startDesign() = 0;
  // Reads a design file's text; no window changes before the reading's `open` is called.
  virtual Reading readDesign(std::string_view text) = 0;
  virtual FileKind fileKind() const = 0;
};

class DesignDocument : public QObject {
  Q_OBJECT

 public:
  explicit DesignDocument(Shell& shell);
  ~DesignDocument() override;

  // Without a host the FILE menu's commands do nothing.
  void setHost(std::unique_ptr<DesignHost> host);
  bool available() const { return host_ != nullptr; }

  // The file dialogs: each is given the window and a path to start from, and returns the path
  // chosen, empty when cancelled. Tests replace them.
  using FileDialog = std::function<QString(QWidget* parent, const QString& start)>;
  void setOpenDialog(FileDialog dialog) { openDialog_ = std::move(dialog); }
  void setSaveDialog(FileDialog dialog) { saveDialog_ = std::move(dialog); }

  // The design's file, absolute; empty while the design has none.
  const QString& filePath() const { return filePath_; }
  // Whether the design has a file and the windows hold changes not saved to it.
  bool isModified();
  // What follows a module window's own title: " - house.vireloft", "*" while modified; empty
  // while the design has no file.
  QString titleSuffix();

  // The FILE menu's commands. `parent` is the window they came from, over which messages and
  // dialogs appear. Each returns whether it did what it was asked.
  bool newDesign(QWidget* parent);
  bool openDesign(QWidget* parent);  // asks for the file
  bool openFile(QWidget* parent, const QString& path);
  // Opens the file named as the system names it (the command line's bytes); a name that is not
  // UTF-8 text is refused with that reason.
  bool openNamedFile(QWidget* parent, const QByteArray& systemName);
  bool save(QWidget* parent);  // to the design's file; asks for one when it has none
  bool saveAs(QWidget* parent);
  bool saveTo(QWidget* parent, const QString& path);
  bool recover(QWidget* parent);

  QStringList recentDesigns() const;  // absolute paths, the latest first
  QString recoveryPath() const;
  bool hasRecoveryCopy() const;

  // Before the program ends: asks to save changes not saved to the design's file. False when the
  // user chose to keep the program running (Cancel, or a save that failed).
  bool mayEnd(QWidget* parent) { return mayReplace(parent, true); }
  // When the program ends: the design becomes the recovery copy (once; not the start design).
  void keepRecoveryCopy();

  // The run's session (see above). startSession offers, over `parent`, the design a run that did
  // not end normally left, then keeps the run's own copy from now on.
  void startSession(QWidget* parent);
  bool sessionRunning() const { return session_ != nullptr; }
  // The run's own copy of the design: empty without a session.
  QString sessionCopyPath() const;
  // A tool reported a change: the run's copy follows shortly.
  void noteChange();
  // Writes now what the run's copy still lacks (the program is about to end abnormally).
  void flushSession();
  // The run ends normally: its copy and its lock go.
  void endSession();

  // While the document is opening or replacing a design, the windows' reports of changes are
  // not worth a comparison each.
  bool busy() const { return busy_ > 0; }

 signals:
  // The file or its modified state may have changed: the titles are due.
  void titleChanged();
  // The list of recent designs changed.
  void recentChanged();
  // New, Open or Recover put another design in the windows (an opened file with its
  // corrections); emitted before any message about it.
  void designReplaced();

 private:
  kit::FileText readFile(const QString& path) const;
  bool writeFile(QWidget* parent, const QString& path, const std::string& text);
  // Asks to save changes not saved to the design's file, or (unless the program is ending) to
  // discard a changed design that has no file; false: keep the design.
  bool mayReplace(QWidget* parent, bool ending = false);
  void writeSessionCopy();
  QString sessionsFolder() const;
  // Offers the newest copy a run that did not end normally left; it becomes the recovery copy.
  void offerLeftCopy(QWidget* parent);
  // The design about to be replaced becomes the recovery copy when it holds work saved nowhere.
  void keepReplacedDesign();
  bool writeRecoveryCopy(const std::string& design);
  // Opens a design's text: refused or opened, with the one message either needs.
  // `shownName` names the design in messages ("\"house.vireloft\""); `path` becomes the design's
  // file, empty: the design opened has none.
  bool openText(QWidget* parent, const std::string& text, const QString& shownName,
                const QString& path);
  void refuse(QWidget* parent, const QString& shownName, const QString& reason);
  void setFile(const QString& path, std::optional<std::string> saved);
  void addRecent(const QString& path);
  void removeRecent(const QString& path);
  QString startFolder() const;
  QString withSuffix(const QString& path) const;
  QString dialogFilter() const;

  Shell& shell_;
  std::unique_ptr<DesignHost> host_;
  FileDialog openDialog_;
  FileDialog saveDialog_;
  QString filePath_;
  // The design as last saved to or opened from the file; empty when it differs from the file
  // (opened with corrections).
  std::optional<std::string> saved_;
  bool recoveryKept_ = false;
  int busy_ = 0;
  std::unique_ptr<QLockFile> session_;  // held while the run goes on
  QString sessionCopy_;                 // the run's own copy
  std::string sessionWritten_;          // the design last written to it
  QTimer sessionTimer_;                 // the change not yet in the copy
};

// Commits the entry of the field that has the keyboard focus, if it is a NumericField, as leaving
// it would.
void commitFocusedField();

}  // namespace vireloft::shell
