/*
 * Arms a host timer for a single run of the routines; asking again sets the same timer anew.
 */
#include "ide/delay.h"

#include "base/engine_error.h"

namespace plexor {

// The handler captures this, so a timer must not keep it beyond the object's life.
TDelay::~TDelay() {
  if (Timer) {
    Timer->SetEnabled(false);
    Timer->SetOnTimer(nullptr);
  }
}

void TDelay::DoItSoon() {
  if (!Timer && newTimer_) Timer = newTimer_();
  Assert(Timer != nullptr, "TDelay.DoItSoon: no timer");
  Timer->SetInterval(Interval);
  Timer->SetOnTimer([this] { DoItNow(); });
  Timer->SetEnabled(true);
  Done = false;
}

void TDelay::DoItNow() {
  Assert(Timer != nullptr, "TDelay.DoItNow: no timer");
  Timer->SetEnabled(false);
  Timer->SetOnTimer(nullptr);
  if (Proc) Proc();
  if (ObjectProc) ObjectProc();
  Done = true;
}

}  // namespace plexor
