/*
 * Counts every event the application delivers and time-stamps the end of each window frame. settle
 * uses the count to tell when the event loop has gone quiet, and timeEvent uses the frame count to
 * find where a key's effects end. timeEvent settles, notes the frame count and the clock, sends
 * the key, settles again and takes the last frame's time as the end. statistics then summarises a
 * series of such latencies.
 */
#include "measure.h"

#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace vireloft::bench {

double milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

BenchApplication::BenchApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool BenchApplication::notify(QObject* receiver, QEvent* event) {
  // Every notify call counts, nested deliveries included, so any work an event triggers shows up
  // as activity to settle.
  ++delivered_;
  const QEvent::Type type = event->type();
  if (type == QEvent::Paint && paintObserver_ && receiver->isWidgetType())
    paintObserver_(static_cast<QWidget*>(receiver), static_cast<QPaintEvent*>(event)->region());
  // The frame is noted only after the base class has handled the event, so lastFrame_ marks the
  // moment the paint and flush are done.
  const bool handled = QApplication::notify(receiver, event);
  // A window's frame: its backing store painted and flushed, on an update request or an expose.
  if (type == QEvent::UpdateRequest || type == QEvent::Expose) {
    const bool window = receiver->isWindowType() ||
                        (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow());
    if (window) {
      lastFrame_ = Clock::now();
      ++frames_;
      if (frameObserver_) frameObserver_(receiver);
    }
  }
  return handled;
}

BenchApplication& benchApp() { return *static_cast<BenchApplication*>(qApp); }

namespace {
QtMessageHandler previousHandler = nullptr;
}

void quietPlatformNotes() {
  previousHandler = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support")) ||
            message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
          return;
        if (previousHandler) previousHandler(type, context, message);
      });
}

void settle() {
  constexpr int MaxPasses = 10000;  // a loop that never calms down still ends
  int quiet = 0;
  // The loop stops only after two passes in a row deliver nothing, so a single quiet pass is not
  // taken as the end.
  for (int pass = 0; quiet < 2 && pass < MaxPasses; ++pass) {
    const std::uint64_t before = benchApp().delivered();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    quiet = benchApp().delivered() == before ? quiet + 1 : 0;
  }
}

void activate(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  if (!QTest::qWaitForWindowActive(window, 2000))
    qWarning("window %s did not become active", qPrintable(window->objectName()));
  settle();
}

Sample timeEvent(const std::function<void()>& send) {
  settle();
  const int before = benchApp().frames();
  const Clock::time_point start = Clock::now();
  send();
  settle();
  const int frames = benchApp().frames() - before;
  // With no frame caused, the latency ends when the loop settles, so an input that repaints
  // nothing still gets a time.
  const Clock::time_point end = frames > 0 ? benchApp().lastFrame() : Clock::now();
  return {milliseconds(end - start), frames};
}

namespace {

// The q-quantile of sorted samples, interpolated between neighbours.
double quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  // For example, four samples and q = 0.25 give at = 0.75, low 0 and high 1, so the result lies
  // three quarters of the way from the first sample to the second.
  const double at = q * static_cast<double>(sorted.size() - 1);
  const auto low = static_cast<std::size_t>(std::floor(at));
  const std::size_t high = std::min(low + 1, sorted.size() - 1);
  return sorted[low] + (sorted[high] - sorted[low]) * (at - static_cast<double>(low));
}

}  // namespace

Stats statistics(std::vector<double> samples) {
  Stats s;
  if (samples.empty()) return s;
  std::sort(samples.begin(), samples.end());
  s.runs = static_cast<int>(samples.size());
  s.median = quantile(samples, 0.5);
  s.p25 = quantile(samples, 0.25);
  s.p75 = quantile(samples, 0.75);
  s.min = samples.front();
  s.max = samples.back();
  return s;
}

}  // namespace vireloft::bench
