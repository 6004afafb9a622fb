#include "engine/framework/member_chain.h"

#include <utility>

#include "base/engine_error.h"
#include "engine/framework/position_writer.h"

namespace plexor {

void TMemberChain::NoTokenProcessed() { throw EngineError("GetNextToken: no token processed"); }

bool TMemberChain::Build(const std::vector<TTokenProcessor*>& items, TTokenSource* source) {
  Clear();
  if (items.empty()) return false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->memberKind_ == mkUnknown) return false;
    if (items[i]->TokenSource != (i == 0 ? source : items[i - 1])) return false;
  }

  // Which members run: the enabled ones, and those that work while disabled; of two
  // position writers with nothing but left-out members between them, the first goes.
  std::vector<bool> runs(items.size());
  bool nextWritesPositions = false;
  for (std::size_t i = items.size(); i-- > 0;) {
    TTokenProcessor* m = items[i];
    if (!m->IsEnabled && m->PassesTokensOnWhenDisabled()) continue;
    if (m->OnlyWritesPositions() && nextWritesPositions) continue;
    runs[i] = true;
    nextWritesPositions = m->OnlyWritesPositions();
  }

  source_ = source;
  first_ = items.front();
  auto gap = std::make_unique<TGap>();
  auto closeGap = [&]() -> TGap* {
    TGap* g = nullptr;
    if (!gap->buffered.empty()) {
      gap->last = gap->members.back();
      gap->bit = slots_.size() < 64 ? std::uint64_t{1} << slots_.size() : 0;
      bool waiting = false;
      for (auto* b : gap->buffered)
        if (!b->Buffer.empty()) waiting = true;
      SetActive(*gap, waiting);
      g = gap.get();
      gaps_.push_back(std::move(gap));
    }
    gap = std::make_unique<TGap>();
    return g;
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    TTokenProcessor* m = items[i];
    auto* buffered = dynamic_cast<TBufferedTokenProcessor*>(m);
    const auto kind = static_cast<TMemberKind>(m->memberKind_);
    if (!runs[i] || kind == mkPositionWriter) {
      gap->members.push_back(m);
      gap->asBuffered.push_back(buffered);
      if (buffered) gap->buffered.push_back(buffered);
      if (runs[i]) gap->writers.push_back({m, &static_cast<TPositionWriter*>(m)->Positions});
      continue;
    }
    slots_.push_back({m, buffered, closeGap(), kind});
  }
  tail_ = closeGap();
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    slots_[k].member->chain_ = this;
    slots_[k].member->chainIndex_ = static_cast<int>(k);
    if (k < 64 && slots_[k].buffered) slots_[k].buffered->Buffer.SetReadyBit(&bufferReady_, std::uint64_t{1} << k);
  }
  wired_ = true;
  return true;
}

void TMemberChain::Clear() {
  for (auto& slot : slots_) {
    slot.member->chain_ = nullptr;
    if (slot.buffered) slot.buffered->Buffer.SetReadyBit(nullptr, 0);
  }
  bufferReady_ = gapReady_ = 0;
  slots_.clear();
  gaps_.clear();
  tail_ = nullptr;
  wired_ = false;
}

void TMemberChain::Reset() {
  for (auto& g : gaps_) SetActive(*g, false);
}

TokenPtr TMemberChain::FromSource() {
  if (!source_) first_->NoTokenSource();
  TokenPtr token = source_->GetNextToken();
  if (!token) first_->NoTokenFromSource();
  return token;
}

void TMemberChain::Pass(TGap& gap, TokenPtr& token) {
  for (std::size_t i = 0; i < gap.members.size(); ++i) {
    TTokenProcessor* m = gap.members[i];
    if (TBufferedTokenProcessor* b = gap.asBuffered[i]) {
      b->Finish(token);
    } else {
      m->ProcessToken(token);
      if (!token) NoTokenProcessed();
    }
  }
  for (auto* b : gap.buffered)
    if (!b->Buffer.empty()) SetActive(gap, true);
}

TokenPtr TMemberChain::PullThrough(TGap& gap) {
  TokenPtr token = gap.last->GetNextToken();
  bool waiting = false;
  for (auto* b : gap.buffered)
    if (!b->Buffer.empty()) waiting = true;
  SetActive(gap, waiting);
  return token;
}

TokenPtr TMemberChain::Walk(int index) {
  // Bit k of `ready`: member k has a token waiting, in its buffer or in the left-out
  // members in front of it.
  int first = index;
  if (index < 64) {
    const std::uint64_t below = index == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << index) - 1;
    const std::uint64_t ready = (bufferReady_ | gapReady_) & below;
    first = ready ? 63 - __builtin_clzll(ready) : 0;
  } else {
    for (; first > 0; --first) {
      const TSlot& slot = slots_[static_cast<std::size_t>(first)];
      if ((slot.buffered && !slot.buffered->Buffer.empty()) || (slot.gap && slot.gap->active)) break;
    }
  }
  TSlot* slot = &slots_[static_cast<std::size_t>(first)];
  TokenPtr token;
  if (slot->buffered && !slot->buffered->Buffer.empty()) {
    token = slot->buffered->Buffer.pop_front();
  } else if (slot->gap && slot->gap->active) {
    token = PullThrough(*slot->gap);
  } else {
    token = FromSource();
    if (slot->gap) ThroughGap(*slot->gap, token);
  }
  TSlot* const last = &slots_[static_cast<std::size_t>(index)];
  for (;;) {
    Step(*slot, token);
    if (slot == last) return token;
    ++slot;
    if (slot->gap) ThroughGap(*slot->gap, token);
  }
}

}  // namespace plexor
