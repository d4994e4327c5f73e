/*
 * Checks the dialog that asks for the report's prepared-by and project texts. It opens with the
 * texts it is given, and header() hands back each one trimmed. The second test goes through
 * DefaultReportServices().askHeader, which runs the dialog modally. ExpectModal's callback drives
 * that modal window, returning false for any window that is not this dialog; askHeader yields a
 * header on OK and nothing on cancel.
 */
#include "app/reportheaderdialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/reportactions.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::app::ReportHeader;
using vireloft::app::ReportHeaderDialog;

class ReportHeaderDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void startsFromTheTextsGivenLastAndHandsBackTrimmedOnes() {
    ReportHeaderDialog dialog({QStringLiteral("J. Smith"), QStringLiteral("Smith residence")});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Report"));
    auto* preparedBy = find<QLineEdit>(&dialog, QStringLiteral("PreparedBy"));
    auto* project = find<QLineEdit>(&dialog, QStringLiteral("Project"));
    QCOMPARE(preparedBy->text(), QStringLiteral("J. Smith"));
    QCOMPARE(project->text(), QStringLiteral("Smith residence"));
    preparedBy->setText(QStringLiteral("  A. Student "));
    project->clear();
    // Blanks at both ends are dropped, and a cleared field comes back as an empty QString.
    QCOMPARE(dialog.header(), (ReportHeader{QStringLiteral("A. Student"), QString()}));
  }

  // The program's own question is a modal dialog: OK hands the texts back, Cancel gives up.
  void theProgramAsksWithTheDialog() {
    const auto ask = vireloft::app::DefaultReportServices().askHeader;
    {
      ExpectModal answer([](QWidget* modal) {
        auto* dialog = qobject_cast<ReportHeaderDialog*>(modal);
        if (!dialog) return false;
        find<QLineEdit>(dialog, QStringLiteral("Project"))->setText(QStringLiteral("Loft"));
        find<QDialogButtonBox>(dialog, QStringLiteral("ReportHeaderButtons"))
            ->button(QDialogButtonBox::Ok)
            ->click();
        return true;
      });
      // Only the project is edited, so prepared-by comes back as it was given.
      const auto header = ask(nullptr, {QStringLiteral("Me"), QStringLiteral("House")});
      QVERIFY(header.has_value());
      QCOMPARE(*header, (ReportHeader{QStringLiteral("Me"), QStringLiteral("Loft")}));
    }
    {
      ExpectModal answer([](QWidget* modal) {
        auto* dialog = qobject_cast<ReportHeaderDialog*>(modal);
        if (!dialog) return false;
        dialog->reject();
        return true;
      });
      // Rejecting the dialog gives no header at all, not an empty one.
      QVERIFY(!ask(nullptr, {}).has_value());
    }
  }
};

VIRELOFT_UI_TEST(ReportHeaderDialogTest)
#include "reportheaderdialog_test.moc"
