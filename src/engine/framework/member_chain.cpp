/*
 * Wires processors into slots and moves tokens through them by a loop instead of nested pulls.
 * Build checks the items, decides which of them run, and fills the slots and the bit masks; Walk
 * then uses those masks to find the nearest waiting token and to jump over slots that would not
 * act on it. Slot numbers, buffer bits and mask bits must agree, so they are set up together in
 * Build and undone together in Clear.
 */
#include "engine/framework/member_chain.h"

#include <algorithm>
#include <iterator>

#include "base/engine_error.h"

namespace plexor {

void TMemberChain::NoTokenProcessed() { throw EngineError("GetNextToken: no token processed"); }

void TMemberChain::Build(const std::vector<TTokenProcessor*>& items, TTokenSource* source) {
  // Unwiring first lets the same items be built again, as the check below refuses any that still
  // have a chain. A failed check leaves this chain empty.
  Clear();
  if (items.empty()) throw EngineError("A chain needs at least one member");
  for (std::size_t i = 0; i < items.size(); ++i) {
    TTokenProcessor* m = items[i];
    if (!m) throw EngineError("A chain member is missing");
    if (m->Chain()) throw EngineError(std::string(m->ClassName()) + " is wired into another chain already");
    for (std::size_t j = 0; j < i; ++j)
      if (items[j] == m) throw EngineError(std::string(m->ClassName()) + " is in the chain twice");
  }

  // Which members run: the enabled ones, and those that work while disabled; of two
  // position writers with nothing but left-out members between them, the first goes.
  std::vector<bool> runs(items.size());
  bool nextWritesPositions = false;
  // Going backwards, the flag describes the nearest running item behind; left-out items continue
  // before they could change it.
  for (std::size_t i = items.size(); i-- > 0;) {
    TTokenProcessor* m = items[i];
    if (!m->IsEnabled && m->PassesTokensOnWhenDisabled()) continue;
    if (m->OnlyWritesPositions() && nextWritesPositions) continue;
    runs[i] = true;
    nextWritesPositions = m->OnlyWritesPositions();
  }

  source_ = source;
  first_ = items.front();
  for (std::size_t i = 0; i < items.size(); ++i) {
    TTokenProcessor* m = items[i];
    TBufferedTokenProcessor* buffered = m->AsBuffered();
    TStep step = sContextOnly;
    if (runs[i])
      step = m->OnlyWritesPositions() ? sPositions : m->SeesEveryToken() ? sEveryToken : sFiltered;
    else if (!buffered)
      continue;  // hands every token on as it came, and never holds one
    // The slot number, not the item's position: items without a slot are not counted.
    const int k = Size();
    m->WireInto(this, k);
    wired_.push_back(m);
    if (buffered && k < 64) buffered->Buffer.SetReadyBit(&bufferReady_, std::uint64_t{1} << k);
    slots_.push_back({m, buffered, m->WrittenPositions(), step, 0});
  }
  // Backwards, so that each slot can build on the next: left out, left out, filtered gives 2, 1,
  // 0.
  for (std::size_t k = slots_.size(); k-- > 0;)
    if (slots_[k].step == sContextOnly)
      slots_[k].leftOut = static_cast<unsigned short>(1 + (k + 1 < slots_.size() ? slots_[k + 1].leftOut : 0));
  for (std::size_t k = 0; k < slots_.size() && k < 64; ++k) {
    const TSlot& slot = slots_[k];
    const std::uint64_t bit = std::uint64_t{1} << k;
    if (slot.step == sContextOnly) continue;
    if (slot.step != sFiltered) {
      for (std::uint64_t& acts : actsOnType_) acts |= bit;
      continue;
    }
    // Only the members of the sets: walking every type and word for each slot cost a small
    // unit's run about a tenth of its instructions.
    slot.member->ContextTypes.ForEach([&](TTokenType t) { actsOnType_[t] |= bit; });
    slot.member->ContextWords.ForEach([&](TWord w) { actsOnWord_[w] |= bit; });
  }
  // Every member left out runs nowhere else either.
  for (TTokenProcessor* m : items)
    if (!m->Chain()) {
      // Index -1 stands for no slot; wiring the item still keeps another chain from taking it.
      m->WireInto(this, -1);
      wired_.push_back(m);
    }
}

void TMemberChain::Clear() {
  for (TTokenProcessor* m : wired_) {
    m->WireInto(nullptr, 0);
    if (TBufferedTokenProcessor* b = m->AsBuffered()) b->Buffer.SetReadyBit(nullptr, 0);
  }
  bufferReady_ = 0;
  std::fill(std::begin(actsOnType_), std::end(actsOnType_), 0);
  std::fill(std::begin(actsOnWord_), std::end(actsOnWord_), 0);
  slots_.clear();
  wired_.clear();
  first_ = nullptr;
}

TToken* TMemberChain::FromSource() {
  if (!source_) throw EngineError(std::string("No token source in ") + first_->ClassName());
  TokenPtr token = source_->GetNextToken();
  if (!token) throw EngineError(std::string("No token from the source of ") + first_->ClassName());
  return token.release();
}

TToken* TMemberChain::Walk(int index) {
  int first = index;
  if (index < 64) {
    // Bits 0 to index: for index 2 this is 8 - 1 = 7.
    const std::uint64_t below = index == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << index) - 1;
    const std::uint64_t ready = bufferReady_ & below;
    // The highest set bit is the nearest waiting token: ready 5 (bits 0 and 2) gives 2. Zero is
    // tested first because the builtin is undefined for it.
    first = ready ? 63 - __builtin_clzll(ready) : -1;
  } else {
    for (; first >= 0; --first) {
      const TSlot& slot = slots_[static_cast<std::size_t>(first)];
      if (slot.buffered && !slot.buffered->Buffer.empty()) break;
    }
  }
  TToken* token;
  TSlot* slot;
  if (first >= 0) {
    slot = &slots_[static_cast<std::size_t>(first)];
    token = slot->buffered->Buffer.TakeFront();
  } else {
    slot = &slots_.front();
    token = FromSource();
  }
  TSlot* const last = &slots_[static_cast<std::size_t>(index)];
  TSlot* const base = slots_.data();
  for (;;) {
    // The slot whose buffer gave the token is stepped too, since a buffered token has not been
    // through its own member yet.
    Step(*slot, token);
    if (slot == last) return token;
    ++slot;
    // Without context no slot may be jumped over, as each buffered one can still supply it.
    if (!token->HasContext) continue;
    if (index < 64) {
      // Asked anew after each step, because a member may have changed the token or put another in
      // its place.
      const std::uint64_t acting = MayAct(*token, static_cast<std::size_t>(slot - base), static_cast<std::size_t>(index));
      if (!acting) return token;
      // The lowest set bit is the next slot to act: bits 3 and 4 give slot 3.
      slot = base + __builtin_ctzll(acting);
    } else if (slot->leftOut) {
      slot += slot->leftOut;
      // A left-out stretch can reach past the requested slot, in which case nothing remains to be
      // done.
      if (slot > last) return token;
    }
  }
}

}  // namespace plexor
