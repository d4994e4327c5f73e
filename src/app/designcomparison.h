#pragma once
// "Compare With…" (CompareDesign) in the FILE menu: another design file beside the design in the
// windows.
//
// DesignComparer (a child of the shell, made by SetUpDesignFiles) asks for a design file, reads
// it and shows it in the DesignComparison window, which lists tool by tool every input and result
// that differs: the item, this design (the windows'), the other design (the file's) and the
// difference (comparisontable.h), both designs as their result lists (report/resultlist.h).
// "Results only" hides the inputs. While the window is shown it follows the windows: each change
// a tool reports compares again, from the states the windows hold (ProgramDesign::shownStates),
// whereas the file's lists are made once, when it is read (SolveDesign). "Copy Table" puts the
// comparison on the clipboard as tab-separated text and as an HTML table, as "Copy Results" does.
//
// A file that is no design is refused with a message that names it and the reason, and the
// window keeps what it showed; a design read with corrections is compared as corrected, and the
// window says so.

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/comparisontable.h"
#include "app/programdesign.h"

class QCheckBox;
class QLabel;
class QTreeWidget;

namespace vireloft::shell {
class ModuleWindow;
class Shell;
}  // namespace vireloft::shell

namespace vireloft::app {

class DesignComparison : public QWidget {
  Q_OBJECT

 public:
  explicit DesignComparison(QWidget* parent = nullptr);

  // The other design: its name (the file's), its lists, and how many corrections reading it made.
  void setOther(const QString& name, std::vector<report::ToolResults> lists, int corrections);
  // This design's lists; the comparison is made again.
  void setThis(std::vector<report::ToolResults> lists);

  // Every row that differs, inputs and results, whatever the filter shows.
  const std::vector<ComparisonRow>& rows() const { return rows_; }
  bool resultsOnly() const;
  // What the list shows, as a table for the clipboard.
  report::Section section() const;
  // "Copy Table".
  void copy() const;

 private:
  void showRows();

  QLabel* compared_ = nullptr;        // ComparedFile
  QCheckBox* resultsOnly_ = nullptr;  // ResultsOnly
  QTreeWidget* list_ = nullptr;       // ComparisonList
  QLabel* same_ = nullptr;            // NoDifferences
  QString otherName_;
  std::vector<report::ToolResults> other_;
  std::vector<report::ToolResults> this_;
  std::vector<ComparisonRow> rows_;
};

class DesignComparer : public QObject {
  Q_OBJECT

 public:
  explicit DesignComparer(shell::Shell& shell);
  ~DesignComparer() override;

  // The comparer of `shell`; null when it has none.
  static DesignComparer* of(const shell::Shell& shell);

  // The file dialog: given the window and a folder to start from, it returns the path chosen,
  // empty when cancelled. Tests replace it.
  using FileDialog = std::function<QString(QWidget* parent, const QString& start)>;
  void setOpenDialog(FileDialog dialog) { openDialog_ = std::move(dialog); }

  // "Compare With…": asks for the file, then compareFile.
  bool compareWith(QWidget* parent);
  // Reads the design file `path` and shows it beside the windows' design; false when refused.
  bool compareFile(QWidget* parent, const QString& path);

  // The comparison window; null until a design has been compared.
  DesignComparison* window() const { return window_; }

 private:
  void watch(shell::ModuleId id);
  // Compares again, once the event that changed the windows is done, while the window is shown.
  void schedule();
  void refresh();

  shell::Shell& shell_;
  ProgramDesign program_;
  FileDialog openDialog_;
  DesignComparison* window_ = nullptr;  // a window of its own, deleted with the comparer
  bool pending_ = false;
};

// Adds "Compare With…" to the end of `window`'s FILE menu.
void installCompareCommand(shell::ModuleWindow& window, DesignComparer& comparer);

}  // namespace vireloft::app
