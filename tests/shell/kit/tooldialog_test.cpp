/*
 * Tests how a tool dialog makes its module window wait. A note dialog, built the way the tools
 * build theirs, is opened while the window waits for it and is then left by Accept, Cancel, the
 * close box or Escape. Each test checks that the window is disabled meanwhile, is enabled and
 * active again afterwards, and which signals fired. Before each test, init builds a shell from the
 * fixture with the Fluids module window, the dialog and a separate tool window. openWaiting must
 * run before leave, because it registers the wait, shows the dialog and activates it.
 */
#include "shell/kit/tooldialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "shell/kit/numericfield.h"
#include "shell/modulewindow.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::shell::ModuleId;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
using vireloft::shell::ToolDialog;
using namespace vireloft::testing;

namespace {

// A tool dialog as the tools build theirs: a field, Accept and Cancel.
class NoteDialog : public ToolDialog {
  Q_OBJECT

 public:
  explicit NoteDialog(QWidget* owner) : ToolDialog(owner) {
    setObjectName(QStringLiteral("NoteDialog"));
    field_ = new NumericField(QStringLiteral("Note"), QStringLiteral("1"),
                              vireloft::fields::CharClass::Decimal, 5, this);
    auto* acceptButton = new QPushButton(QStringLiteral("Accept"), this);
    acceptButton->setObjectName(QStringLiteral("AcceptButton"));
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(field_);
    rows->addWidget(acceptButton);
    rows->addWidget(cancelButton);
    // acceptWith runs the lambda that emits accepted with the field's text. The test below checks
    // that at that moment the window is already enabled and the dialog is still visible.
    connect(acceptButton, &QPushButton::clicked, this,
            [this] { acceptWith([this] { emit accepted(field_->text()); }); });
    connect(cancelButton, &QPushButton::clicked, this, &ToolDialog::cancel);
  }

  // openWaiting calls this only after waitFor. aDialogClosedNoLongerEnablesTheWindow calls it with
  // no wait registered.
  void open() { showActive(); }

 signals:
  void accepted(const QString& note);

 private:
  NumericField* field_ = nullptr;
};

// The four ways a test leaves the dialog. Only Accept is expected to emit accepted; each of the
// other three emits cancelled once.
enum class Way { Accept, Cancel, CloseBox, Escape };

}  // namespace

// Lets Way be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Way)

class ToolDialogTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;
  ModuleWindow* window_ = nullptr;
  NoteDialog* dialog_ = nullptr;
  QWidget* toolWindow_ = nullptr;  // a tool window of the module window, open beside it

  void openWaiting() {
    window_->waitFor(dialog_);
    dialog_->open();
    QVERIFY(dialog_->isVisible());
    activate(dialog_);
  }

  void leave(Way way) {
    switch (way) {
      case Way::Accept:
        QTest::mouseClick(find<QPushButton>(dialog_, "AcceptButton"), Qt::LeftButton);
        break;
      case Way::Cancel:
        QTest::mouseClick(find<QPushButton>(dialog_, "CancelButton"), Qt::LeftButton);
        break;
      // close returns false if the close is refused, which fails the test here.
      case Way::CloseBox: QVERIFY(dialog_->close()); break;
      case Way::Escape: {  // from the field that has the focus
        NumericField* field = find<NumericField>(dialog_, "Note");
        // The focus is set first so that the key press reaches the field itself.
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_Escape);
        break;
      }
    }
  }

 private slots:
  void init() {
    fixture_.makeShell().showModule(ModuleId::Fluids);
    window_ = fixture_.shell()->module(ModuleId::Fluids);
    QVERIFY(window_);
    dialog_ = new NoteDialog(window_);
    // Qt::Window makes this a top-level window of its own while it is still a child of the module
    // window. The first test checks that it stays enabled while the module window is disabled.
    toolWindow_ = new QWidget(window_, Qt::Window);
    toolWindow_->setObjectName(QStringLiteral("ToolWindow"));
    auto* toolButton = new QPushButton(QStringLiteral("Close"), toolWindow_);
    toolButton->setObjectName(QStringLiteral("ToolButton"));
    toolWindow_->show();
    // The module window starts out active, so the tests can check that activation comes back to it
    // after the dialog closes.
    activate(window_);
  }
  void cleanup() {
    // The pointers are only cleared. The dialog and tool window are children of the module window
    // and are not deleted here.
    dialog_ = nullptr;
    toolWindow_ = nullptr;
    window_ = nullptr;
    fixture_.tearDown();
  }

  void theWindowWaitsWhileTheDialogAndItsToolWindowsStayUsable() {
    openWaiting();
    QVERIFY(!window_->isEnabled());
    QVERIFY(!find<QWidget>(window_, "moduleArea")->isEnabled());
    QVERIFY(dialog_->isEnabled());
    QVERIFY(find<NumericField>(dialog_, "Note")->isEnabled());
    QVERIFY(toolWindow_->isEnabled());
    QVERIFY(find<QPushButton>(toolWindow_, "ToolButton")->isEnabled());
  }

  void whateverClosesTheDialogEnablesAndActivatesTheWindow_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("Accept") << Way::Accept;
    QTest::newRow("Cancel") << Way::Cancel;
    QTest::newRow("close box") << Way::CloseBox;
    QTest::newRow("Escape") << Way::Escape;
  }
  void whateverClosesTheDialogEnablesAndActivatesTheWindow() {
    QFETCH(Way, way);
    // The spies are made before the dialog opens, so they count the signals of this one open and
    // close.
    QSignalSpy closing(dialog_, &ToolDialog::closing);
    QSignalSpy cancelled(dialog_, &ToolDialog::cancelled);
    QSignalSpy closed(dialog_, &ToolDialog::closed);
    QSignalSpy accepted(dialog_, &NoteDialog::accepted);
    // What the window is when the dialog hands its record back: usable again, so that it can
    // ask the user about the record while the dialog is still up.
    bool enabledAtHandBack = false;
    bool dialogUpAtHandBack = false;
    connect(dialog_, &NoteDialog::accepted, this, [&] {
      enabledAtHandBack = window_->isEnabled();
      dialogUpAtHandBack = dialog_->isVisible();
    });

    openWaiting();
    QVERIFY(!window_->isEnabled());
    leave(way);
    QVERIFY(!dialog_->isVisible());
    QVERIFY(window_->isEnabled());
    QVERIFY(find<QWidget>(window_, "moduleArea")->isEnabled());
    QVERIFY(toolWindow_->isEnabled());
    // Activation goes through the window system and may arrive later, so it is polled for up to
    // two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(window_->isActiveWindow(), 2000);

    QCOMPARE(closing.count(), 1);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(accepted.count(), way == Way::Accept ? 1 : 0);
    QCOMPARE(cancelled.count(), way == Way::Accept ? 0 : 1);
    if (way == Way::Accept) {
      // "1" is the field's starting text, which the test never edits.
      QCOMPARE(accepted.at(0).at(0).toString(), QStringLiteral("1"));
      QVERIFY(enabledAtHandBack);
      QVERIFY(dialogUpAtHandBack);
    }
  }

  void aDialogOpenedAgainIsWaitedForAgain() {
    openWaiting();
    leave(Way::Cancel);
    openWaiting();
    QVERIFY(!window_->isEnabled());
    leave(Way::Accept);
    QVERIFY(window_->isEnabled());
  }

  void closingAHiddenDialogCancelsNothing() {
    QSignalSpy closing(dialog_, &ToolDialog::closing);
    QSignalSpy cancelled(dialog_, &ToolDialog::cancelled);
    // The dialog was never shown. Closing it succeeds but emits neither closing nor cancelled.
    QVERIFY(dialog_->close());
    QCOMPARE(closing.count(), 0);
    QCOMPARE(cancelled.count(), 0);
  }

  void aDialogClosedNoLongerEnablesTheWindow() {
    // Once the wait is over the window does not follow the dialog any more: a window disabled
    // for another reason stays so when the dialog is shown and hidden on its own.
    openWaiting();
    leave(Way::Cancel);
    window_->setEnabled(false);
    dialog_->open();
    dialog_->hide();
    QVERIFY(!window_->isEnabled());
    // Enabled again so that the window is left as init made it.
    window_->setEnabled(true);
  }
};

VIRELOFT_UI_TEST(ToolDialogTest)
#include "tooldialog_test.moc"
