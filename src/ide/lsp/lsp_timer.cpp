/*
 * Keeps one due time for a running timer and calls the handler once that time has passed.
 */
#include "ide/lsp/lsp_timer.h"

namespace plexor::lsp {

void TLspTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds < 0 ? 0 : milliseconds;
  if (enabled_) due_ = TClock::now() + std::chrono::milliseconds(interval_);
}

void TLspTimer::SetEnabled(bool enabled) {
  if (enabled && !enabled_) due_ = TClock::now() + std::chrono::milliseconds(interval_);
  enabled_ = enabled;
}

void TLspTimer::FireIfDue(TClock::time_point now) {
  if (!enabled_ || now < due_) return;
  // Set before the handler runs, so an interval the handler chooses is kept.
  due_ = now + std::chrono::milliseconds(interval_);
  std::function<void()> handler = handler_;
  if (handler) handler();
}

}  // namespace plexor::lsp
