#pragma once
// Shared support of the window tests: offscreen application, controls found by name, keyboard
// helpers, and a watchdog that fails the running test and closes any modal window the test did
// not declare, so that a test can never hang on one.
//
// A test that expects a message box declares it by keeping a MessageWatcher alive meanwhile, and
// reads afterwards what was shown:
//   MessageWatcher messages;
//   ...  // the code that shows the message box
//   const auto seen = messages.take();  // titles and texts, in order

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <type_traits>

class QMainWindow;

namespace vireloft::testing {

// The names of every named object under `root`, for failure messages.
QStringList objectNames(const QObject* root);

// The control named `name` under `root` (or `root` itself). Where a tool window of `root` (a child
// window) has a control of the same name, the one in `root`'s own window is meant. Fails the test,
// listing the names that do exist, when there is none or it has another type. The failed test then
// goes on with a spare control of that type (where one can be made), so that it reports instead of
// crashing.
QObject* findNamed(QObject* root, const QString& name);

template <typename T>
T* find(QObject* root, const QString& name) {
  QObject* object = findNamed(root, name);
  T* typed = qobject_cast<T*>(object);
  if (object && !typed)
    QTest::qFail(
        qPrintable(QStringLiteral("'%1' has type %2").arg(name, object->metaObject()->className())),
        __FILE__, __LINE__);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    if (!typed) {
      static T* spare = new T;
      return spare;
    }
  }
  return typed;
}

// A visible top-level window by object name, or null.
QWidget* topLevel(const QString& name);

// Shows and activates a window, waiting until it is active, so focus changes reach its widgets.
void activate(QWidget* window);

// Focus into the field (as a click would), then type `text` over its focus selection.
void typeInto(QLineEdit* field, const QString& text);
void pressEnter(QWidget* field);
// Moves the focus to `next` (in the same window), which makes the field lose it.
void leaveTo(QWidget* next);

int beeps();  // beeps sounded so far

// The caption a control shows: a label's or button's text, a frame's title (empty otherwise).
QString shownCaption(const QObject* control);

// Checks that a module window has its size (11,880 x 8,190 twips below its menu bar, an 800 x 600
// screen) and that its content needs no scrolling there.
void verifyModuleSize(QMainWindow* window);

// Checks that a caption, button or frame has the room its text needs (other widgets pass);
// `what` names it in the failure.
void verifyTextHasRoom(const QWidget* w, const QString& what);

// What a window shows, one line per control of its own (not of its dialogs), in the order the
// controls were made: for each control whether it is shown and, when it is, its text, value,
// selection or check mark (line edits, labels, buttons, lists, sliders, spin boxes, the entries of
// tree lists), then the check marks of the window's menu items. Two windows built alike show the
// same when their lists are equal, so a QCOMPARE of two lists names the first control that
// differs.
QStringList shownState(QWidget* window);

// What a reader of columns of text needs from a font: narrow and wide letters, bar, point, blank
// and digits all advance the same. Empty when they do, else each character with its advance.
QString unevenAdvances(const QFont& font,
                       const QString& characters = QStringLiteral("iW|. 0123456789"));

// While it lives, the test expects modal windows: each one that comes up goes to `answer`, which
// returns true when it has taken the window (and closes it), false to leave it to the watchdog.
// The latest living declaration is asked first.
class ExpectModal {
 public:
  using Answer = std::function<bool(QWidget* modal)>;
  explicit ExpectModal(Answer answer);
  ~ExpectModal();
  ExpectModal(const ExpectModal&) = delete;
  ExpectModal& operator=(const ExpectModal&) = delete;

 private:
  friend class DialogWatchdog;
  Answer answer_;
};

// While it lives, the test expects message boxes: it answers each one by pressing its `answer`
// button (its default button when it has none such) and records its title and text. Any other
// modal window stays unexpected.
class MessageWatcher {
 public:
  struct Seen {
    QString title;
    QString text;
  };

  explicit MessageWatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);
  QList<Seen> take();  // the messages seen since the last take
  int count() const { return seen_.size(); }

 private:
  QList<Seen> seen_;
  ExpectModal expect_;
};

// Watches the whole run of a window test (the window tests' main starts it). A modal window that no
// living declaration takes fails the running test at once, with the window's title and text, and
// is closed, so that the test goes on and the suite never waits for a user.
class DialogWatchdog : public QObject {
  Q_OBJECT

 public:
  DialogWatchdog();
  ~DialogWatchdog() override;

  struct Seen {
    QString title;
    QString text;
    bool inTest;  // a test function was running: that test failed
  };
  // The unexpected modal windows that came up while no test function ran: nothing failed for
  // them, so the program's exit status counts them.
  int outsideTests() const;

 private:
  void poll();

  QTimer timer_;
  QList<Seen> unexpected_;  // every modal window no test expected, in order
};

// Counts the paint events every widget receives while it lives, to check that an input repaints
// what it changed and nothing else (the window must be shown and exposed):
//   PaintCounter paints;  ...the input...;  paints.flush();  QCOMPARE(paints.count(bar), 0);
class PaintCounter : public QObject {
 public:
  PaintCounter();
  ~PaintCounter() override;

  // Lets the pending repaints happen.
  void flush();
  int count(const QWidget* widget) const { return counts_.value(widget); }
  // The widgets painted, by object name (or class), for failure messages.
  QStringList painted() const;
  void reset() { counts_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<const QObject*, int> counts_;
  QHash<const QObject*, QString> names_;
};

// The window tests of an executable, by the names of their files.
using TestFactory = std::function<std::unique_ptr<QObject>()>;
bool registerTest(const char* file, TestFactory make);
// Runs the test argv[1] names (argv[2..] go to Qt Test), or every test when argv[1] names none;
// returns the number of failures. An unknown name lists the known ones and fails.
int runTests(int argc, char** argv);

// Records the web addresses the desktop is asked to open, in place of a browser:
//   UrlRecorder urls;  ...  urls.opened
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  UrlRecorder();
  ~UrlRecorder() override;
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

// Keeps what a window test writes into the user's folders (settings, the recovery copy of a
// design) in a temporary home folder of its own, removed at the end: QStandardPaths' test mode,
// under a HOME made for the run.
class TestHome {
 public:
  TestHome();
  ~TestHome();
  TestHome(const TestHome&) = delete;
  TestHome& operator=(const TestHome&) = delete;
  QString path() const;

 private:
  QByteArray savedHome_;
  std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace vireloft::testing

// A window test file ends with VIRELOFT_UI_TEST(TestClass), which registers its test class under
// the file's name ("numericfield_test"). The tests of a folder share one executable, whose main
// (uitest_main.cpp) runs the test its first argument names, with the remaining arguments for
// Qt Test, or every registered test when none is named.
#define VIRELOFT_UI_TEST(TestClass)                                                    \
  namespace {                                                                          \
  [[maybe_unused]] const bool registered##TestClass = vireloft::testing::registerTest( \
      __FILE__, [] { return std::unique_ptr<QObject>(new TestClass); });               \
  }
