/*
 * Shows a small form with two single-line texts, Prepared by and Project, filled from the
 * remembered header. OK and Cancel are wired to QDialog's accept and reject, and header() hands
 * back both texts trimmed.
 */
#include "app/reportheaderdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vireloft::app {

namespace {

constexpr int MaximumTextLength = 120;  // characters of each text
constexpr int FieldWidth = 320;         // px

// Each field takes at most 120 characters and is at least 320 px wide. The object name lets the
// field be found by name.
QLineEdit* textField(const QString& name, const QString& text, QWidget* parent) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(name);
  field->setMaxLength(MaximumTextLength);
  field->setMinimumWidth(FieldWidth);
  return field;
}

}  // namespace

ReportHeaderDialog::ReportHeaderDialog(const ReportHeader& remembered, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ReportHeaderDialog"));
  setWindowTitle(QStringLiteral("Report"));
  auto* column = new QVBoxLayout(this);
  auto* note = new QLabel(
      QStringLiteral("These texts head the report. Leave a text empty to leave it out."), this);
  note->setWordWrap(true);
  column->addWidget(note);
  auto* form = new QFormLayout;
  preparedBy_ = textField(QStringLiteral("PreparedBy"), remembered.preparedBy, this);
  project_ = textField(QStringLiteral("Project"), remembered.project, this);
  form->addRow(QStringLiteral("Prepared &by:"), preparedBy_);
  form->addRow(QStringLiteral("&Project:"), project_);
  column->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("ReportHeaderButtons"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  // Focus starts in Prepared by, so typing goes there first.
  preparedBy_->setFocus(Qt::OtherFocusReason);
}

// Trimmed, so a text of only spaces comes back empty, and the title block then leaves it out.
ReportHeader ReportHeaderDialog::header() const {
  return {preparedBy_->text().trimmed(), project_->text().trimmed()};
}

}  // namespace vireloft::app
