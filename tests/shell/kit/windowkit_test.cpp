#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/kit/colours.h"
#include "shell/kit/frames.h"
#include "shell/kit/keyboard.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/placement.h"
#include "shell/kit/results.h"
#include "shell/kit/sizes.h"
#include "shell/modulewindow.h"
#include "support/contrast.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::shell;
using vireloft::shell::ModuleId;

class WindowKitTest : public QObject {
  Q_OBJECT

 private:
  // What a screen reader says a control is: its name, or for a list box (whose name on Linux is
  // its current entry) the caption tied to it, else its description (the frame around it, which
  // Qt also offers as a label, names no single control).
  static QString spokenName(QWidget* w) {
    QAccessibleInterface* ax = QAccessible::queryAccessibleInterface(w);
    if (!ax) return {};
    if (!qobject_cast<QComboBox*>(w)) return ax->text(QAccessible::Name);
    for (const auto& [label, relation] : ax->relations(QAccessible::Label))
      if (label && qobject_cast<QLabel*>(label->object())) return label->text(QAccessible::Name);
    return ax->text(QAccessible::Description);
  }

  // A dark palette as a dark desktop theme gives it: every role dark, every text light.
  static QPalette darkPalette() { return vireloft::testing::darkDesktopPalette(); }

 private slots:
  void contrastRatioRunsFromOneToTwentyOne() {
    QCOMPARE(kit::contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(kit::contrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(kit::contrastRatio(QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)), 1.0);
  }

  void everyToneIsReadableInLightAndDarkPalettes() {
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    for (const QPalette& palette : {light, darkPalette()}) {
      for (kit::Tone tone : {kit::Tone::Result, kit::Tone::Warning, kit::Tone::Marked}) {
        const kit::ColourPair pair = kit::colours(tone, palette);
        QVERIFY2(kit::contrastRatio(pair.background, pair.text) >= 4.5,
                 qPrintable(pair.background.name() + QLatin1Char('/') + pair.text.name()));
      }
    }
    // A dark palette gets a dark result box, not the light blue with light text.
    QVERIFY(kit::colours(kit::Tone::Result, darkPalette()).background.lightness() < 128);
    QVERIFY(kit::colours(kit::Tone::Result, light).background.lightness() >= 128);
  }

  void theCircuitDrawingFollowsThePaletteWithWaterOfItsOwnHue() {
    const QPalette light(QColor(0xef, 0xef, 0xef), QColor(0xef, 0xef, 0xef));
    for (const QPalette& palette : {light, darkPalette()}) {
      const kit::CircuitColours c = kit::circuitColours(palette);
      QCOMPARE(c.ink, palette.color(QPalette::WindowText));
      QCOMPARE(c.paper, palette.color(QPalette::Base));
      QCOMPARE(c.idle, palette.color(QPalette::Disabled, QPalette::WindowText));
      // Lines on the window and symbols filled with paper read as the window's own texts do.
      QVERIFY(kit::contrastRatio(c.ink, palette.color(QPalette::Window)) >= 4.5);
      QVERIFY(kit::contrastRatio(c.ink, c.paper) >= 4.5);
      // Red out, blue back, whatever the palette.
      QCOMPARE(c.supplyWater, kit::circuitColours(light).supplyWater);
      QCOMPARE(c.returnWater, kit::circuitColours(light).returnWater);
      QVERIFY(c.supplyWater.red() > 2 * c.supplyWater.blue());
      QVERIFY(c.returnWater.blue() > 2 * c.returnWater.red());
    }
  }

  void aResultBoxFollowsAChangeOfTheApplicationPalette() {
    const QPalette before = QApplication::palette();
    QWidget window;
    kit::ResultBox* box = kit::resultBox(&window, QStringLiteral("Box"), 60);
    QApplication::setPalette(darkPalette());
    const kit::ColourPair dark = kit::colours(kit::Tone::Result, darkPalette());
    QTRY_COMPARE_WITH_TIMEOUT(box->palette().color(QPalette::Base), dark.background, 2000);
    QCOMPARE(box->palette().color(QPalette::Text), dark.text);
    QApplication::setPalette(before);
    QTRY_COMPARE_WITH_TIMEOUT(box->palette().color(QPalette::Base),
                              kit::colours(kit::Tone::Result, before).background, 2000);
  }

  // Captions on a picture on paper are ink on the paper, whatever the palette; the controls with
  // a background of their own keep the palette's colours.
  void aPictureOnPaperGivesItsCaptionsItsInk() {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette());
    QWidget picture;
    kit::onPaper(&picture);
    QLabel* caption = kit::caption(&picture, QStringLiteral("Flow rate"));
    auto* field = new NumericField(&picture);
    const kit::PictureColours colours = kit::pictureColours();
    QCOMPARE(caption->palette().color(caption->foregroundRole()), colours.ink);
    QCOMPARE(caption->palette().color(QPalette::Window), colours.paper);
    QVERIFY(kit::contrastRatio(colours.ink, colours.paper) >= 4.5);
    QCOMPARE(field->palette().color(QPalette::Base), darkPalette().color(QPalette::Base));
    QCOMPARE(field->palette().color(QPalette::Text), darkPalette().color(QPalette::Text));
    QApplication::setPalette(before);
  }

  // A list's selected entry reads whatever highlight the theme pairs with its text: a highlight
  // that already reads is kept, one that does not is darkened (light text) or lightened (dark).
  void aSelectedEntryReadsOnEveryThemesHighlight_data() {
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Fusion, white on mid blue (3.7)")
        << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white) << false;
    QTest::newRow("Adwaita, white on blue (3.8)")
        << QColor(0x35, 0x84, 0xe4) << QColor(Qt::white) << false;
    QTest::newRow("dark theme, white on blue (4.0)")
        << QColor(0x2a, 0x82, 0xda) << QColor(Qt::white) << false;
    QTest::newRow("black on blue (3.5)") << QColor(0x2f, 0x64, 0xa0) << QColor(Qt::black) << false;
    QTest::newRow("white on navy, already readable")
        << QColor(0x1d, 0x3d, 0x5e) << QColor(Qt::white) << true;
  }
  void aSelectedEntryReadsOnEveryThemesHighlight() {
    QFETCH(QColor, highlight);
    QFETCH(QColor, text);
    QFETCH(bool, kept);
    QPalette palette;
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, text);
    const kit::ColourPair pair = kit::selectionColours(palette);
    QCOMPARE(pair.text, text);
    QVERIFY2(kit::contrastRatio(pair.background, pair.text) >= 4.5,
             qPrintable(pair.background.name()));
    QCOMPARE(pair.background == highlight, kept);
    // The theme's own colour, darker or lighter.
    QVERIFY2(qAbs(pair.background.hsvHue() - highlight.hsvHue()) <= 3,
             qPrintable(pair.background.name()));
  }

  // The launcher's sky stays dark enough for its white and yellow texts from top to bottom.
  void theTextsOnTheSkyReadAtEveryHeight() {
    const kit::SkyColours sky = kit::skyColours();
    for (const QColor& back : {sky.top, sky.bottom})
      for (const QColor& text : {sky.text, sky.link})
        QVERIFY2(kit::contrastRatio(back, text) >= 4.5,
                 qPrintable(text.name() + QLatin1Char('/') + back.name()));
  }

  // A result label is read-only text to a screen reader, named for what it is, with its result
  // as its value.
  void aResultLabelIsReadOnlyTextNamedForWhatItIs() {
    QWidget window;
    auto* label = new kit::ResultLabel(&window);
    label->setResult(QStringLiteral(".008"));
    label->setAccessibleName(QStringLiteral("Branch 1 resistance"));
    QAccessibleInterface* ax = QAccessible::queryAccessibleInterface(label);
    QVERIFY(ax);
    QVERIFY(ax->state().readOnly);
    QCOMPARE(ax->role(), QAccessible::StaticText);
    QCOMPARE(ax->text(QAccessible::Name), QStringLiteral("Branch 1 resistance"));
    QCOMPARE(ax->text(QAccessible::Value), QStringLiteral(".008"));
    auto* box = kit::resultBox(&window, QStringLiteral("Box"), 60);
    QVERIFY(QAccessible::queryAccessibleInterface(box)->state().readOnly);
  }

  // Tab and Shift+Tab into a group of option buttons land on its checked one, however the focus
  // went through the group before; the arrow keys move within it.
  void tabIntoAGroupOfOptionsLandsOnTheCheckedOne() {
    kit::installKeyboardConventions();  // as the shell does
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    column->addWidget(before);
    QList<QRadioButton*> options;
    for (int i = 0; i < 3; ++i) {
      options << kit::optionButton(&window, QStringLiteral("Option%1").arg(i),
                                   QStringLiteral("Option %1").arg(i + 1));
      column->addWidget(options.last());
    }
    auto* after = new QLineEdit(&window);
    column->addWidget(after);
    // The first option had the focus once (Qt then keeps it as the one Tab reaches) and the
    // third is checked from code, as opening a design does.
    vireloft::testing::activate(&window);
    options[0]->setFocus(Qt::MouseFocusReason);
    options[2]->setChecked(true);
    before->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), options[2]);
    QTest::keyClick(options[2], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), options[2]);
    QTest::keyClick(options[2], Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), options[1]);
    QVERIFY(options[1]->isChecked());
    QTest::keyClick(options[1], Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), before);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), options[1]);
  }

  // Where windows open: within the screen's free area, over the middle of their window, beside it.
  void windowsOpenWithinTheScreenOverOrBesideTheirWindow() {
    const QRect screen(0, 0, 1366, 728);
    const QMargins frame(4, 30, 4, 4);
    QCOMPARE(kit::fittingSize(QSize(792, 570), screen, frame), QSize(792, 570));
    QCOMPARE(kit::fittingSize(QSize(792, 570), QRect(0, 0, 512, 320), frame), QSize(504, 286));
    QCOMPARE(kit::inside(QRect(1000, 600, 400, 300), screen), QPoint(966, 428));
    QCOMPARE(kit::inside(QRect(-20, -5, 2000, 300), screen), QPoint(0, 0));
    QCOMPARE(kit::centredOn(QRect(100, 50, 800, 600), QSize(400, 300), screen), QPoint(300, 200));
    QCOMPARE(kit::centredOn(QRect(0, 0, 200, 100), QSize(400, 300), screen), QPoint(0, 0));
    // Beside: right, else left, else narrowed to the wider side, else over the right edge.
    QCOMPARE(kit::besideOf(QRect(10, 20, 800, 600), QSize(500, 400), 300, screen),
             QRect(810, 20, 500, 400));
    QCOMPARE(kit::besideOf(QRect(700, 20, 600, 600), QSize(500, 400), 300, screen),
             QRect(200, 20, 500, 400));
    QCOMPARE(kit::besideOf(QRect(10, 20, 800, 600), QSize(700, 400), 300, screen),
             QRect(810, 20, 556, 400));
    QCOMPARE(kit::besideOf(QRect(200, 20, 1000, 600), QSize(700, 400), 300, screen),
             QRect(666, 20, 700, 400));
  }

  void aResultBoxIsReadOnlyClickFocusedAndShowsTheBeginningOfALongText() {
    QWidget window;
    kit::ResultBox* box = kit::resultBox(&window, QStringLiteral("TextResults(1)"), 60);
    QCOMPARE(box->objectName(), QStringLiteral("TextResults(1)"));
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
    box->setResult(QStringLiteral("61469119.7"));
    QCOMPARE(box->text(), QStringLiteral("61469119.7"));
    QCOMPARE(box->cursorPosition(), 0);
    box->setText(QStringLiteral("12345678901234567890"));
    QCOMPARE(box->cursorPosition(), 0);
  }

  void aTextTooLongShowsItsBeginningAnEllipsisAndTheWholeTextAsToolTip() {
    QWidget window;
    kit::ResultBox* box = kit::resultBox(&window, QStringLiteral("Box"), 60);
    kit::ResultLabel label(&window);
    label.setFixedWidth(60);
    window.show();
    const QString digits = QStringLiteral("12345678901234567890");
    box->setResult(digits);
    label.setResult(digits);
    for (const QString& shown : {box->shownText(), label.shownText()}) {
      QVERIFY2(shown.startsWith(QLatin1Char('1')) && shown.endsWith(QChar(0x2026)),
               qPrintable(shown));
      QVERIFY(shown.size() < digits.size());
    }
    QCOMPARE(box->toolTip(), digits);
    QCOMPARE(label.toolTip(), digits);
    QCOMPARE(box->text(), digits);  // the box still holds the whole text

    // A text that fits is shown whole, without a tool tip.
    box->setResult(QStringLiteral("4.5"));
    label.setResult(QStringLiteral("4.5"));
    QCOMPARE(box->shownText(), QStringLiteral("4.5"));
    QCOMPARE(label.shownText(), QStringLiteral("4.5"));
    QVERIFY(box->toolTip().isEmpty());
    QVERIFY(label.toolTip().isEmpty());

    // Widening the box shows more of the text.
    box->setResult(digits);
    box->setFixedWidth(400);
    QTRY_COMPARE_WITH_TIMEOUT(box->width(), 400, 2000);
    QCOMPARE(box->shownText(), digits);
    QVERIFY(box->toolTip().isEmpty());
  }

  // The shown text is worked out again for a new font, and for a text written past setResult.
  void aResultIsShortenedAgainInAnotherFontAndForAnyText() {
    QWidget window;
    kit::ResultBox* box = kit::resultBox(&window, QStringLiteral("Box"), 60);
    kit::ResultLabel label(&window);
    label.setFixedWidth(60);
    window.show();
    const QString digits = QStringLiteral("12345");
    box->setResult(digits);
    label.setResult(digits);
    QCOMPARE(box->shownText(), digits);
    QCOMPARE(label.shownText(), digits);

    QFont large = window.font();
    large.setPointSize(large.pointSize() * 4);
    box->setFont(large);
    label.setFont(large);
    for (const QString& shown : {box->shownText(), label.shownText()})
      QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QCOMPARE(box->toolTip(), digits);
    QCOMPARE(label.toolTip(), digits);

    label.setText(QStringLiteral("9"));
    QCOMPARE(label.shownText(), QStringLiteral("9"));
  }

  // A control in a frame that changes repaints the frame under it from a copy: the frame is drawn
  // again only when it changes, or when it is shown again.
  void aFrameIsDrawnOnceForTheControlsThatChangeInIt() {
    QWidget window;
    QGroupBox* box =
        kit::frame(&window, QStringLiteral("Frameresults"), QStringLiteral("RESULTS:"));
    auto* layout = new QVBoxLayout(box);
    auto* label = new QLabel(QStringLiteral("0"), box);
    layout->addWidget(label);
    window.resize(200, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* frame = qobject_cast<kit::Frame*>(box);
    QVERIFY(frame);
    vireloft::testing::PaintCounter paints;
    paints.flush();
    const int drawn = frame->drawings();
    QVERIFY(drawn >= 1);

    paints.reset();
    label->setText(QStringLiteral("12,345"));
    paints.flush();
    QVERIFY(paints.count(box) >= 1);  // under the label
    QCOMPARE(frame->drawings(), drawn);

    box->setTitle(QStringLiteral("Results"));
    paints.flush();
    QCOMPARE(frame->drawings(), drawn + 1);

    // Hidden, the frame holds no copy: shown again, it is drawn again.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    paints.flush();
    QCOMPARE(frame->drawings(), drawn + 2);
  }

  void theHighFlowNoteIsAHiddenWarningFrameWithTheNote() {
    QWidget window;
    QGroupBox* note = kit::highFlowNote(&window);
    QCOMPARE(note->objectName(), QStringLiteral("NoteHignFlow"));
    QCOMPARE(note->title(), QStringLiteral("Warning"));
    QVERIFY(note->isHidden());
    const auto texts = note->findChildren<QLabel*>();
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.front()->text(),
             QStringLiteral("NOTE: The circulator is currently operating at low head and high flow "
                            "rate. It suggests checking validity of the current head and flow "
                            "rate with circulator manufacturer before basing design on this "
                            "operating condition."));
  }

  // The warnings a window shows: its own warning frames that are not hidden within it, whatever
  // the window itself; neither plain frames nor the warnings of its tool windows.
  void shownWarningsAreTheWindowsOwnVisibleWarningFrames() {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    QGroupBox* velocity =
        kit::warningFrame(&window, QStringLiteral("Velocity"), QStringLiteral("Warning!"));
    auto* row = new QHBoxLayout(velocity);
    for (const char* text : {"Current Velocity", " V=", "4.5", "ft/sec"})
      row->addWidget(kit::caption(velocity, QString::fromUtf8(text)));
    QLabel* hiddenText = kit::caption(velocity, QStringLiteral("not shown"));
    hiddenText->hide();
    column->addWidget(velocity);
    QGroupBox* hidden = kit::warningFrame(&window, QStringLiteral("Hidden"), QStringLiteral("W"));
    kit::caption(hidden, QStringLiteral("hidden warning"));
    hidden->hide();
    QGroupBox* plain = kit::frame(&window, QStringLiteral("Plain"), QStringLiteral("RESULTS:"));
    kit::caption(plain, QStringLiteral("a result"));
    QGroupBox* note = kit::highFlowNote(&window);
    auto* tool = new QWidget(&window, Qt::Window);
    QGroupBox* toolWarning = kit::warningFrame(tool, QStringLiteral("Tool"), QStringLiteral("W"));
    kit::caption(toolWarning, QStringLiteral("the tool window's warning"));
    tool->show();

    QCOMPARE(kit::shownWarnings(&window),
             QStringList{QStringLiteral("Current Velocity V= 4.5 ft/sec")});
    note->show();
    QCOMPARE(kit::shownWarnings(&window).size(), 2);
    QVERIFY(kit::shownWarnings(&window).at(1).startsWith(QStringLiteral("NOTE: The circulator")));
    window.show();
    QCOMPARE(kit::shownWarnings(&window).size(), 2);
    window.hide();
    QCOMPARE(kit::shownWarnings(&window).size(), 2);
    QCOMPARE(kit::shownWarnings(tool), QStringList{QStringLiteral("the tool window's warning")});
  }

  // A screen reader's view of every window of the program.
  void everyControlHasANameAndEveryFieldItsRange_data() {
    QTest::addColumn<int>("module");
    QTest::newRow("room") << int(ModuleId::RoomLoad);
    QTest::newRow("baseboard") << int(ModuleId::Baseboard);
    QTest::newRow("circuit") << int(ModuleId::Circuit);
    QTest::newRow("tank") << int(ModuleId::Expansion);
    QTest::newRow("fluids") << int(ModuleId::Fluids);
  }
  void everyControlHasANameAndEveryFieldItsRange() {
    QFETCH(int, module);
    vireloft::testing::ShellFixture fixture;
    fixture.makeShell().showModule(static_cast<ModuleId>(module));
    QWidget* window = fixture.shell()->module(static_cast<ModuleId>(module));
    vireloft::testing::activate(window);
    QHash<QString, QWidget*> named;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      // Parts of a composite control (a spin box's own line edit) speak through it.
      if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) ||
          w->metaObject() == &QWidget::staticMetaObject ||
          qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        continue;
      const QString name = spokenName(w);
      QVERIFY2(!name.trimmed().isEmpty(), qPrintable(w->objectName() + " has no name"));
      // Two controls share a name only when they carry the same caption (two buttons
      // "Area Volume Calculator").
      if (QWidget* other = named.value(name)) {
        auto* a = qobject_cast<QAbstractButton*>(w);
        auto* b = qobject_cast<QAbstractButton*>(other);
        QVERIFY2(a && b && a->text() == b->text(),
                 qPrintable(w->objectName() + " and " + other->objectName() + ": " + name));
      }
      named.insert(name, w);
      if (auto* field = qobject_cast<NumericField*>(w))
        QVERIFY2(!field->toolTip().isEmpty(), qPrintable(field->objectName()));
    }
  }

  void aFieldsTipGivesTheRangeItsRuleEnforcesWithItsUnit() {
    vireloft::testing::ShellFixture fixture;
    fixture.makeShell().showModule(ModuleId::Fluids);
    QWidget* fluids = fixture.shell()->module(ModuleId::Fluids);
    vireloft::testing::activate(fluids);
    auto* temperature = vireloft::testing::find<NumericField>(fluids, "SYSTEMP(1)");
    QCOMPARE(temperature->toolTip(), QStringLiteral("Accepted: 32 to 250 ° F"));
    QCOMPARE(QAccessible::queryAccessibleInterface(temperature)->text(QAccessible::Name),
             QStringLiteral("Fluid Temperature="));

    fixture.shell()->showModule(ModuleId::RoomLoad);
    QWidget* room = fixture.shell()->module(ModuleId::RoomLoad);
    vireloft::testing::activate(room);
    // The windows' limit follows the wall and door areas as they stand.
    auto* windows = vireloft::testing::find<NumericField>(room, "Area(1)");
    QCOMPARE(windows->acceptedText(), QStringLiteral("Accepted: 0 to 490"));
    QCOMPARE(QAccessible::queryAccessibleInterface(windows)->text(QAccessible::Name),
             QStringLiteral("Windows, Gross Area (Sq. ft)"));
  }

  // Every output of every window, at its real size, shows the beginning of a 20-digit text
  // (with an ellipsis and the whole text in its tool tip where it cannot show all of it).
  void everyOutputShowsTheBeginningOfALongNumber_data() {
    everyControlHasANameAndEveryFieldItsRange_data();
  }
  void everyOutputShowsTheBeginningOfALongNumber() {
    QFETCH(int, module);
    vireloft::testing::ShellFixture fixture;
    fixture.makeShell().showModule(static_cast<ModuleId>(module));
    QWidget* window = fixture.shell()->module(static_cast<ModuleId>(module));
    vireloft::testing::activate(window);
    const QString digits = QStringLiteral("12345678901234567890");
    int outputs = 0;
    auto check = [&](QWidget* output, const QString& shown, const QString& tip) {
      ++outputs;
      QVERIFY2(shown.startsWith(QStringLiteral("1")),
               qPrintable(output->objectName() + ": " + shown));
      if (shown != digits) {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(output->objectName() + ": " + shown));
        // A hidden output writes its tip when it is shown.
        if (output->isVisible()) QCOMPARE(tip, digits);
      }
    };
    for (auto* box : window->findChildren<kit::ResultBox*>()) {
      box->setResult(digits);
      check(box, box->shownText(), box->toolTip());
    }
    for (auto* label : window->findChildren<kit::ResultLabel*>()) {
      label->setResult(digits);
      check(label, label->shownText(), label->toolTip());
    }
    QVERIFY(outputs > 0);
  }

  // Under Fusion with a dark palette, every result and warning keeps its text readable.
  void resultsAndWarningsAreReadableInADarkTheme() {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette());
    QCoreApplication::processEvents();
    vireloft::testing::ShellFixture fixture;
    fixture.makeShell().LoadAllModules();
    for (ModuleId id : vireloft::shell::ModuleLoadOrder) {
      QWidget* window = fixture.shell()->module(id);
      for (auto* box : window->findChildren<kit::ResultBox*>()) {
        const QPalette& p = box->palette();
        QVERIFY2(kit::contrastRatio(p.color(QPalette::Base), p.color(QPalette::Text)) >= 4.5,
                 qPrintable(box->objectName()));
      }
      for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->autoFillBackground()) continue;  // painted on the window's own, readable colours
        const QPalette& p = w->palette();
        QVERIFY2(
            kit::contrastRatio(p.color(w->backgroundRole()), p.color(QPalette::WindowText)) >= 4.5,
            qPrintable(w->objectName()));
      }
    }
    QApplication::setPalette(before);
  }

  void twipsConvertAtFifteenToAPixel() {
    QCOMPARE(pixelsFromTwips(11880), 792);
    QCOMPARE(pixelsFromTwips(8190), 546);
    QCOMPARE(twipsFromPixels(10), 150.0);
  }
};

VIRELOFT_UI_TEST(WindowKitTest)
#include "windowkit_test.moc"
