#pragma once
#include <chrono>
#include <functional>
#include <set>

#include "ide/host.h"

namespace plexor::lsp {

// A timer of the server's loop: the loop asks the running timers when the next is due and
// fires those whose time has come.
class TLspTimer : public ITimer {
 public:
  using TClock = std::chrono::steady_clock;

  explicit TLspTimer(std::set<TLspTimer*>& timers) : timers_(timers) { timers_.insert(this); }
  ~TLspTimer() override { timers_.erase(this); }

  void SetInterval(int milliseconds) override;
  void SetOnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }

  TClock::time_point Due() const { return due_; }
  // Calls the handler when the timer is running and due, and sets the next time.
  void FireIfDue(TClock::time_point now);

 private:
  std::set<TLspTimer*>& timers_;
  std::function<void()> handler_;
  int interval_ = 1000;
  bool enabled_ = false;
  TClock::time_point due_{};
};

}  // namespace plexor::lsp
