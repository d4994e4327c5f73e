/*
 * Drives the room load window through a shell made by ShellFixture. Each test loads the RoomLoad
 * module, then opens the materials R-value window with the ListRvalues button. The tests check
 * where that window opens and that it is reused, that its text is read-only, fixed-pitch and
 * labelled, and that a value copied from it pastes into the room window and recalculates. init
 * makes a new shell for every test, and cleanup tears it down.
 */
#include "roomload/materialswindow.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "roomload/materials.h"
#include "roomload/roomloadwindow.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/sizes.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::roomload::RoomLoadWindow;
using vireloft::shell::NumericField;
using namespace vireloft::testing;

class MaterialsWindowTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;
  RoomLoadWindow* room_ = nullptr;

  // The list is looked up as a child of the room window by object name, so this returns null if
  // the click made none.
  QWidget* openList() {
    QTest::mouseClick(find<QPushButton>(room_, "ListRvalues"), Qt::LeftButton);
    return room_->findChild<QWidget*>(QStringLiteral("MaterialsRValueFRM"));
  }

 private slots:
  // qobject_cast gives null if the loaded module is not a RoomLoadWindow, and QVERIFY then fails
  // the test.
  void init() {
    room_ = qobject_cast<RoomLoadWindow*>(
        fixture_.makeShell().loadModule(vireloft::shell::ModuleId::RoomLoad));
    QVERIFY(room_);
    activate(room_);
  }
  void cleanup() { fixture_.tearDown(); }

  void openingTwiceShowsOneWindowAtTheSamePlace() {
    QWidget* list = openList();
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QVERIFY(list->isWindow());
    QCOMPARE(list->windowTitle(), QStringLiteral("Materials R-Value List"));
    // The window opens 2000 twips from the left and the top, converted to pixels.
    const QPoint place(vireloft::shell::pixelsFromTwips(2000),
                       vireloft::shell::pixelsFromTwips(2000));
    QCOMPARE(list->pos(), place);
    // Moving the window before closing it proves that reopening puts it back at the start place
    // rather than where it was left.
    list->move(300, 250);
    QTest::mouseClick(find<QPushButton>(list, "CancelButton"), Qt::LeftButton);
    // Cancel only hides the window, so reopening returns the same object and the room window still
    // holds only one MaterialsWindow.
    QVERIFY(list->isHidden());
    activate(room_);
    QCOMPARE(openList(), list);
    QCOMPARE(room_->findChildren<vireloft::roomload::MaterialsWindow*>().size(), 1);
    QVERIFY(list->isVisible());
    QCOMPARE(list->pos(), place);
    // The room window stays enabled while the list is open.
    QVERIFY(room_->isEnabled());
  }

  void showsTheListTextReadOnlyInAFixedPitchFont() {
    QWidget* list = openList();
    auto* text = find<QPlainTextEdit>(list, "Text1");
    QCOMPARE(text->toPlainText(), vireloft::shell::qs(vireloft::roomload::MaterialsRValueText()));
    QVERIFY(text->isReadOnly());
    // The values line up in their column: every character advances the same.
    QCOMPARE(unevenAdvances(text->font()), QString());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    activate(list);
    text->setFocus();
    // Typed keys and Delete must leave the text unchanged.
    QTest::keyClicks(text, QStringLiteral("abc"));
    QTest::keyClick(text, Qt::Key_Delete);
    QCOMPARE(text->toPlainText(), vireloft::shell::qs(vireloft::roomload::MaterialsRValueText()));
    QCOMPARE(find<QLabel>(list, "Label1")->text(),
             QStringLiteral("R-values of common building materials"));
    QCOMPARE(find<QLabel>(list, "roomframelb")->text(), QStringLiteral("MATERIAL "));
    QCOMPARE(find<QLabel>(list, "bbframetype")->text(),
             QStringLiteral("   R-value   (° F sq ft hr / Btu)"));
    QCOMPARE(find<QPushButton>(list, "CancelButton")->text(),
             QStringLiteral("Close Materials R-Value List"));
  }

  void aCopiedValueIsTestedLikeTypedInputInTheRoomWindow() {
    QWidget* list = openList();
    auto* text = find<QPlainTextEdit>(list, "Text1");
    activate(list);
    const QString all = text->toPlainText();
    QTextCursor cursor(text->document());
    // Selects the four characters "3.17" from the fiberglass batts row.
    cursor.setPosition(static_cast<int>(all.indexOf(QStringLiteral("3.17"))));
    cursor.setPosition(cursor.position() + 4, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    text->setFocus();
    // Clearing the clipboard first makes the comparison prove that Ctrl+C copied the selection.
    QApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3.17"));

    activate(room_);
    auto* wallR = find<NumericField>(room_, "RValue(0)");
    // The field is emptied, the value pasted and committed with Enter, just as typed input would
    // be.
    typeInto(wallR, QString());
    QTest::keyClick(wallR, Qt::Key_V, Qt::ControlModifier);
    pressEnter(wallR);
    QCOMPARE(wallR->text(), QStringLiteral("3.17"));
    // The net wall is 500 - 20 - 10 = 470 sq ft, and 470 / 3.17 x 70 = 10,378.55, which is shown
    // as 10,379 Btu/hr.
    QCOMPARE(find<QLabel>(room_, "Heatout(0)")->text(), QStringLiteral("10,379 Btu/hr"));
  }
};

VIRELOFT_UI_TEST(MaterialsWindowTest)
#include "materialswindow_test.moc"
