#include "engine/framework/pipeline.h"

#include "base/engine_error.h"

namespace plexor {

void TPipeline::Add(std::unique_ptr<TTokenProcessor> processor) {
  Assert(processor != nullptr, "TPipeline.Add: no processor");
  Items.push_back(std::move(processor));
  stale_ = true;
}

bool TPipeline::EnabledStatesChanged() const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->IsEnabled != wiredEnabled_[i]) return true;
  return false;
}

void TPipeline::Wire() {
  if (!stale_ && !EnabledStatesChanged()) return;
  chain_.Clear();
  wiredEnabled_.clear();
  if (Items.empty()) return;
  std::vector<TTokenProcessor*> items;
  items.reserve(Items.size());
  for (auto& p : Items) {
    items.push_back(p.get());
    wiredEnabled_.push_back(p->IsEnabled);
  }
  chain_.Build(items, TokenSource);
  stale_ = false;
}

void TPipeline::SetSettings(TSettings* settings) {
  TTokenSource::SetSettings(settings);
  for (auto& p : Items) p->SetSettings(settings);
}
void TPipeline::SetGetFileName(TStringProc proc) {
  TTokenSource::SetGetFileName(proc);
  for (auto& p : Items) p->SetGetFileName(proc);
}
void TPipeline::SetOnLogWarning(TTokenMessageProc proc) {
  TTokenSource::SetOnLogWarning(proc);
  for (auto& p : Items) p->SetOnLogWarning(proc);
}
void TPipeline::SetTokenSource(TTokenSource* source) {
  TokenSource = source;
  chain_.SetSource(source);
}
void TPipeline::SetLog(TLog* log) {
  Log = log;
  for (auto& p : Items) p->SetLog(log);
}
TokenPtr TPipeline::GetNextToken() {
  if (stale_) {
    Assert(!Items.empty(), "TPipeline.GetNextToken: the pipeline is empty");
    Wire();
  }
  TokenPtr t = chain_.Next();
  Assert(t != nullptr, "TPipeline.GetNextToken: nil token");
  return t;
}
void TPipeline::OnFileStart() {
  TTokenSource::OnFileStart();
  // Enabled states set since the last wiring take effect from here.
  Wire();
  for (auto& p : Items) p->OnFileStart();
}
void TPipeline::OnFileEnd() {
  TTokenSource::OnFileEnd();
  Flush();
  for (auto& p : Items) p->OnFileEnd();
}
void TPipeline::OnRunStart() {
  TTokenSource::OnRunStart();
  for (auto& p : Items) p->OnRunStart();
}
void TPipeline::FinalSummary() {
  TTokenSource::FinalSummary();
  for (auto& p : Items) p->FinalSummary();
}
void TPipeline::Flush() {
  for (auto& p : Items) p->Flush();
}
void TPipeline::SetIsEnabled() {
  for (auto& p : Items) p->SetIsEnabled();
  Wire();
}

}  // namespace plexor
