#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/framework/buffered_token_processor.h"
#include "engine/framework/position_state.h"

namespace plexor {

class TPositionWriter;

// The members of a pipeline that take part in a run, wired in order, and the members left
// out between them: disabled members, which would hand every token on unchanged, and
// position writers whose work the next one overwrites.
//
// A token meets the members that run exactly as it would in the whole chain: the same
// calls in the same order, each member's look-ahead pulling from the member in front.
// What makes it cheaper: left-out members cost nothing; position writers are done in
// place, between the members around them; a token handed from member to member takes no
// call level of its own (look-ahead pulls nest member in member, and every level costs);
// and the member with a token ready is found from a bit mask rather than by asking each
// member above.
//
// A left-out buffered member still matters in one case: it gives a token without context
// the context of the token after it, as every buffered member does. When such a token
// reaches a stretch of left-out members, it is handed to them as the whole chain would,
// and the member behind pulls through them until their buffers are empty again.
class TMemberChain {
 public:
  // How a chain may hand tokens to a member, as its class shows.
  enum TMemberKind : unsigned char {
    mkUnknown,          // the class is not known, or it takes its tokens a way of its own
    mkPlain,            // the class keeps TTokenProcessor::ProcessToken
    mkOwnProcessToken,  // the class has a ProcessToken of its own
    mkPositionWriter,   // a TPositionWriter that keeps TTokenProcessor::ProcessToken
  };
  // The kind of `member` when P is its own class.
  template <class P>
  static TMemberKind KindOf(const P& member);

  TMemberChain() = default;
  ~TMemberChain() { Clear(); }
  TMemberChain(const TMemberChain&) = delete;
  TMemberChain& operator=(const TMemberChain&) = delete;

  // Wires the items (each pulling from the one before, the first from `source`); returns
  // false, and wires nothing, when they are not chained that way or a member's kind is
  // unknown.
  bool Build(const std::vector<TTokenProcessor*>& items, TTokenSource* source);
  // Takes every member out of the chain again.
  void Clear();
  bool Wired() const { return wired_; }
  // After the members' buffers were emptied: no stretch of left-out members holds tokens.
  void Reset();

  int Size() const { return static_cast<int>(slots_.size()); }
  // The next token as member `index` receives it; index Size() is the pipeline's output.
  [[gnu::always_inline]] TokenPtr Input(int index) {
    const auto i = static_cast<std::size_t>(index);
    TGap* gap = i < slots_.size() ? slots_[i].gap : tail_;
    if (gap && gap->active) return PullThrough(*gap);
    TokenPtr token = index == 0 ? FromSource() : Output(index - 1);
    if (gap) ThroughGap(*gap, token);
    return token;
  }
  // The next token as member `index` hands it on. Inline for the common case of a token
  // waiting in the member's buffer: look-ahead pulls nest member in member, and every
  // call level they pass costs.
  [[gnu::always_inline]] TokenPtr Output(int index) {
    TSlot& slot = slots_[static_cast<std::size_t>(index)];
    if (slot.buffered && !slot.buffered->Buffer.empty()) {
      TokenPtr token = slot.buffered->Buffer.pop_front();
      Step(slot, token);
      return token;
    }
    // A member without a token waiting below one with a token waiting: the two steps
    // here, without the walk.
    if (index > 0 && !(slot.gap && slot.gap->active)) {
      TSlot& above = slots_[static_cast<std::size_t>(index) - 1];
      if (above.buffered && !above.buffered->Buffer.empty()) {
        TokenPtr token = above.buffered->Buffer.pop_front();
        Step(above, token);
        if (slot.gap) ThroughGap(*slot.gap, token);
        Step(slot, token);
        return token;
      }
    }
    return Walk(index);
  }

 private:
  // A position writer that runs: the chain writes the positions in its place.
  struct TWriter {
    TTokenProcessor* member;
    TPositionState* state;
  };
  // The members between two that take tokens in the chain: those left out, and the
  // position writers that run.
  struct TGap {
    std::vector<TTokenProcessor*> members;          // in chain order
    std::vector<TBufferedTokenProcessor*> asBuffered;  // members[i] as buffered, or null
    std::vector<TBufferedTokenProcessor*> buffered;  // those with a buffer
    std::vector<TWriter> writers;                    // in chain order
    TTokenProcessor* last = nullptr;                // the source of the member behind
    bool active = false;                            // tokens wait in the buffers
    std::uint64_t bit = 0;                          // its member's bit in gapReady_
  };
  struct TSlot {
    TTokenProcessor* member;
    TBufferedTokenProcessor* buffered;  // the member, when it has a buffer
    TGap* gap;  // members in front of it that hold or may hold tokens, or write positions
    TMemberKind kind;
  };

  // What the member does with a token that has reached it: TBufferedTokenProcessor::Finish
  // for a member with a buffer, the processing half of TTokenSource::GetNextToken for one
  // without. Inline, so that the calls into the member come from the sites that need them.
  [[gnu::always_inline]] static void Step(TSlot& slot, TokenPtr& token) {
    TTokenProcessor* m = slot.member;
    if (slot.buffered && !token->HasContext) slot.buffered->CopyContextFromNext(*token);
    if (slot.kind == mkPlain) {
      if (!m->WouldProcess(*token)) return;
      m->OnProcessToken(token);
    } else {
      m->ProcessToken(token);
    }
    if (!token) NoTokenProcessed();
  }

  [[noreturn]] static void NoTokenProcessed();

  void SetActive(TGap& gap, bool active) {
    gap.active = active;
    if (active)
      gapReady_ |= gap.bit;
    else
      gapReady_ &= ~gap.bit;
  }
  // What the members of a gap do with a token that passes it while their buffers are
  // empty: a token without context goes through them as through the whole chain;
  // otherwise only the position writers act. Their tests are WouldProcess's but for the
  // context, which a position writer never narrows (and asking it would cost a call).
  [[gnu::always_inline]] void ThroughGap(TGap& gap, TokenPtr& token) {
    if (!token->HasContext) {
      Pass(gap, token);
      return;
    }
    for (const TWriter& w : gap.writers) {
      const TTokenProcessor* m = w.member;
      if (m->IsEnabled && !token->FormatFlags.Intersects(m->FormatFlags) &&
          token->TokenIndex >= m->ProcessFromIndex && (!token->InAsm || m->ProcessInAsm))
        w.state->Write(*token);
    }
  }
  TokenPtr FromSource();
  void Pass(TGap& gap, TokenPtr& token);
  TokenPtr PullThrough(TGap& gap);
  // Output in general: takes the token from the nearest member at or above `index` that
  // has one ready and steps it through the members from there down to `index`.
  TokenPtr Walk(int index);

  bool wired_ = false;
  // Bit k: member k has tokens in its buffer, or in the left-out members in front of it.
  std::uint64_t bufferReady_ = 0;
  std::uint64_t gapReady_ = 0;
  std::vector<TSlot> slots_;
  std::vector<std::unique_ptr<TGap>> gaps_;
  TGap* tail_ = nullptr;  // left-out members behind the last member in the chain
  TTokenSource* source_ = nullptr;
  TTokenProcessor* first_ = nullptr;  // the first item, which names a failing source
};

template <class P>
TMemberChain::TMemberKind TMemberChain::KindOf(const P& member) {
  if (typeid(member) != typeid(P)) return mkUnknown;
  // A member of a class that declares a member function names that class in the
  // function's type; one that inherits it names the class it comes from.
  constexpr bool ownRetrieval =
      !std::is_base_of_v<TBufferedTokenProcessor, P> &&
      !(std::is_same_v<decltype(&P::GetNextToken), TokenPtr (TTokenProcessor::*)()> &&
        std::is_same_v<decltype(&P::RetrieveToken), TokenPtr (TTokenProcessor::*)()>);
  constexpr bool ownProcessToken =
      !std::is_same_v<decltype(&P::ProcessToken), void (TTokenProcessor::*)(TokenPtr&)>;
  if (ownRetrieval) return mkUnknown;
  if (ownProcessToken) return mkOwnProcessToken;
  return std::is_base_of_v<TPositionWriter, P> ? mkPositionWriter : mkPlain;
}

}  // namespace plexor
