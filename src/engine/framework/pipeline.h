#pragma once
#include <memory>
#include <vector>

#include "engine/framework/token_processor.h"

namespace plexor {

// Chains processors into one token source; owns them and broadcasts configuration
// and life-cycle calls from the first member to the last.
class TPipeline : public TTokenProcessor {
 public:
  virtual void Add(std::unique_ptr<TTokenProcessor> processor);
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
  // Every member asks its settings once.
  void SetIsEnabled();
  const char* ClassName() const override { return "TPipeline"; }

  std::vector<std::unique_ptr<TTokenProcessor>> Items;
};

}  // namespace plexor
