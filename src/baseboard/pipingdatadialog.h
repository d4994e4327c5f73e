#pragma once
// The zone piping dialog: the method of the displayed zone's head loss (detail or IBR
// approximate), its tube, its tube length and, for the detail method, its ten kinds of fittings.
//
// The dialog edits a copy of the zone and hands it back on Accept, with every count rounded to a
// whole number (halves to the even neighbour); Cancel, Escape and the close box drop the edits.
// The fitting fields are kept while the IBR method hides them. The first time in a run that the
// tube list gets the focus, a note about matching the baseboard and pipe sizes comes up.

#include <array>

#include "baseboard/baseboardfields.h"
#include "baseboard/seriesloop.h"
#include "shell/kit/tooldialog.h"

class QBoxLayout;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace vireloft::shell {
class NumericField;
class SelectionList;
}  // namespace vireloft::shell

namespace vireloft::baseboard {

// The note's text, after its run of blanks.
extern const char* const PipeSizeNoteText;

class PipingDataDialog : public shell::ToolDialog {
  Q_OBJECT

 public:
  explicit PipingDataDialog(QWidget* mainWindow);

  // Shows the piping of zone `zoneNumber` in the middle of the main window's screen.
  void open(int zoneNumber, const BaseboardZone& zone);

  // Shows the fitting fields and their captions for the detail method, hides them otherwise.
  void ShowPipingFields();

  bool pipeSizeNoteShown() const { return pipeSizeNoteShown_; }

 signals:
  // Accept: the zone with the dialog's piping.
  void accepted(const vireloft::baseboard::BaseboardZone& zone);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void addMethods(QBoxLayout* rows);
  void addPipingFields(QBoxLayout* rows);
  void addPipeSizeNote(QBoxLayout* rows);
  void accept();
  void showPipeSizeNote();

  BaseboardZone zone_;
  QRadioButton* detail_ = nullptr;                               // Pipingdetailoption
  QRadioButton* ibr_ = nullptr;                                  // IBRoption
  shell::SelectionList* tube_ = nullptr;                         // pipingsize
  std::array<shell::NumericField*, PipingFieldCount> fields_{};  // Pipingtxt(i)
  std::array<QLabel*, PipingFieldCount + 1> captions_{};         // Label2(0) tube, Label2(i + 1)
  QGroupBox* note_ = nullptr;                                    // Pipesizechange
  bool pipeSizeNoteShown_ = false;
};

}  // namespace vireloft::baseboard
