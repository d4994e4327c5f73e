/*
 * Checks the shell's information windows. The launcher's buttons open either a website window or a
 * pair of edition windows, and each of these takes the launcher's place. Their return buttons
 * bring back a launcher and drop the info window from the shell. init starts a fresh shell from
 * the fixture and cleanup tears it down, so windows from one test do not carry into the next.
 */
#include "shell/infowindows.h"

#include <QLabel>
#include <QPushButton>

#include "shell/launcher.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::shell::InfoId;
using vireloft::shell::ModuleId;
using vireloft::shell::Shell;

class InfoWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The fixture owns the shell; shell_ is a borrowed pointer that stays valid only until cleanup
    // calls tearDown.
    shell_ = &fixture_.makeShell();
    shell_->start();
  }
  void cleanup() { fixture_.tearDown(); }

  void theWebsiteInfoLeadsBackToAFreshLauncher() {
    // Held as a QPointer, which Qt nulls instead of leaving dangling if the click below deletes
    // the launcher.
    QPointer<QWidget> launcher = shell_->launcher();
    find<QAbstractButton>(launcher, "Command1")->click();
    QWidget* site = topLevel(QStringLiteral("SiteInfoFORM"));
    QVERIFY(site);
    QCOMPARE(site->windowTitle(), QStringLiteral("Vireloft Website Info "));
    // The launcher is gone from the shell while the website window is up, so the launcher checked
    // after returning is a newly made one.
    QVERIFY(!shell_->launcher());
    // Opening an info window must not load any module.
    QVERIFY(!shell_->module(ModuleId::RoomLoad));  // no module loading
    QCOMPARE(find<QLabel>(site, "Label3")->text(), QStringLiteral("Click here to visit website>>"));
    auto* back = find<QAbstractButton>(site, "Command1");
    QCOMPARE(back->text(), QStringLiteral("Return to Lernova Version "));
    back->click();
    QVERIFY(shell_->launcher());
    QVERIFY(shell_->launcher()->isVisible());
    // Returning removes both the top-level window and the shell's record of it.
    QVERIFY(!topLevel(QStringLiteral("SiteInfoFORM")));
    QVERIFY(!shell_->info(InfoId::SiteInfo));
  }

  void theEditionWindowsLeadToEachOtherAndBack() {
    find<QAbstractButton>(shell_->launcher(), "Command3")->click();
    QWidget* first = topLevel(QStringLiteral("EditionInfoFORM1"));
    QVERIFY(first);
    QVERIFY(!shell_->launcher());
    find<QAbstractButton>(first, "Command3")->click();
    QWidget* second = topLevel(QStringLiteral("EditionInfoFORM2"));
    QVERIFY(second);
    // Going forward only hides the first edition window, which lets the later comparison find that
    // same widget again.
    QVERIFY(!first->isVisible());
    auto* previous = find<QAbstractButton>(second, "Command3");
    QCOMPARE(previous->text(), QStringLiteral("Return to Previous Screen"));
    previous->click();
    // Comparing pointers proves the first window was shown again, not rebuilt.
    QCOMPARE(topLevel(QStringLiteral("EditionInfoFORM1")), first);
    // Going back from the second window also drops the second window from the shell.
    QVERIFY(!shell_->info(InfoId::EditionInfo2));
    find<QAbstractButton>(first, "Command1")->click();
    QVERIFY(shell_->launcher()->isVisible());
    QVERIFY(!shell_->info(InfoId::EditionInfo1));
  }

  void theAddressLabelOpensTheWebsite() {
    // The recorder is made before the click, so recorder.opened counts the URLs the label click
    // asks to open; exactly one is expected.
    UrlRecorder recorder;
    find<QAbstractButton>(shell_->launcher(), "Command3")->click();
    QWidget* first = topLevel(QStringLiteral("EditionInfoFORM1"));
    auto* address = find<QLabel>(first, "Label1");
    // A mouse click on a label, not a button, is what opens the address.
    QTest::mouseClick(address, Qt::LeftButton);
    QCOMPARE(recorder.opened.size(), 1);
    QCOMPARE(address->text(), QStringLiteral("www.lernova.example"));
  }

 private:
  ShellFixture fixture_;
  Shell* shell_ = nullptr;
};

VIRELOFT_UI_TEST(InfoWindowsTest)
#include "infowindows_test.moc"
