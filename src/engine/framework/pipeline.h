#pragma once
#include <concepts>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/framework/member_chain.h"
#include "engine/framework/token_processor.h"

namespace plexor {

// Chains processors into one token source; owns them and broadcasts configuration and
// life-cycle calls from the first member to the last. Tokens travel only through its member
// chain, wired whenever the members or their enabled states have changed (at the latest at
// the next token), so a pipeline never runs unwired; a wiring that fails throws.
class TPipeline : public TTokenSource {
 public:
  TTokenSource* TokenSource = nullptr;  // not owned
  TLog* Log = nullptr;                  // not owned

  void Add(std::unique_ptr<TTokenProcessor> processor);
  // The same, with a check at compile time that P declares the hooks it overrides.
  template <class P>
    requires std::derived_from<P, TTokenProcessor>
  void Add(std::unique_ptr<P> processor) {
    constexpr bool ownProcessToken =
        !std::is_same_v<decltype(&P::ProcessToken), void (TTokenProcessor::*)(TokenPtr&)>;
    constexpr bool declaresEveryToken =
        !std::is_same_v<decltype(&P::SeesEveryToken), bool (TTokenProcessor::*)() const>;
    static_assert(!ownProcessToken || declaresEveryToken,
                  "a process with its own ProcessToken must override SeesEveryToken");
    Add(std::unique_ptr<TTokenProcessor>(std::move(processor)));
  }
  int Count() const { return static_cast<int>(Items.size()); }
  TTokenProcessor* Get_Item(int index) const { return Items.at(static_cast<std::size_t>(index)).get(); }
  TTokenProcessor* LastItem() const { return Items.empty() ? nullptr : Items.back().get(); }

  void SetSettings(TSettings* settings) override;
  void SetGetFileName(TStringProc proc) override;
  void SetOnLogWarning(TTokenMessageProc proc) override;
  void SetTokenSource(TTokenSource* source);
  void SetLog(TLog* log);
  TokenPtr GetNextToken() override;
  void OnFileStart() override;
  void OnFileEnd() override;
  void OnRunStart() override;
  void FinalSummary() override;
  void Flush();
  // Every member asks its settings once; the chain is wired again for what they say.
  void SetIsEnabled();
  const char* ClassName() const override { return "TPipeline"; }

  std::vector<std::unique_ptr<TTokenProcessor>> Items;

 private:
  // Wires the chain when it is out of date.
  void Wire();
  bool EnabledStatesChanged() const;
  TMemberChain chain_;
  std::vector<bool> wiredEnabled_;  // each member's IsEnabled when the chain was wired
  bool stale_ = true;
};

}  // namespace plexor
