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
//   accepts is opened as read, and one opened with corrections lists them in one message.
// - Save writes atomically (QSaveFile): a failed save leaves the file as it was and says why. A
//   name without a suffix gets the design suffix.
// - New brings every loaded tool back to its start, as when the program starts (Shell::
//   reloadModules).
// - While the design has a file, the module windows' titles carry " - " and its name after the
//   tool's title, and "*" while the windows hold changes not saved to it; without a file they are
//   exactly the tools' own titles. Whether there are changes is found by comparing the windows'
//   design with the one last saved or opened, whenever a tool reports a change.
// - Before EXIT, the close box, New, Open or Recover replace a design with changes not saved to
//   its file, the user is asked "Save changes to house.vireloft?" (Save / Discard / Cancel).
//   Without a file nothing is asked, as before design files existed.
// - When the program ends, and before New, Open or Recover replace work not saved to a file, the
//   design is kept as a recovery copy in the user's data folder; "Recover Last Design" opens it.
//   A design at its start values replaces no copy.
// - The last five designs opened or saved are listed under "Recent Designs" (QSettings).

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  bool save(QWidget* parent);  // to the design's file; asks for one when it has none
  bool saveAs(QWidget* parent);
  bool saveTo(QWidget* parent, const QString& path);
  bool recover(QWidget* parent);

  QStringList recentDesigns() const;  // absolute paths, the latest first
  QString recoveryPath() const;
  bool hasRecoveryCopy() const;

  // Before the program ends: asks to save changes not saved to the design's file. False when the
  // user chose to keep the program running (Cancel, or a save that failed).
  bool mayEnd(QWidget* parent) { return mayReplace(parent); }
  // When the program ends: the design becomes the recovery copy (once; not the start design).
  void keepRecoveryCopy();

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
  struct FileText {
    std::string text;
    QString problem;  // why it could not be read; empty when read
  };
  FileText readFile(const QString& path) const;
  bool writeFile(QWidget* parent, const QString& path, const std::string& text);
  // Asks to save changes not saved to the design's file; false: keep the design.
  bool mayReplace(QWidget* parent);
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
};

// Commits the entry of the field that has the keyboard focus, if it is a NumericField, as leaving
// it would.
void commitFocusedField();

}  // namespace vireloft::shell
