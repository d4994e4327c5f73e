#pragma once
// "Report": asks for the free texts of a report's title block, who prepared the report and for
// which project, starting from the texts given last. OK hands them back; Cancel, Escape and the
// close box give up the report.

#include <QDialog>
#include <QString>

class QLineEdit;

namespace vireloft::app {

struct ReportHeader {
  QString preparedBy;
  QString project;

  bool operator==(const ReportHeader&) const = default;
};

class ReportHeaderDialog : public QDialog {
  Q_OBJECT

 public:
  ReportHeaderDialog(const ReportHeader& remembered, QWidget* parent = nullptr);

  ReportHeader header() const;

 private:
  QLineEdit* preparedBy_ = nullptr;  // PreparedBy
  QLineEdit* project_ = nullptr;     // Project
};

}  // namespace vireloft::app
