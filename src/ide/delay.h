#pragma once
#include <functional>
#include <memory>

#include "ide/host.h"

namespace plexor {

// Runs a routine once, a fixed time after it is asked to, from the host's event loop.
class TDelay {
 public:
  using TTimerFactory = std::function<std::unique_ptr<ITimer>()>;
  using TProcedure = void (*)();

  // The factory makes the timer when it is first needed.
  explicit TDelay(TTimerFactory newTimer) : newTimer_(std::move(newTimer)) {}
  ~TDelay();
  TDelay(const TDelay&) = delete;
  TDelay& operator=(const TDelay&) = delete;

  int Interval = 500;  // milliseconds
  TProcedure Proc = nullptr;
  std::function<void()> ObjectProc;
  std::unique_ptr<ITimer> Timer;
  bool Done = false;

  void DoItSoon();
  // The timer's tick: stops the timer, then calls Proc and ObjectProc, when set.
  void DoItNow();

 private:
  TTimerFactory newTimer_;
};

}  // namespace plexor
