#include "shell/kit/numericfield.h"

#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <utility>

#include "support/uitest.h"

using vireloft::fields::CharClass;
using vireloft::shell::NumericField;
using namespace vireloft::testing;

// A window with a field under test and a button to move the focus to.
class FieldWindow : public QWidget {
 public:
  FieldWindow() {
    auto* layout = new QVBoxLayout(this);
    field = new NumericField(QStringLiteral("Field"), QStringLiteral("80"), CharClass::Decimal, 0,
                             this);
    other = new QPushButton(QStringLiteral("Other"), this);
    other->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(field);
    layout->addWidget(other);
  }
  NumericField* field;
  QPushButton* other;
};

class NumericFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<FieldWindow>();
    activate(window_.get());
  }
  void cleanup() { window_.reset(); }

  void typingKeepsOnlyTheCharactersOfTheClass_data() {
    QTest::addColumn<int>("charClass");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal refuses letters, comma, plus") << int(CharClass::Decimal) << "a,+1.5-"
                                                          << "1.5";
    QTest::newRow("whole number refuses the point") << int(CharClass::WholeNumber) << "1.5"
                                                    << "15";
    QTest::newRow("signed decimal takes the minus") << int(CharClass::SignedDecimal) << "-1.5e"
                                                    << "-1.5";
    QTest::newRow("decimal takes a second point") << int(CharClass::Decimal) << "1.2.3"
                                                  << "1.2.3";
    QTest::newRow("free text takes anything") << int(CharClass::FreeText) << "Den, 2nd"
                                              << "Den, 2nd";
  }
  void typingKeepsOnlyTheCharactersOfTheClass() {
    QFETCH(int, charClass);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    window_->field->setCharClass(static_cast<CharClass>(charClass));
    typeInto(window_->field, typed);
    QCOMPARE(window_->field->text(), shown);
  }

  void backspaceAndDeleteStillEdit() {
    typeInto(window_->field, QStringLiteral("123"));
    QTest::keyClick(window_->field, Qt::Key_Backspace);
    QTest::keyClick(window_->field, Qt::Key_Home);
    QTest::keyClick(window_->field, Qt::Key_Delete);
    QCOMPARE(window_->field->text(), QStringLiteral("2"));
  }

  void focusSelectsTheFirstCharacters() {
    window_->field->setTextWhole(QStringLiteral("12345678901234"));
    window_->other->setFocus();
    window_->field->setFocus(Qt::TabFocusReason);
    QCOMPARE(window_->field->selectedText(), QStringLiteral("1234567890"));
    window_->other->setFocus();
    window_->field->setFocusSelectLength(3);
    window_->field->setFocus(Qt::MouseFocusReason);
    QCOMPARE(window_->field->selectedText(), QStringLiteral("123"));
  }

  void enterInsertsNothingAndItsReleaseValidatesOnce() {
    window_->field->setRule(vireloft::fields::clampRule(32, 250));
    QSignalSpy committed(window_->field, &NumericField::committed);
    typeInto(window_->field, QStringLiteral("20"));
    QTest::keyPress(window_->field, Qt::Key_Return);
    QCOMPARE(window_->field->text(), QStringLiteral("20"));
    QCOMPARE(committed.count(), 0);
    const int before = beeps();
    QTest::keyRelease(window_->field, Qt::Key_Return);
    QCOMPARE(window_->field->text(), QStringLiteral("32"));
    QCOMPARE(committed.count(), 1);
    QCOMPARE(beeps() - before, 1);
  }

  void leavingValidatesAndLeavingUnchangedValidatesAgain() {
    window_->field->setRule(vireloft::fields::clampRule(32, 250));
    QSignalSpy committed(window_->field, &NumericField::committed);
    typeInto(window_->field, QStringLiteral("300"));
    const int before = beeps();
    leaveTo(window_->other);
    QCOMPARE(window_->field->text(), QStringLiteral("250"));
    QCOMPARE(beeps() - before, 1);
    window_->field->setFocus(Qt::MouseFocusReason);
    leaveTo(window_->other);
    QCOMPARE(window_->field->text(), QStringLiteral("250"));
    QCOMPARE(committed.count(), 2);
    QCOMPARE(beeps() - before, 1);
  }

  void theLimitAppliesToTypingAndPastingButNotToWrittenText() {
    NumericField* field = window_->field;
    field->setMaxChars(4);
    auto rule = vireloft::fields::clampRule(0, 10);
    field->setRule(rule.normalising());
    typeInto(field, QStringLiteral("123456"));
    QCOMPARE(field->text(), QStringLiteral("1234"));
    typeInto(field, QStringLiteral(".125"));
    pressEnter(field);
    QCOMPARE(field->text(), QStringLiteral("0.125"));  // written whole, not cut to "0.12"
    QApplication::clipboard()->setText(QStringLiteral("987654"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("0.125"));  // the paste would exceed the limit
    QApplication::clipboard()->setText(QStringLiteral("12ab"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("12ab"));  // pasted text is not filtered
    leaveTo(window_->other);
    QCOMPARE(field->text(), QStringLiteral("10"));
  }

  void emptiedFieldBecomesTheLowerLimit() {
    NumericField* field = window_->field;
    auto rule = vireloft::fields::clampRule(40, 90);
    field->setRule(rule.normalising());
    typeInto(field, QString());
    QTest::keyClick(field, Qt::Key_Backspace);
    int before = beeps();
    pressEnter(field);
    QCOMPARE(field->text(), QStringLiteral("40"));
    QCOMPARE(beeps() - before, 1);
    auto zeroAllowed = vireloft::fields::clampRule(0, 90);
    field->setRule(zeroAllowed.normalising());
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    before = beeps();
    pressEnter(field);
    QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(beeps() - before, 0);
  }

  void aMessageBoxDoesNotStartASecondValidation() {
    NumericField* field = window_->field;
    vireloft::fields::FieldRule rule;
    auto check = vireloft::fields::above(100);
    check.replacement = [] { return std::string("0"); };
    check.message = vireloft::fields::Message{"Area too large", "Area too large, defaulted to 0 "};
    rule.checks = {check};
    field->setRule(rule);
    int runs = 0;
    connect(field, &NumericField::committed, this, [&] { ++runs; });
    MessageWatcher messages;
    typeInto(field, QStringLiteral("500"));
    leaveTo(window_->other);
    QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(runs, 1);
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Area too large"));
    QCOMPARE(seen[0].text, QStringLiteral("Area too large, defaulted to 0 "));
  }

  // Without a window manager a click from another window can move the focus straight into a
  // second field, and the edited field hears nothing but the window-level focus loss.
  void theValueIsThatOfTheCommittedTextUntilAnEntryIsValidated() {
    NumericField* field = window_->field;
    field->setRule(vireloft::fields::clampRule(32, 250));
    double seenWhileValidating = 0;
    connect(field, &NumericField::committed, this, [&] { seenWhileValidating = field->value(); });
    typeInto(field, QStringLiteral("999"));
    QCOMPARE(field->text(), QStringLiteral("999"));
    QCOMPARE(field->value(), 80.0);  // still the text last committed
    QCOMPARE(field->committedText(), QStringLiteral("80"));
    pressEnter(field);
    QCOMPARE(field->value(), 250.0);  // the entry as its rule took it
    QCOMPARE(seenWhileValidating, 250.0);
    typeInto(field, QStringLiteral("12"));
    field->writeQuietly(QStringLiteral("100"));  // what the program writes is committed at once
    QCOMPARE(field->value(), 100.0);
    field->setText(QStringLiteral("120"));  // so is a text set without typing
    QCOMPARE(field->value(), 120.0);
  }

  // A rule that selects the text again after validation does so while the field keeps the focus
  // (after Enter); a field that lost the focus shows no selection, and the focus selects its text
  // again when it comes back.
  void aFieldThatLostTheFocusShowsNoSelection() {
    NumericField* field = window_->field;
    vireloft::fields::FieldRule rule = vireloft::fields::clampRule(32, 250);
    rule.normalising().reselecting();
    field->setRule(rule);
    typeInto(field, QStringLiteral("300"));
    pressEnter(field);
    QCOMPARE(field->selectedText(), QStringLiteral("250"));
    typeInto(field, QStringLiteral("0120"));
    leaveTo(window_->other);
    QCOMPARE(field->text(), QStringLiteral("120"));
    QVERIFY(!field->hasSelectedText());
    typeInto(field, QStringLiteral("20"));
    leaveTo(window_->other);
    QCOMPARE(field->text(), QStringLiteral("32"));
    QVERIFY(!field->hasSelectedText());
    field->setFocus(Qt::TabFocusReason);
    QCOMPARE(field->selectedText(), QStringLiteral("32"));
  }

  // The tip gives each limit as the field writes it: a limit kept in single precision as the
  // shortest text of the single value, not the double it widens to.
  void theTipGivesTheLimitsAsTheFieldWritesThem() {
    vireloft::fields::FieldRule rule;
    for (const auto& [test, limit] : {std::pair{vireloft::fields::Check::Test::Below, 1.42f},
                                      std::pair{vireloft::fields::Check::Test::Above, 8.52f}}) {
      vireloft::fields::Check check;
      check.test = test;
      check.singlePrecision = true;
      check.limit = [limit = limit] { return static_cast<double>(limit); };
      rule.checks.push_back(check);
    }
    window_->field->setRule(rule);
    window_->field->setUnit(QStringLiteral("psi"));
    QCOMPARE(window_->field->toolTip(), QStringLiteral("Accepted: 1.42 to 8.52 psi"));
    window_->field->setRule(vireloft::fields::clampRule(0.1, 0.3));
    QCOMPARE(window_->field->acceptedText(), QStringLiteral("Accepted: 0.1 to 0.3 psi"));
  }

  void anEditedFieldIsValidatedBeforeTheFocusIsUsedElsewhereInItsWindow() {
    NumericField* field = window_->field;
    field->setRule(vireloft::fields::clampRule(0, 100));
    auto* second = new NumericField(QStringLiteral("Second"), QStringLiteral("5"),
                                    CharClass::Decimal, 0, window_.get());
    window_->layout()->addWidget(second);
    int runs = 0;
    connect(field, &NumericField::committed, this, [&] { ++runs; });

    typeInto(field, QStringLiteral("999"));
    QWidget elsewhere;
    activate(&elsewhere);  // the field loses the focus with the whole window: no validation
    QCOMPARE(field->text(), QStringLiteral("999"));
    QCOMPARE(runs, 0);

    // The click lands on the second field as the window comes back: the window's focus goes
    // there, and no focus-out reaches the edited field.
    second->setFocus(Qt::OtherFocusReason);
    activate(window_.get());
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("100"), 2000);
    QCOMPARE(runs, 1);

    // A field that was not edited since is not validated again by focus moving about.
    window_->other->setFocus(Qt::OtherFocusReason);
    QCOMPARE(runs, 1);
  }

 private:
  std::unique_ptr<FieldWindow> window_;
};

VIRELOFT_UI_TEST(NumericFieldTest)
#include "numericfield_test.moc"
