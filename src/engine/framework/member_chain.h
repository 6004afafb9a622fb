#pragma once
#include <cstdint>
#include <vector>

#include "engine/framework/buffered_token_processor.h"
#include "engine/framework/position_state.h"

namespace plexor {

// The one way a token moves through a pipeline: its members wired in order, each pulling
// from the one in front, the first from the pipeline's source. A token meets the members
// exactly as it would if each member pulled from the one before on its own: the same calls
// in the same order. What makes it cheap:
// - a token handed on takes no call level of its own: the member with a token ready is
//   found from a bit mask of non-empty buffers, and the token is stepped from there down;
// - what a member does is decided once, when it is wired (its declared kind), not per token;
// - members that would hand every token on unchanged are not called: disabled members
//   without a buffer are left out, disabled buffered ones only give a token without
//   context that of the token after it, as every buffered member does;
// - position writers are done in place, and one whose work the next overwrites is skipped;
// - a token with context goes straight to the next member that may act on it: the members
//   that may act on a token type or word are one bit mask each, built at wiring from what
//   the members declare (ContextTypes, ContextWords).
class TMemberChain {
 public:
  TMemberChain() = default;
  ~TMemberChain() { Clear(); }
  TMemberChain(const TMemberChain&) = delete;
  TMemberChain& operator=(const TMemberChain&) = delete;

  // Wires the items in order, the first pulling from `source` (which may be set later).
  // Throws EngineError when they cannot be wired: no items, a null item, or an item that
  // another chain holds.
  void Build(const std::vector<TTokenProcessor*>& items, TTokenSource* source);
  // Takes every member out of the chain again.
  void Clear();
  bool Wired() const { return first_ != nullptr; }
  void SetSource(TTokenSource* source) { source_ = source; }

  // The members that take tokens.
  int Size() const { return static_cast<int>(slots_.size()); }
  // The next token the last member hands on (the source's, when every member is left out).
  TokenPtr Next() { return TokenPtr(slots_.empty() ? FromSource() : TakeOutput(Size() - 1)); }
  // The next token as member `index` receives it.
  [[gnu::always_inline]] TokenPtr Input(int index) { return TokenPtr(TakeInput(index)); }
  // The same, the caller taking over the token: within the chain a token travels as a plain
  // pointer, which stays in a register where an owning one goes through memory at every
  // move.
  [[gnu::always_inline]] TToken* TakeInput(int index) { return index == 0 ? FromSource() : TakeOutput(index - 1); }
  // The next token as member `index` hands it on, the caller taking it over. Inline for the
  // common cases of a token waiting in the member's buffer or in the one in front:
  // look-ahead pulls nest member in member, and every call level they pass costs.
  [[gnu::always_inline]] TToken* TakeOutput(int index) {
    TSlot& slot = slots_[static_cast<std::size_t>(index)];
    if (slot.buffered && !slot.buffered->Buffer.empty()) {
      TToken* token = slot.buffered->Buffer.TakeFront();
      Step(slot, token);
      return token;
    }
    if (index > 0) {
      TSlot& above = slots_[static_cast<std::size_t>(index) - 1];
      if (above.buffered && !above.buffered->Buffer.empty()) {
        TToken* token = above.buffered->Buffer.TakeFront();
        Step(above, token);
        Step(slot, token);
        return token;
      }
    }
    return Walk(index);
  }

 private:
  // What a member does with a token that reaches it, decided when it is wired.
  enum TStep : unsigned char {
    sContextOnly,  // left out, but buffered: only the context copy
    sPositions,    // a position writer, done in place
    sFiltered,     // WouldProcess, then OnProcessToken
    sEveryToken,   // its own ProcessToken
  };
  struct TSlot {
    TTokenProcessor* member;
    TBufferedTokenProcessor* buffered;  // the member, when it has a buffer
    TPositionState* positions;          // for sPositions
    TStep step;
    // The left-out slots from this one on (this one included): a token with context
    // passes them as if they were not there, their buffers being empty below the walk's
    // start.
    unsigned short leftOut;
  };

  // TBufferedTokenProcessor's context copy for a buffered member, then the member's work.
  // Inline, so that the calls into the member come from the sites that need them. The
  // token is owned by the caller; while a member works on it, it is held by an owning
  // pointer, which the member's hooks take.
  [[gnu::always_inline]] static void Step(TSlot& slot, TToken*& token) {
    // Nearly every token has its context from the first member on: test that first.
    if (!token->HasContext && slot.buffered) [[unlikely]] {
      TokenPtr held(token);
      slot.buffered->TakeContextFromNext(*held);
      token = held.release();
    }
    TTokenProcessor* m = slot.member;
    // Branches, most frequent first, rather than a jump table: cheaper per slot.
    const TStep step = slot.step;
    if (step == sFiltered) [[likely]] {
      if (!m->WouldProcess(*token)) return;
      TokenPtr held(token);
      m->OnProcessToken(held);
      token = held.release();
    } else if (step == sPositions) {
      // WouldProcess's tests but for the context, which a position writer never narrows.
      if (m->IsEnabled && !token->FormatFlags.Intersects(m->FormatFlags) &&
          token->TokenIndex >= m->ProcessFromIndex && (!token->InAsm || m->ProcessInAsm))
        slot.positions->Write(*token);
      return;
    } else if (step == sEveryToken) {
      TokenPtr held(token);
      m->ProcessToken(held);
      token = held.release();
    } else {
      return;
    }
    if (!token) NoTokenProcessed();
  }

  [[noreturn]] static void NoTokenProcessed();
  TToken* FromSource();
  // TakeOutput in general: takes the token from the nearest member at or above `index`
  // that has one ready (or from the source) and steps it through the members down to
  // `index`.
  TToken* Walk(int index);

  // The slots from `from` to `last` that may act on the token, as a mask (both below 64).
  std::uint64_t MayAct(const TToken& token, std::size_t from, std::size_t last) const {
    const std::uint64_t upTo = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << last) - 1;
    return (actsOnType_[token.TokenType] | actsOnWord_[token.Word]) & upTo & (~std::uint64_t{0} << from);
  }

  // Bit k: member k has tokens in its buffer (members from 64 on are looked at one by one).
  std::uint64_t bufferReady_ = 0;
  // Bit k of the entry for a token type or a word: member k may act on a token with context
  // of that type or word. A position writer and a member that sees every token act on
  // all; a filtered member on those of its ContextTypes and ContextWords (the others it
  // would refuse without a call); a left-out member on none. Members from 64 on are
  // stepped one by one.
  std::uint64_t actsOnType_[256] = {};
  std::uint64_t actsOnWord_[256] = {};
  std::vector<TSlot> slots_;
  std::vector<TTokenProcessor*> wired_;  // every item, for Clear
  TTokenSource* source_ = nullptr;
  TTokenProcessor* first_ = nullptr;  // the first item, which names a failing source
};

}  // namespace plexor
