#pragma once
// How the window benchmark measures: an application that notes the end of every frame (a window's
// paint and flush, on Qt's update request or expose event) and every paint event, a way to let
// the event loop run until nothing is left to do, and the statistics of a series of samples.
//
// The latency of an input is the time from just before its key event is delivered to the end of
// the last frame that the event caused; the event loop runs meanwhile as in the program, so
// posted events, layout requests and deferred repaints all count.

#include <QApplication>
#include <QRegion>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
class QWindow;

namespace vireloft::bench {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d);

class BenchApplication : public QApplication {
 public:
  BenchApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  std::uint64_t delivered() const { return delivered_; }  // events delivered so far
  int frames() const { return frames_; }                  // frames finished so far
  Clock::time_point lastFrame() const { return lastFrame_; }

  // Called with every paint event and its region, while set.
  using PaintObserver = std::function<void(QWidget*, const QRegion&)>;
  void setPaintObserver(PaintObserver observer) { paintObserver_ = std::move(observer); }
  // Called when a frame of a window ends, while set.
  using FrameObserver = std::function<void(QObject*)>;
  void setFrameObserver(FrameObserver observer) { frameObserver_ = std::move(observer); }

 private:
  std::uint64_t delivered_ = 0;
  int frames_ = 0;
  Clock::time_point lastFrame_;
  PaintObserver paintObserver_;
  FrameObserver frameObserver_;
};

BenchApplication& benchApp();

// Drops the offscreen platform's notes on what it does not support ("raise()") and on a missing
// runtime folder, which would drown the tables; every other message goes through.
void quietPlatformNotes();

// Runs the event loop until two passes in a row deliver no event.
void settle();

// Shows and activates a window and lets it settle.
void activate(QWidget* window);

struct Sample {
  double ms = 0;   // key event to the end of the last frame it caused
  int frames = 0;  // frames it caused
};

// Times `send` (which delivers one key event) to the end of the last frame it caused.
Sample timeEvent(const std::function<void()>& send);

struct Stats {
  int runs = 0;
  double median = 0, p25 = 0, p75 = 0, min = 0, max = 0;  // ms
};
Stats statistics(std::vector<double> samples);

}  // namespace vireloft::bench
