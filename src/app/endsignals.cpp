#include "app/endsignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "shell/designdocument.h"
#include "shell/shell.h"

namespace vireloft::app {
namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

constexpr int SignalsHandled = 4;  // the ending signals and SIGPIPE

int signalPipe[2] = {-1, -1};             // the handler writes to [1], the event loop reads [0]
shell::Shell* running = nullptr;          // the shell whose run the signals end
struct sigaction before[SignalsHandled];  // the handling each had, given back at the end

extern "C" void onEndingSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

void handle(int signal, void (*handler)(int), int flags, struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  ::sigaction(signal, &action, previous);
}

// At exit() while the windows stand: on the user-interface thread only, the windows hold the
// design and can give it.
void beforeExit() {
  if (!running || !QCoreApplication::instance() ||
      QThread::currentThread() != QCoreApplication::instance()->thread())
    return;
  running->document().flushSession();
}

}  // namespace

void EndOnSignals(shell::Shell& shell) {
  if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    qWarning("Signals end the program at once: no pipe for them (%s)",
             qPrintable(qt_error_string(errno)));
    return;
  }
  static const bool exitHandled = std::atexit(beforeExit) == 0;
  Q_UNUSED(exitHandled);
  running = &shell;

  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &shell);
  QObject::connect(notifier, &QSocketNotifier::activated, &shell, [&shell] {
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    shell.ExitAllModules();  // keeps the recovery copy, asks nothing
  });
  QObject::connect(notifier, &QObject::destroyed, [] {
    for (int i = 0; i < SignalsHandled - 1; ++i) ::sigaction(EndingSignals[i], &before[i], nullptr);
    ::sigaction(SIGPIPE, &before[SignalsHandled - 1], nullptr);
    running = nullptr;
  });
  for (int i = 0; i < SignalsHandled - 1; ++i)
    handle(EndingSignals[i], onEndingSignal, SA_RESTART | SA_RESETHAND, &before[i]);
  handle(SIGPIPE, SIG_IGN, 0, &before[SignalsHandled - 1]);
}

}  // namespace vireloft::app
