#pragma once
#include <concepts>
#include <memory>
#include <vector>

#include "engine/framework/member_chain.h"
#include "engine/framework/token_processor.h"

namespace plexor {

// Chains processors into one token source; owns them and broadcasts configuration
// and life-cycle calls from the first member to the last.
//
// Once the members know whether they are enabled (SetIsEnabled), tokens travel through a
// chain that leaves out the members that would hand them on unchanged; every member stays
// in Items and receives every other call. That needs each member's class, which the
// typed Add records.
class TPipeline : public TTokenProcessor {
 public:
  virtual void Add(std::unique_ptr<TTokenProcessor> processor);
  template <class P>
    requires std::derived_from<P, TTokenProcessor>
  void Add(std::unique_ptr<P> processor) {
    if (processor) processor->memberKind_ = TMemberChain::KindOf<P>(*processor);
    Add(std::unique_ptr<TTokenProcessor>(std::move(processor)));
  }
  int Count() const { return static_cast<int>(Items.size()); }
  TTokenProcessor* Get_Item(int index) const { return Items.at(static_cast<std::size_t>(index)).get(); }
  TTokenProcessor* LastItem() const { return Items.empty() ? nullptr : Items.back().get(); }

  void SetSettings(TSettings* settings) override;
  void SetGetFileName(TStringProc proc) override;
  void SetOnLogWarning(TTokenMessageProc proc) override;
  void SetTokenSource(TTokenSource* source) override;
  void SetLog(TLog* log) override;
  TokenPtr GetNextToken() override;
  void OnFileStart() override;
  void OnFileEnd() override;
  void OnRunStart() override;
  void FinalSummary() override;
  void Flush() override;
  // Every member asks its settings once; then the chain is wired.
  void SetIsEnabled();
  // A pipeline hands tokens on through its own members.
  bool PassesTokensOnWhenDisabled() const override { return false; }
  const char* ClassName() const override { return "TPipeline"; }

  std::vector<std::unique_ptr<TTokenProcessor>> Items;

 private:
  void Wire();
  TMemberChain wiring_;
  bool wire_ = false;  // SetIsEnabled has run: keep the chain wired
};

}  // namespace plexor
