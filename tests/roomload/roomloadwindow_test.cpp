/*
 * Drives the room heat load window as a user would, through its fields, buttons and room list, and
 * checks the results, captions, messages and beeps it shows. Each test begins from a freshly
 * loaded window with one room at the default inputs, whose total is 4,134 Btu/hr. The helpers find
 * controls by object name on every call, type into numeric fields and confirm with Enter, click
 * buttons and list entries, and read result boxes and captions. state() and design() are read
 * directly where a stored value is not visible in the window.
 */
#include "roomload/roomloadwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "roomload/lossbargraph.h"
#include "shell/helpwindow.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/sizes.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::roomload::RoomLoadDesign;
using vireloft::roomload::RoomLoadWindow;
using vireloft::shell::arrayName;
using vireloft::shell::NumericField;
using vireloft::shell::pixelsFromTwips;
using namespace vireloft::testing;

// init sets window_ from the fixture's shell before each test; after cleanup tears the fixture
// down, window_ is not used again until the next init assigns it.
class RoomLoadWindowTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;
  RoomLoadWindow* window_ = nullptr;

  // These lookups search by object name on each call, so they keep working after a test replaces
  // window_ with a second window.
  NumericField* field(const QString& name) { return find<NumericField>(window_, name); }
  QString text(const QString& name) { return find<QLineEdit>(window_, name)->text(); }
  QString caption(const QString& name) { return find<QLabel>(window_, name)->text(); }
  QTreeWidget* list() { return find<QTreeWidget>(window_, QStringLiteral("TV1")); }

  // Column-0 text of every room in list order, so a whole list can be compared at once; an entry
  // is the name padded to ten characters, a bar, then the total right-aligned, as in "Room  1   |
  // 4,134".
  QStringList entries() {
    QStringList texts;
    for (int i = 0; i < list()->topLevelItemCount(); ++i) texts << list()->topLevelItem(i)->text(0);
    return texts;
  }

  // Types a text (an empty one empties the field) and confirms it with Enter.
  void enter(const QString& name, const QString& typed) {
    NumericField* f = field(name);
    typeInto(f, typed);
    if (typed.isEmpty()) {
      f->selectAll();
      QTest::keyClick(f, Qt::Key_Backspace);
    }
    pressEnter(f);
  }

  // Clicks a button; an option button on its indicator, which a click anywhere else may miss.
  void click(const QString& name) {
    auto* button = find<QAbstractButton>(window_, name);
    QVERIFY(button);
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      option ? QPoint(6, button->height() / 2) : button->rect().center());
  }

  // Clicks the centre of the entry's rectangle inside the list's viewport, so the list's own mouse
  // handling selects the entry and makes it current, as a user's click would; an index past the
  // last room fails the test.
  void clickEntry(int index) {
    QTreeWidgetItem* item = list()->topLevelItem(index);
    QVERIFY(item);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(item).center());
  }

  // Lets every layout take the size its changed contents need, as the event loop would.
  static void settleLayouts() {
    // Handling one layout request can post another for an enclosing layout, so the posted requests
    // are delivered repeatedly rather than once.
    for (int pass = 0; pass < 8; ++pass)
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }

  // Whether a result box shows its whole text: the text fits inside the box's frame, less the
  // 2-pixel margin a line edit keeps on each side.
  static bool showsWholeText(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    // initFrom leaves lineWidth unset; setting it to the style's frame width makes subElementRect
    // return the contents rectangle the line edit itself draws in.
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect inside = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return box->fontMetrics().horizontalAdvance(box->text()) <= inside.width() - 4;
  }

  // The unrounded length the bar publishes as a property; the bar test compares it with values to
  // a tenth, and the widget's width with the same values after pixelsFromTwips.
  double barLength(int i) {
    return find<QWidget>(window_, arrayName("Bargraph", i))->property("barLength").toDouble();
  }

 private slots:
  void init() {
    // The window is built through the shell as the program builds it; if the module is not a
    // RoomLoadWindow the cast yields null and the test stops at the QVERIFY.
    window_ = qobject_cast<RoomLoadWindow*>(
        fixture_.makeShell().loadModule(vireloft::shell::ModuleId::RoomLoad));
    QVERIFY(window_);
    activate(window_);
  }
  // tearDown runs after every test, failed or not, so the next test's init always starts from a
  // new shell.
  void cleanup() { fixture_.tearDown(); }

  void showsTheDefaultRoomAfterLoad() {
    QCOMPARE(window_->objectName(), QStringLiteral("ROOMLOADFRM"));
    QCOMPARE(window_->windowTitle(),
             QStringLiteral("Room Heat Load Estimator    Lernova  V. 1.02"));
    // 70 °F in and 0 °F out give a 70 °F difference: walls (500 − 20 − 10) / 11 × 70 = 2,991,
    // windows 20 / 5 × 70 = 280, doors 10 / 5 × 70 = 140, ceiling 50 / 16 × 70 = 219, air 0.018 ×
    // 0.2 × 2000 × 70 = 504, no floor; unrounded they sum to 4,133.65, shown as 4,134 for the room
    // and for the building of one room.
    QCOMPARE(text("Totalheatloss(0)"), QStringLiteral("4,134"));
    QCOMPARE(text("Totalheatloss(1)"), QStringLiteral("4,134"));
    // Shares are whole percent, such as 2,991 / 4,134 = 72 and 504 / 4,134 = 12, while the zero
    // floor share is written 0.0; the loss captions carry their unit.
    const QStringList percent = {"72", "7", "3", "5", "0.0", "12"};
    const QStringList losses = {"2,991 Btu/hr", "280 Btu/hr", "140 Btu/hr",
                                "219 Btu/hr",   "0.0 Btu/hr", "504 Btu/hr"};
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(text(arrayName("TextResults", i)), percent[i]);
      QCOMPARE(caption(arrayName("Heatout", i)), losses[i]);
    }
    QCOMPARE(entries(), QStringList{QStringLiteral("Room  1   |     4,134")});
    QCOMPARE(field("Roomname")->text(), QStringLiteral("Room  1   "));
    // The two lists run in step: each field named in names holds the input at the same position in
    // inputs.
    const QStringList names = {"Indoortemp", "OutdoorTemp", "AirChange", "RoomVolume", "Area(0)",
                               "Area(1)",    "Area(2)",     "Area(3)",   "RValue(0)",  "RValue(1)",
                               "RValue(2)",  "RValue(3)",   "Floors(0)", "Floors(1)",  "Floors(2)"};
    const QStringList inputs = {"70", "0", "0.2", "2000", "500", "20", "10", "50",
                                "11", "5", "5",   "16",   "50",  "0",  "0.1"};
    for (int i = 0; i < names.size(); ++i) QCOMPARE(field(names[i])->text(), inputs[i]);
    // Floor option None and the choice not to add the basement load leave both of their input
    // frames hidden.
    QVERIFY(find<QRadioButton>(window_, "FloorOption(0)")->isChecked());
    QVERIFY(find<QGroupBox>(window_, "Floorinputframe")->isHidden());
    QVERIFY(find<QRadioButton>(window_, "DONotAddBasementload")->isChecked());
    QVERIFY(find<QGroupBox>(window_, "BasementFrame")->isHidden());
  }

  // A new outdoor temperature recalculates every room (three that differ), yet writes each shown
  // result once.
  void theOutdoorTemperatureWritesEachResultOnce() {
    // Rooms 1, 2 and 3 get wall areas 500, 420 and 300, so the three totals differ, and room 1 is
    // shown again before the spies start.
    click("ADDROOM");
    enter("Area(0)", "420");
    click("ADDROOM");
    enter("Area(0)", "300");
    clickEntry(0);
    QList<QLineEdit*> boxes = {find<QLineEdit>(window_, "Totalheatloss(0)"),
                               find<QLineEdit>(window_, "Totalheatloss(1)")};
    for (int i = 0; i < 6; ++i) boxes << find<QLineEdit>(window_, arrayName("TextResults", i));
    // One spy per result box, counting textChanged; the failure message below names the box whose
    // count is too high.
    std::vector<std::unique_ptr<QSignalSpy>> writes;
    for (QLineEdit* box : boxes)
      writes.push_back(std::make_unique<QSignalSpy>(box, &QLineEdit::textChanged));
    // −20 widens the difference from 70 to 90 °F, so both totals change; every loss scales alike,
    // so the shares stay the same and their boxes may see no write at all, hence at most one
    // rather than exactly one.
    enter("OutdoorTemp", "-20");
    QCOMPARE(writes[0]->count(), 1);  // the room total changes
    QCOMPARE(writes[1]->count(), 1);  // and the building total
    for (std::size_t i = 0; i < writes.size(); ++i)
      QVERIFY2(writes[i]->count() <= 1, qPrintable(boxes[static_cast<int>(i)]->objectName()));
  }

  // An input repaints each result it changed, once, and no result or bar it left as it was.
  void anInputRepaintsOnlyTheResultsItChanged() {
    QStringList names = {"Totalheatloss(0)", "Totalheatloss(1)"};
    for (int i = 0; i < 6; ++i)
      names << arrayName("TextResults", i) << arrayName("Heatout", i) << arrayName("Bargraph", i);
    // Line edits and labels are compared by text and anything else, here a bar, by width, so a bar
    // counts as changed only when its pixel width does.
    const auto shown = [this](const QString& name) {
      QWidget* w = find<QWidget>(window_, name);
      if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
      if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
      return QString::number(w->width());
    };
    // flush and reset come before the entry, so the counts read afterwards belong to the entry
    // alone and not to the loading of the window.
    PaintCounter paints;
    paints.flush();
    QStringList before;
    for (const QString& name : names) before << shown(name);
    paints.reset();

    // 72 °F scales every loss by 72 / 70: the losses and both totals change, while the shares and
    // bar lengths, being proportions, stay as they were, and so does the zero floor loss of 0.0
    // Btu/hr.
    enter(QStringLiteral("Indoortemp"), QStringLiteral("72"));
    paints.flush();
    int changed = 0, kept = 0;
    for (int i = 0; i < names.size(); ++i) {
      const bool differs = shown(names[i]) != before[i];
      (differs ? changed : kept) += 1;
      QVERIFY2(paints.count(find<QWidget>(window_, names[i])) == (differs ? 1 : 0),
               qPrintable(names[i] + QStringLiteral(": ") + paints.painted().join(' ')));
    }
    QVERIFY(changed > 0 && kept > 0);  // the input shows both
  }

  void barsGrowFromOneLeftEdgeInProportionToTheShares() {
    // Lengths are in proportion to the losses, 1,921.0 / 179.8 matching 2,991 / 280; the floor's
    // zero share still gets 15, the shortest bar length.
    const double expected[6] = {1921.0, 179.8, 89.9, 140.5, 15, 323.7};
    const int left = find<QWidget>(window_, "Bargraph(0)")->x();
    for (int i = 0; i < 6; ++i) {
      QVERIFY2(std::abs(barLength(i) - expected[i]) < 0.05, qPrintable(QString::number(i)));
      QWidget* bar = find<QWidget>(window_, arrayName("Bargraph", i));
      QCOMPARE(bar->x(), left);
      // The bar's width is its length converted to pixels, never less than 1, so even the shortest
      // bar stays visible.
      QCOMPARE(bar->width(), std::max(1, vireloft::shell::pixelsFromTwips(expected[i])));
    }
    // Equal temperatures: nothing is lost, every bar has the minimum length.
    enter("Indoortemp", "45");
    // 45 °F is both the lowest indoor and the highest outdoor temperature accepted, so equal
    // temperatures can only be reached there.
    enter("OutdoorTemp", "45");
    QCOMPARE(text("Totalheatloss(0)"), QStringLiteral("0"));
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(barLength(i), 15.0);
      QCOMPARE(text(arrayName("TextResults", i)), QStringLiteral("0.0"));
    }
  }

  // Three rooms are the most the window holds: each add shows the new room with the same inputs as
  // the first (wall area 500), and a fourth add changes neither the list, the count nor the
  // building total.
  void addRoomTwiceGivesThreeRoomsAndAThirdClickChangesNothing() {
    click("ADDROOM");
    click("ADDROOM");
    const QStringList three = {"Room  1   |     4,134", "Room  2   |     4,134",
                               "Room  3   |     4,134"};
    QCOMPARE(entries(), three);
    // The building total sums the unrounded room totals, 3 × 4,133.65 = 12,400.95, shown as
    // 12,401; adding the three rounded figures would give 12,402.
    QCOMPARE(text("Totalheatloss(1)"), QStringLiteral("12,401"));
    QCOMPARE(field("Roomname")->text(), QStringLiteral("Room  3   "));
    QCOMPARE(list()->currentItem(), list()->topLevelItem(2));
    QCOMPARE(field("Area(0)")->text(), QStringLiteral("500"));
    click("ADDROOM");
    QCOMPARE(entries(), three);
    QCOMPARE(window_->state().RoomCount, 3);
    QCOMPARE(text("Totalheatloss(1)"), QStringLiteral("12,401"));
  }

  void erasingRoomTwoKeepsRoomThreeAndTheNextAddIsRoomTwoAgain() {
    click("ADDROOM");
    click("ADDROOM");
    // A ceiling of 100 gives 100 / 16 × 70 = 437.5 instead of 218.75, putting room 3 at 4,352;
    // after the erase the building holds 4,133.65 + 4,352.4 = 8,486.
    enter("Area(3)", "100");  // room 3 differs from the others
    clickEntry(1);
    QCOMPARE(field("Roomname")->text(), QStringLiteral("Room  2   "));
    // Erasing the shown room shows room 1 afterwards and keeps the remaining rooms' own inputs, as
    // room 3's ceiling area of 100 shows when it is selected again.
    click("DELETEROOM");
    QCOMPARE(entries(), (QStringList{"Room  1   |     4,134", "Room  3   |     4,352"}));
    QCOMPARE(field("Roomname")->text(), QStringLiteral("Room  1   "));
    QCOMPARE(list()->currentItem(), list()->topLevelItem(0));
    QCOMPARE(text("Totalheatloss(1)"), QStringLiteral("8,486"));
    clickEntry(1);
    QCOMPARE(field("Area(3)")->text(), QStringLiteral("100"));
    // With rooms 1 and 3 left, the new room takes the freed name Room 2.
    click("ADDROOM");
    QCOMPARE(entries().last(), QStringLiteral("Room  2   |     4,134"));
  }

  void eraseWithOneRoomDoesNothing() {
    // The only room cannot be erased: the list and the building total stay as they were.
    click("DELETEROOM");
    QCOMPARE(entries(), QStringList{QStringLiteral("Room  1   |     4,134")});
    QCOMPARE(text("Totalheatloss(1)"), QStringLiteral("4,134"));
  }

  void roomOneIsNeverCreatedAgain() {
    // With only Room 2 left after erasing Room 1, the next add is named Room 3, not Room 1.
    click("ADDROOM");
    clickEntry(0);
    click("DELETEROOM");
    QCOMPARE(entries(), QStringList{QStringLiteral("Room  2   |     4,134")});
    click("ADDROOM");
    QCOMPARE(entries().last(), QStringLiteral("Room  3   |     4,134"));
  }

  void aDesignTakenFromTheWindowShowsTheSameInAFreshWindow() {
    // The inputs include a shared one (outdoor temperature), per-room names, floor options and
    // floor values, the basement choice and, with room 2 shown, a current room other than the
    // last, so the design must carry each kind.
    enter("Roomname", "Den");
    enter("OutdoorTemp", "-20");
    enter("Area(1)", "35");
    click("FloorOption(3)");
    enter("Floors(2)", "8");
    click("ADDROOM");
    click("ADDROOM");
    enter("Roomname", "Attic");
    click("FloorOption(1)");
    enter("Floors(1)", "25");
    click("AddBasementload");
    clickEntry(1);  // the second room is shown
    const RoomLoadDesign design = window_->design();
    const QStringList made = shownState(window_);

    // A second window from a new shell starts at the defaults; applying the design must reproduce
    // every shown value, all three rooms, and the current room, which state() counts from 1.
    window_ = qobject_cast<RoomLoadWindow*>(
        fixture_.makeShell().loadModule(vireloft::shell::ModuleId::RoomLoad));
    activate(window_);
    window_->applyDesign(design);
    QCOMPARE(shownState(window_), made);
    QCOMPARE(entries().size(), 3);
    QCOMPARE(window_->state().CurrentRoom, std::int16_t{2});
  }

  void aDuplicateNameBeepsWarnsAndIsKept() {
    click("ADDROOM");
    // Room 2 is shown; naming it Room  1 beeps once and shows one message, yet the name is kept,
    // so two entries read alike.
    MessageWatcher messages;
    int before = beeps();
    enter("Roomname", "Room  1");
    QCOMPARE(beeps() - before, 1);
    auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QStringLiteral("Duplicate room name"));
    QCOMPARE(seen[0].title, QStringLiteral("Vireloft"));
    QCOMPARE(entries(), (QStringList{"Room  1   |     4,134", "Room  1   |     4,134"}));
    // The stored name is kept as typed, without the padding to ten characters the list adds.
    QCOMPARE(window_->state().Rooms[1].Name, std::string("Room  1"));

    // Names that differ only after the tenth character are duplicates as well.
    enter("Roomname", "Bedroom North");
    // Room 2 is now Bedroom North; room 1 is selected and renamed, and both names share their
    // first ten characters, Bedroom No.
    clickEntry(0);
    before = beeps();
    enter("Roomname", "Bedroom Northway");
    QCOMPARE(beeps() - before, 1);
    QCOMPARE(messages.take().size(), 1);
    // The list shows only the first ten characters, while the room keeps all sixteen that were
    // typed.
    QCOMPARE(entries().first(), QStringLiteral("Bedroom No|     4,134"));
    QCOMPARE(window_->state().Rooms[0].Name, std::string("Bedroom Northway"));
  }

  // Indoor accepts 45 to 90 and outdoor −60 to 45: a value out of range becomes the nearest limit
  // and an empty one becomes 45, each with a beep and no message; a leading zero is dropped
  // without a beep.
  void temperaturesAreCorrected_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    // clang-format off
    //             case                       field           typed    shown   beeps
    QTest::newRow("indoor too low")      << "Indoortemp"  << "30"  << "45"  << 1;
    QTest::newRow("indoor too high")     << "Indoortemp"  << "95"  << "90"  << 1;
    QTest::newRow("indoor empty")        << "Indoortemp"  << ""    << "45"  << 1;
    QTest::newRow("indoor leading zero") << "Indoortemp"  << "068" << "68"  << 0;
    QTest::newRow("outdoor too low")     << "OutdoorTemp" << "-70" << "-60" << 1;
    QTest::newRow("outdoor empty")       << "OutdoorTemp" << ""    << "45"  << 1;
    // clang-format on
  }
  void temperaturesAreCorrected() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    MessageWatcher messages;
    // The qualified name is needed because the fetched column named beeps hides the function.
    const int before = vireloft::testing::beeps();
    enter(name, typed);
    QCOMPARE(field(name)->text(), shown);
    QCOMPARE(vireloft::testing::beeps() - before, beeps);
    QCOMPARE(messages.count(), 0);
  }

  // The outdoor temperature is shared by the building: −10 typed in room 2 recomputes both rooms
  // at an 80 °F difference, 4,133.65 / 70 × 80 = 4,724 each and 9,448 together, and room 1 and a
  // newly added room both show −10.
  void anOutdoorTemperatureTypedInRoomTwoReachesRoomOne() {
    click("ADDROOM");
    enter("OutdoorTemp", "-10");
    QCOMPARE(text("Totalheatloss(0)"), QStringLiteral("4,724"));
    QCOMPARE(entries(), (QStringList{"Room  1   |     4,724", "Room  2   |     4,724"}));
    QCOMPARE(text("Totalheatloss(1)"), QStringLiteral("9,448"));
    clickEntry(0);
    QCOMPARE(field("OutdoorTemp")->text(), QStringLiteral("-10"));
    QCOMPARE(text("Totalheatloss(0)"), QStringLiteral("4,724"));
    click("ADDROOM");
    QCOMPARE(field("OutdoorTemp")->text(), QStringLiteral("-10"));
  }

  // The wall must at least hold the windows and doors, 20 + 10 = 30, so a wall area of 10 is
  // raised to 30 with one message and one beep.
  void areaFieldsShowMessagesAAndB() {
    MessageWatcher messages;
    int before = beeps();
    enter("Area(0)", "10");
    QCOMPARE(field("Area(0)")->text(), QStringLiteral("30"));
    auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Wall Area too small"));
    QCOMPARE(seen[0].text, QStringLiteral("Wall Area is less than Window and Door Areas, defaulted "
                                          "to the sum of Door and Window areas "));
    QCOMPARE(beeps() - before, 1);

    // Reset to 0, the wall no longer holds the windows and doors: it takes their sum.
    enter("Area(0)", "60000");
    QCOMPARE(field("Area(0)")->text(), QStringLiteral("30"));
    seen = messages.take();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].title, QStringLiteral("Area too large"));
    QCOMPARE(seen[0].text, QStringLiteral("Area too large, defaulted to 0 "));
    QCOMPARE(seen[1].title, QStringLiteral("Wall Area too small"));

    // Windows and doors may fill the wall exactly, 490 + 10 = 500, but 495 + 10 exceeds it, so the
    // window area falls to 0 with the too-large message.
    enter("Area(0)", "500");
    messages.take();
    enter("Area(1)", "490");
    QCOMPARE(field("Area(1)")->text(), QStringLiteral("490"));
    QCOMPARE(messages.count(), 0);
    enter("Area(1)", "495");
    QCOMPARE(field("Area(1)")->text(), QStringLiteral("0"));
    QCOMPARE(messages.take().value(0).title, QStringLiteral("Area too large"));
    before = beeps();
    // An empty area becomes 0 with a beep but no message, and the stored window area follows the
    // field.
    enter("Area(1)", "");
    QCOMPARE(field("Area(1)")->text(), QStringLiteral("0"));
    QCOMPARE(beeps() - before, 1);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(window_->state().Rooms[0].WindowArea, 0.0f);
  }

  void aWallTooLargeTypedBeforeAFloorOptionNeverMakesTheRoomGainHeat() {
    // No windows, 30 of doors and a wall R-value of 0.1, so a wall area that ended below the doors
    // would turn into a large heat gain rather than a loss.
    enter("Area(1)", "0");
    enter("Area(2)", "30");
    enter("RValue(0)", "0.1");
    typeInto(field("Area(0)"), QStringLiteral("99999"));
    MessageWatcher messages;
    click("FloorOption(2)");  // leaving the wall field validates it
    // Two messages: 99999 is too large and becomes 0, and 0 is then smaller than the doors and
    // becomes 30, leaving a net wall of 0 and no gain.
    QCOMPARE(messages.take().size(), 2);
    QCOMPARE(field("Area(0)")->text(), QStringLiteral("30"));
    const vireloft::roomload::RoomData& room = window_->state().Rooms[0];
    QCOMPARE(room.WallArea, 30.0f);
    QVERIFY2(room.TotalLoss >= 0, qPrintable(text("Totalheatloss(0)")));
    QVERIFY(!text("Totalheatloss(0)").startsWith(QLatin1Char('-')));
  }

  // The window R-value is held to 0.1 through 10: 12 becomes 10 and 0 becomes 0.1, each with a
  // beep and no message; at 0.1 the windows lose 20 / 0.1 × 70 = 14,000 Btu/hr.
  void rValuesAreClampedWithABeepOnly() {
    MessageWatcher messages;
    int before = beeps();
    enter("RValue(1)", "12");
    QCOMPARE(field("RValue(1)")->text(), QStringLiteral("10"));
    enter("RValue(1)", "0");
    QCOMPARE(field("RValue(1)")->text(), QStringLiteral("0.1"));
    QCOMPARE(beeps() - before, 2);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(window_->state().Rooms[0].WindowRValue, 0.1f);
    QCOMPARE(caption("Heatout(1)"), QStringLiteral("14,000 Btu/hr"));
  }

  void anUnderfloorTemperatureAboveTheRoomShowsMessageC() {
    // Under a framed floor it cannot be warmer than the room: 75 under a 70 °F room becomes 70
    // with one message, and the floor loses nothing since the difference is zero.
    click("FloorOption(1)");
    MessageWatcher messages;
    enter("Floors(1)", "75");
    QCOMPARE(field("Floors(1)")->text(), QStringLiteral("70"));
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title,
             QStringLiteral("Underfloor Temperature higher than inside temperature"));
    QCOMPARE(seen[0].text,
             QStringLiteral("The UnderFloor Temperature has to be less than or equal to the inside "
                            "room air temperature. Temperature is changed to inside room air "
                            "temperature."));
    QCOMPARE(caption("Heatout(4)"), QStringLiteral("0.0 Btu/hr"));
  }

  // 70 °F below a framed floor is accepted while the room is at 70 °F; a room lowered to 60 °F
  // takes the underfloor temperature down with it instead of gaining heat through its floor.
  void aLowerIndoorTemperatureTakesTheUnderfloorTemperatureDown() {
    click("FloorOption(1)");
    enter("Floors(1)", "70");
    QCOMPARE(field("Floors(1)")->text(), QStringLiteral("70"));
    MessageWatcher messages;
    enter("Indoortemp", "60");
    QCOMPARE(field("Floors(1)")->text(), QStringLiteral("60"));
    QCOMPARE(window_->state().Rooms[0].UnderfloorTemp, 60.0f);
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title,
             QStringLiteral("Underfloor Temperature higher than inside temperature"));
    QCOMPARE(caption("Heatout(4)"), QStringLiteral("0.0 Btu/hr"));
    QVERIFY(!text("Totalheatloss(0)").startsWith(QLatin1Char('-')));
    // 60 F in, 0 F out: walls 470 / 11, windows 20 / 5, doors 10 / 5, ceiling 3.125 per F, air
    // 0.018 x 0.2 x 2000: (42.727 + 4 + 2 + 3.125 + 7.2) x 60 = 3,543.
    QCOMPARE(text("Totalheatloss(0)"), QStringLiteral("3,543"));
    QCOMPARE(text("TextResults(0)"), QStringLiteral("72"));

    // Raising the room again leaves the underfloor temperature where it is.
    enter("Indoortemp", "65");
    QCOMPARE(field("Floors(1)")->text(), QStringLiteral("60"));
    QCOMPARE(messages.count(), 0);
  }

  void aFramedFloorComputesWithTheTemperatureItShows() {
    // Choosing Framed fills the underfloor temperature with the outdoor −10 and stores the same
    // −10, so the loss is computed with the value the field shows.
    enter("OutdoorTemp", "-10");
    click("FloorOption(1)");
    QCOMPARE(field("Floors(1)")->text(), QStringLiteral("-10"));
    QCOMPARE(window_->state().Rooms[0].UnderfloorTemp, -10.0f);
    QCOMPARE(caption("Heatout(4)"), QStringLiteral("40,000 Btu/hr"));  // 50 / 0.1 x (70 + 10)

    // Room 2 gets its own floor option and underfloor temperature, 50 / 0.1 × (70 − 20) = 25,000,
    // and switching between the rooms brings back each room's value, option and visible field.
    click("ADDROOM");
    click("FloorOption(1)");
    enter("Floors(1)", "20");
    QCOMPARE(caption("Heatout(4)"), QStringLiteral("25,000 Btu/hr"));
    clickEntry(0);
    QCOMPARE(field("Floors(1)")->text(), QStringLiteral("-10"));
    QCOMPARE(caption("Heatout(4)"), QStringLiteral("40,000 Btu/hr"));
    clickEntry(1);
    QCOMPARE(field("Floors(1)")->text(), QStringLiteral("20"));
    QVERIFY(find<QRadioButton>(window_, "FloorOption(1)")->isChecked());
    QVERIFY(field("Floors(1)")->isVisible());
  }

  void theFloorTypeRelabelsTheFloorInputs() {
    // The floor area and R-value typed under None survive every option change; only the labels,
    // units and the temperature row change with the option.
    enter("Floors(0)", "120");
    enter("Floors(2)", "5");
    click("FloorOption(2)");
    QVERIFY(find<QGroupBox>(window_, "Floorinputframe")->isVisible());
    QCOMPARE(caption("Floorarealb"), QStringLiteral("Exposed Perimeter"));
    QCOMPARE(caption("UnitsArealb"), QStringLiteral("ft"));
    QCOMPARE(caption("FloorRlb"), QStringLiteral("R-value of edge insul."));
    QCOMPARE(caption("UnitsRlb"), QStringLiteral("° F Sq. ft hr/Btu"));
    QVERIFY(field("Floors(1)")->isHidden());
    QVERIFY(find<QLabel>(window_, "FloorTempLB")->isHidden());
    QVERIFY(find<QLabel>(window_, "UnitsTemplb")->isHidden());

    click("FloorOption(3)");
    QCOMPARE(caption("Floorarealb"), QStringLiteral("Floor area"));
    QCOMPARE(caption("UnitsArealb"), QStringLiteral("Sq. ft."));
    QCOMPARE(caption("FloorRlb"), QStringLiteral("R-value of underfloor insul."));
    QVERIFY(field("Floors(1)")->isHidden());

    click("FloorOption(1)");
    QCOMPARE(caption("Floorarealb"), QStringLiteral("Floor area"));
    QCOMPARE(caption("UnitsArealb"), QStringLiteral("Sq. ft"));
    QCOMPARE(caption("FloorTempLB"), QStringLiteral("Underfloor temp."));
    QCOMPARE(caption("UnitsTemplb"), QStringLiteral("° F"));
    QCOMPARE(caption("FloorRlb"), QStringLiteral("Total floor R-value"));
    QVERIFY(field("Floors(1)")->isVisible());

    click("FloorOption(0)");
    QVERIFY(find<QGroupBox>(window_, "Floorinputframe")->isHidden());
    QCOMPARE(field("Floors(0)")->text(), QStringLiteral("120"));
    QCOMPARE(field("Floors(2)")->text(), QStringLiteral("5"));
  }

  void aSlabFloorAddsItsEdgeLoss() {
    // Slab-on-grade adds its edge loss to the other losses, 4,134 + 2,842 = 6,976, and FloorType
    // stores the option's index, 2.
    click("FloorOption(2)");
    QCOMPARE(caption("Heatout(4)"), QStringLiteral("2,842 Btu/hr"));
    QCOMPARE(text("Totalheatloss(0)"), QStringLiteral("6,976"));
    QCOMPARE(window_->state().Rooms[0].FloorType, std::int16_t(2));
  }

  void theBasementOptionShowsAnEmptyBoxAndKeepsTheTotals() {
    // The basement box starts empty, and an empty box adds nothing to the building total, which
    // stays at 4,134 in both choices.
    click("AddBasementload");
    QVERIFY(find<QGroupBox>(window_, "BasementFrame")->isVisible());
    QCOMPARE(text("Buildingloadtext"), QString());
    QCOMPARE(text("Totalheatloss(1)"), QStringLiteral("4,134"));
    click("DONotAddBasementload");
    QVERIFY(find<QGroupBox>(window_, "BasementFrame")->isHidden());
    QCOMPARE(text("Totalheatloss(1)"), QStringLiteral("4,134"));
  }

  // The list's column is as wide as its widest entry, whichever entry grows or shrinks.
  void theListColumnFollowsTheWidestEntry() {
    // The column's width less the widest entry's text advance; it must stay the same padding while
    // entries grow and shrink.
    const auto slack = [this] {
      int widest = 0;
      for (const QString& entry : entries())
        widest = std::max(widest, list()->fontMetrics().horizontalAdvance(entry));
      return list()->header()->sectionSize(0) - widest;
    };
    const int padding = slack();
    QVERIFY(padding > 0);
    const int narrow = list()->header()->sectionSize(0);
    // A 150 °F difference, an R-value of 0.1 for walls and ceiling and 50,000 of each make room
    // 1's total longer than the room a default entry gives it.
    enter("Indoortemp", "90");
    enter("OutdoorTemp", "-60");
    enter("RValue(0)", "0.1");
    enter("RValue(3)", "0.1");
    enter("Area(3)", "50000");
    enter("Area(0)", "50000");  // room 1's total outgrows the entry's room for it
    QCOMPARE(slack(), padding);
    QVERIFY(list()->header()->sectionSize(0) > narrow);
    // The second, default room has the short entry, while the column keeps room 1's wider width.
    click("ADDROOM");
    QCOMPARE(entries().size(), 2);
    QCOMPARE(slack(), padding);
    clickEntry(0);
    // Back to default areas, both entries are short again and the column returns to the width it
    // had at the start.
    enter("Area(0)", "500");
    enter("Area(3)", "50");  // and shrinks again
    QCOMPARE(slack(), padding);
    QCOMPARE(list()->header()->sectionSize(0), narrow);
  }

  void extremeAcceptedInputsGiveFormattedResultsAndAReadableList() {
    // Every input at an accepted limit; the walls alone give (50,000 − 20 − 10) / 0.1 × 150 =
    // 74,955,000 Btu/hr.
    enter("Indoortemp", "90");
    enter("OutdoorTemp", "-60");
    enter("Area(0)", "50000");
    enter("RValue(0)", "0.1");
    enter("Area(3)", "50000");
    enter("RValue(3)", "0.1");
    click("FloorOption(1)");
    enter("Floors(0)", "50000");
    enter("Floors(1)", "-60");
    enter("Floors(2)", "0.1");
    enter("RoomVolume", "500000");
    enter("AirChange", "10");
    const QString total = text("Totalheatloss(0)");
    QCOMPARE(total, QStringLiteral("238,455,904"));
    // Both nine-digit totals, with their separators, must fit inside their boxes.
    QVERIFY(showsWholeText(find<QLineEdit>(window_, "Totalheatloss(0)")));
    QVERIFY(showsWholeText(find<QLineEdit>(window_, "Totalheatloss(1)")));
    // The total fills the whole load column of the entry, so no spaces stand between the bar and
    // it, and renaming the room keeps the same total.
    QCOMPARE(entries(), QStringList{QStringLiteral("Room  1   |") + total});
    QCOMPARE(text("TextResults(5)"), QStringLiteral("6"));
    QCOMPARE(caption("Heatout(0)"), QStringLiteral("74,955,000 Btu/hr"));
    enter("Roomname", "Den");
    QCOMPARE(entries(), QStringList{QStringLiteral("Den       |") + total});
  }

  void fitsTheModuleSizeWithTheFloorInputsAndTheBasementLoadShown_data() {
    QTest::addColumn<QString>("floorOption");
    QTest::newRow("framed") << QStringLiteral("FloorOption(1)");
    QTest::newRow("slab-on-grade") << QStringLiteral("FloorOption(2)");
    QTest::newRow("basement") << QStringLiteral("FloorOption(3)");
  }
  void fitsTheModuleSizeWithTheFloorInputsAndTheBasementLoadShown() {
    // Each floor option shows a different set of floor rows; with the basement box shown too, the
    // window must still fit its module size.
    QFETCH(QString, floorOption);
    click(floorOption);
    click("AddBasementload");
    settleLayouts();
    QVERIFY(find<QGroupBox>(window_, "Floorinputframe")->isVisible());
    QVERIFY(find<QGroupBox>(window_, "BasementFrame")->isVisible());

    // The module size; the content scrolls on a smaller screen, at this size it needs no scrolling.
    verifyModuleSize(window_);
    // The text checks below assume the module size, so they are skipped once the size check has
    // failed.
    if (QTest::currentTestFailed()) return;

    // At that size every caption, button and frame has the room its text needs.
    for (QWidget* w : find<QWidget>(window_, "moduleArea")->findChildren<QWidget*>()) {
      // Hidden widgets are skipped; the label passed along joins object name, text and title so a
      // failure tells which control lacks room.
      if (w->isVisible())
        verifyTextHasRoom(w, w->objectName() + QLatin1Char(' ') + w->property("text").toString() +
                                 w->property("title").toString());
    }
  }

  void theHelpButtonShowsTheRoomLoadHelpWithTheEnforcedRanges() {
    click("Help");
    // The help window is found through the shell by its help id, and the room window stays visible
    // beside it.
    auto* help = fixture_.shell()->help(vireloft::shell::HelpId::RoomLoad);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->objectName(), QStringLiteral("HelpFormRL"));
    QVERIFY(window_->isVisible());
    const QString text = find<QTextEdit>(help, "license")->toPlainText();
    // The ranges listed here are the ones the window enforces, so the help text and the clamping
    // checked above must agree.
    for (const char* topic : {"GENERAL", "INPUTS", "RESULTS", "BAR GRAPH", "PRINT SCREEN",
                              "from 45 to 90", "from -60 to 45", "0 to 500,000 cubic feet",
                              "0 to 10 air changes", "from 0.1 to 20", "Slab-on-grade"})
      QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
  }

  void everyNamedControlCarriesItsCaption_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Captions as shown: the leading spaces of two frame titles and the empty title of the
    // basement frame are part of the expected text.
    const QList<QPair<QString, QString>> rows = {
        {"Label12", "Room name"},
        {"Frame1", " Conduction Losses"},
        {"Floorinputframe", "Floor Input"},
        {"FloorOption(0)", "None"},
        {"FloorOption(1)", "Framed"},
        {"FloorOption(2)", "Slab-on-grade"},
        {"FloorOption(3)", "Basement"},
        {"AreaVolume(0)", "Area Volume Calculator"},
        {"AreaVolume(1)", "Area Volume Calculator"},
        {"ListRvalues", "Show Material R-Values"},
        {"FrameTemp", " Air Leakage Losses"},
        {"Frameresults", "RESULTS:"},
        {"Labelresults(0)", "Exposed wall"},
        {"Labelresults(1)", "Windows"},
        {"Labelresults(2)", "Exposed doors"},
        {"Labelresults(3)", "Exposed ceilings"},
        {"Labelresults(4)", "Exposed floor"},
        {"Labelresults(5)", "Air leakage"},
        {"Frame3", "Bar Graph"},
        {"Frame2", "Building Room List"},
        {"ADDROOM", "Add Room"},
        {"DELETEROOM", "Erase Room"},
        {"Frame4", "Basement Load"},
        {"DONotAddBasementload", "DO NOT Add load from Basement program"},
        {"AddBasementload", "Add load from Basement program"},
        {"BasementFrame", ""},
    };
    for (const auto& row : rows) QTest::newRow(qPrintable(row.first)) << row.first << row.second;
  }
  void everyNamedControlCarriesItsCaption() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QObject* control = findNamed(window_, name);
    QVERIFY(control);
    QCOMPARE(shownCaption(control), caption);
  }

  // The two buttons with one caption tell a screen reader which calculator each opens.
  void theTwoCalculatorButtonsAreToldApart() {
    const auto spoken = [this](const char* name) {
      return QAccessible::queryAccessibleInterface(find<QWidget>(window_, name))
          ->text(QAccessible::Name);
    };
    QCOMPARE(spoken("AreaVolume(0)"), QStringLiteral("Area Volume Calculator, conduction areas"));
    QCOMPARE(spoken("AreaVolume(1)"), QStringLiteral("Area Volume Calculator, room volume"));
  }

  void theRoomListHeaderAndEveryResultControlExist() {
    // A font whose characters all advance alike lets the header's bar and load stand above those
    // of every entry.
    QCOMPARE(caption("RoomListHeader"), QStringLiteral("Room name     |   Load    Btu/hr"));
    // The list's loads stand in a column under the header's: one font, every character as wide.
    QCOMPARE(unevenAdvances(list()->font()), QString());
    QCOMPARE(find<QLabel>(window_, "RoomListHeader")->font(), list()->font());
    for (int i = 0; i < 6; ++i) {
      QVERIFY(find<QLineEdit>(window_, arrayName("TextResults", i))->isReadOnly());
      QVERIFY(find<vireloft::roomload::LossBar>(window_, arrayName("Bargraph", i)));
    }
    QVERIFY(find<QLineEdit>(window_, "Totalheatloss(0)")->isReadOnly());
    QVERIFY(find<QLineEdit>(window_, "Buildingloadtext")->isReadOnly());
    // Room names take at most 16 characters, as many as Bedroom Northway, and room volume at most
    // 7, room for 500,000.
    QCOMPARE(field("Roomname")->maxChars(), 16);
    QCOMPARE(field("RoomVolume")->maxChars(), 7);
  }
};

VIRELOFT_UI_TEST(RoomLoadWindowTest)
#include "roomloadwindow_test.moc"
