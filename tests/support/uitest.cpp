/*
 * Implements the window tests' support. Controls are looked up by object name, and a failed lookup
 * fails the test and lists the names that do exist. There are also keyboard and focus helpers,
 * checks of size and shown state, paint and URL recorders, and the modal-window machinery. Each
 * ExpectModal joins a file-level list while it lives. DialogWatchdog polls the active modal widget
 * every 10 ms and offers it to that list, newest first, before treating it as unexpected.
 * registerTest fills a static registry that runTests executes.
 */
#include "support/uitest.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextStream>
#include <QTreeWidget>
#include <algorithm>

#include "shell/kit/feedback.h"
#include "shell/kit/sizes.h"

namespace vireloft::testing {

namespace {
// The watchdog walks this list backwards, so the newest declaration gets the first say.
QList<ExpectModal*> expectations;  // living declarations, oldest first
}

QStringList objectNames(const QObject* root) {
  QStringList names;
  // The root counts as well, and the names are sorted so that failure messages list them in a
  // stable order.
  if (!root->objectName().isEmpty()) names << root->objectName();
  for (const QObject* child : root->findChildren<QObject*>())
    if (!child->objectName().isEmpty()) names << child->objectName();
  names.sort();
  return names;
}

QObject* findNamed(QObject* root, const QString& name) {
  if (!root) {
    QTest::qFail(qPrintable(QStringLiteral("no window to look for '%1' in").arg(name)), __FILE__,
                 __LINE__);
    return nullptr;
  }
  if (root->objectName() == name) return root;
  // findChildren searches all descendants, not only direct children.
  auto matches = root->findChildren<QObject*>(name);
  // A window's tool windows are its children; a name they share with the window's own controls
  // means the window's control.
  if (matches.size() > 1 && root->isWidgetType()) {
    // window() is the top-level widget holding root. A widget match inside another top-level
    // window (a tool window) is dropped, while non-widget matches such as actions stay. So two
    // "OK" buttons, one in root's window and one in its tool window, leave one match.
    const QWidget* window = static_cast<QWidget*>(root)->window();
    matches.removeIf([window](QObject* o) {
      return o->isWidgetType() && static_cast<QWidget*>(o)->window() != window;
    });
  }
  if (matches.size() == 1) return matches.first();
  const QString problem = matches.isEmpty()
                              ? QStringLiteral("no control named '%1'; there are: %2")
                              : QStringLiteral("several controls named '%1'; names: %2");
  QTest::qFail(qPrintable(problem.arg(name, objectNames(root).join(QStringLiteral(", ")))),
               __FILE__, __LINE__);
  // The caller gets null after the failure; find<T> then hands back its spare control.
  return nullptr;
}

QWidget* topLevel(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

void activate(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  // On a timeout the helper only warns and the test goes on.
  if (!QTest::qWaitForWindowActive(window, 2000))
    qWarning("window %s did not become active", qPrintable(window->objectName()));
}

void typeInto(QLineEdit* field, const QString& text) {
  if (QApplication::activeWindow() != field->window()) activate(field->window());
  // A field that already has the focus gets all its text selected so that the typing replaces it.
  // Otherwise focusing it as a click would lets the field's own focus handling decide what the
  // typing replaces.
  if (field->hasFocus()) {
    field->setSelection(0, static_cast<int>(field->text().size()));
  } else {
    field->setFocus(Qt::MouseFocusReason);
  }
  QTest::keyClicks(field, text);
}

void pressEnter(QWidget* field) { QTest::keyClick(field, Qt::Key_Return); }

void leaveTo(QWidget* next) { next->setFocus(Qt::MouseFocusReason); }

int beeps() { return shell::beepCount(); }

QString shownCaption(const QObject* control) {
  if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
  return QString();
}

void verifyModuleSize(QMainWindow* window) {
  using shell::pixelsFromTwips;
  // The height adds the menu bar's own hint, since the twips measure only the area below it.
  const QSize module(pixelsFromTwips(11880),
                     pixelsFromTwips(8190) + window->menuBar()->sizeHint().height());
  QCOMPARE(window->size(), module);
  auto* scroller = find<QScrollArea>(window, QStringLiteral("moduleScroller"));
  const QSize least = scroller->widget()->minimumSizeHint();
  const QSize room = scroller->maximumViewportSize();
  // The content fits without scroll bars only if its minimum size fits the viewport; the failure
  // message gives the size that did not fit.
  QVERIFY2(least.width() <= room.width(), qPrintable(QString::number(least.width())));
  QVERIFY2(least.height() <= room.height(), qPrintable(QString::number(least.height())));
}

void verifyTextHasRoom(const QWidget* w, const QString& what) {
  // Widgets of any other kind return without a check, so they pass.
  if (!(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
        qobject_cast<const QGroupBox*>(w)))
    return;
  const QSize need = w->minimumSizeHint();
  QVERIFY2(w->width() >= need.width() && w->height() >= need.height(),
           qPrintable(what + QStringLiteral(" %1x%2 needs %3x%4")
                                 .arg(w->width())
                                 .arg(w->height())
                                 .arg(need.width())
                                 .arg(need.height())));
}

QStringList shownState(QWidget* window) {
  QStringList lines;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Controls of dialogs or tool windows have another window() and are left out.
    if (w->window() != window) continue;
    // An unnamed control is listed under its class name, for example "QLabel: ".
    const QString name =
        (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                   : w->objectName()) +
        QStringLiteral(": ");
    // isVisibleTo judges visibility relative to the window, so the result does not depend on
    // whether the window itself is shown.
    if (!w->isVisibleTo(window)) {
      lines << name + QStringLiteral("hidden");
      continue;
    }
    QString shown;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      shown = edit->text();
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      shown = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      shown = button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QString());
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      shown = QString::number(list->currentIndex()) + QLatin1Char(' ') + list->currentText();
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
      shown = QString::number(slider->value());
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
      shown = QString::number(spin->value());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      // The first column of each top-level entry is listed, with the current one marked " [x]",
      // and every entry is followed by " | ".
      for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        shown += tree->topLevelItem(i)->text(0);
        if (tree->topLevelItem(i) == tree->currentItem()) shown += QStringLiteral(" [x]");
        shown += QStringLiteral(" | ");
      }
    } else {
      continue;  // a frame or a picture: what it shows is its controls' or its own drawing's
    }
    lines << name + shown;
  }
  // Checkable menu actions follow the controls, as "name: [x]" or "name: [ ]".
  for (QAction* action : window->findChildren<QAction*>())
    if (action->isCheckable())
      lines << action->objectName() +
                   (action->isChecked() ? QStringLiteral(": [x]") : QStringLiteral(": [ ]"));
  return lines;
}

QString unevenAdvances(const QFont& font, const QString& characters) {
  const QFontMetricsF metrics(font);
  QString list;
  bool even = true;
  for (const QChar c : characters) {
    const qreal advance = metrics.horizontalAdvance(c);
    // Every advance is compared with the first character's advance. Once one differs, even stays
    // false, but the loop goes on so that the message lists every advance.
    even = even && advance == metrics.horizontalAdvance(characters.front());
    QTextStream(&list) << '\'' << c << "' " << advance << "  ";
  }
  // QFontInfo names the family actually matched, which may differ from the one requested.
  return even ? QString() : QStringLiteral("in %1: %2").arg(QFontInfo(font).family(), list);
}

ExpectModal::ExpectModal(Answer answer) : answer_(std::move(answer)) { expectations.append(this); }

ExpectModal::~ExpectModal() { expectations.removeOne(this); }

MessageWatcher::MessageWatcher(QMessageBox::StandardButton answer)
    : expect_([this, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        seen_.append({box->windowTitle(), box->text()});
        QAbstractButton* button = box->button(answer);
        // When the box lacks the requested button, its default button is pressed; when it has
        // neither, the box is accepted.
        if (!button) button = box->defaultButton();
        if (button) {
          button->click();
        } else {
          box->accept();
        }
        return true;
      }) {}

QList<MessageWatcher::Seen> MessageWatcher::take() {
  QList<Seen> taken;
  // The swap leaves seen_ empty, so the next take() returns only later messages.
  taken.swap(seen_);
  return taken;
}

DialogWatchdog::DialogWatchdog() {
  connect(&timer_, &QTimer::timeout, this, &DialogWatchdog::poll);
  // A modal dialog runs its own event loop, and that loop keeps delivering this timer, so the poll
  // also happens while a test is blocked in the dialog.
  timer_.start(10);
}

DialogWatchdog::~DialogWatchdog() {
  // Only windows seen outside test functions are reported here; the others already failed their
  // test.
  for (const Seen& seen : std::as_const(unexpected_))
    if (!seen.inTest)
      qCritical("unexpected modal window '%s' outside the tests: %s", qPrintable(seen.title),
                qPrintable(seen.text));
}

int DialogWatchdog::outsideTests() const {
  return static_cast<int>(std::count_if(unexpected_.begin(), unexpected_.end(),
                                        [](const Seen& s) { return !s.inTest; }));
}

void DialogWatchdog::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  // The first declaration that returns true has taken the window, and polling stops for this
  // round.
  for (auto it = expectations.rbegin(); it != expectations.rend(); ++it)
    if ((*it)->answer_(modal)) return;

  auto* box = qobject_cast<QMessageBox*>(modal);
  const QString text =
      box ? box->text()
          : QStringLiteral("<%1 '%2'>").arg(modal->metaObject()->className(), modal->objectName());
  // currentTestFunction() is null when no test function is running.
  const bool inTest = QTest::currentTestFunction() != nullptr;
  unexpected_.append({modal->windowTitle(), text, inTest});
  const QString failure =
      QStringLiteral("unexpected modal window '%1': %2").arg(modal->windowTitle(), text);
  // Rejecting a QDialog ends its exec(); any other modal widget is closed.
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
  if (modal->isVisible()) modal->hide();  // a window that refused to close
  // The failure is recorded only after the window is out of the way.
  if (inTest) QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
}

// The old HOME is saved before it is changed, so that the destructor can restore it. qFatal ends
// the run if no folder could be made.
TestHome::TestHome() : savedHome_(qgetenv("HOME")), folder_(std::make_unique<QTemporaryDir>()) {
  if (!folder_->isValid())
    qFatal("no temporary home folder: %s", qPrintable(folder_->errorString()));
  qputenv("HOME", QFile::encodeName(folder_->path()));
  // Test mode makes QStandardPaths use separate test locations, and these lie under the temporary
  // HOME.
  QStandardPaths::setTestModeEnabled(true);
}

// folder_ is destroyed after this body runs, and QTemporaryDir removes its folder by default.
TestHome::~TestHome() { qputenv("HOME", savedHome_); }

QString TestHome::path() const { return folder_->path(); }

// An application-wide filter sees the paint events of every widget.
PaintCounter::PaintCounter() { qApp->installEventFilter(this); }

PaintCounter::~PaintCounter() { qApp->removeEventFilter(this); }

void PaintCounter::flush() {
  // The steps repeat so that events posted while earlier ones were handled are delivered too.
  for (int pass = 0; pass < 3; ++pass) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

QStringList PaintCounter::painted() const {
  QStringList list;
  for (auto it = counts_.cbegin(); it != counts_.cend(); ++it)
    list << QStringLiteral("%1 x%2").arg(names_.value(it.key())).arg(it.value());
  list.sort();
  return list;
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched->isWidgetType()) {
    ++counts_[watched];
    names_[watched] = watched->objectName().isEmpty()
                          ? QString::fromLatin1(watched->metaObject()->className())
                          : watched->objectName();
  }
  // Returning false lets every event reach its widget as usual.
  return false;
}

UrlRecorder::UrlRecorder() {
  // QDesktopServices::openUrl hands URLs of these schemes to the slot named "open" instead of the
  // desktop.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
}

UrlRecorder::~UrlRecorder() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

namespace {

struct RegisteredTest {
  QString name;
  TestFactory make;
};

std::vector<RegisteredTest>& registeredTests() {
  // A function-local static exists before its first use, so registrations made by other files'
  // static initializers work whatever the order of initialization.
  static std::vector<RegisteredTest> tests;
  return tests;
}

}  // namespace

bool registerTest(const char* file, TestFactory make) {
  registeredTests().push_back(
      {QFileInfo(QString::fromUtf8(file)).completeBaseName(), std::move(make)});
  return true;
}

int runTests(int argc, char** argv) {
  const auto& tests = registeredTests();
  // A first argument that begins with '-' is a Qt Test option, so every test runs and gets the
  // whole argv.
  const bool named = argc > 1 && argv[1][0] != '-';
  if (!named) {
    int failed = 0;
    for (const RegisteredTest& test : tests) failed += QTest::qExec(test.make().get(), argc, argv);
    return failed;
  }
  const QString name = QString::fromLocal8Bit(argv[1]);
  for (const RegisteredTest& test : tests) {
    if (test.name != name) continue;
    // The test's own arguments follow its name; Qt Test reads them after the program's name.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    return QTest::qExec(test.make().get(), static_cast<int>(arguments.size()), arguments.data());
  }
  QStringList known;
  for (const RegisteredTest& test : tests) known << test.name;
  qCritical("no window test named %s; there are: %s", argv[1],
            qPrintable(known.join(QStringLiteral(", "))));
  // An unknown name counts as one failure.
  return 1;
}

}  // namespace vireloft::testing
