/*
 * Links processors so that each member reads from the one before it and the first from the
 * pipeline's source; tokens are then pulled at the far end. Settings and life-cycle calls reach
 * the members in the order they were added. Until SetIsEnabled has run, Wire only clears the
 * wiring; from then on a new member, a new source or a file start builds it again.
 */
#include "engine/framework/pipeline.h"

#include "base/engine_error.h"

namespace plexor {

void TPipeline::Add(std::unique_ptr<TTokenProcessor> processor) {
  Assert(processor != nullptr, "TPipeline.Add: no processor");
  // Must come before the push: afterwards Items.back() would be the new processor, which would
  // then read from itself.
  processor->SetTokenSource(Items.empty() ? TokenSource : Items.back().get());
  Items.push_back(std::move(processor));
  Wire();
}

void TPipeline::Wire() {
  wiring_.Clear();
  if (!wire_) return;
  std::vector<TTokenProcessor*> items;
  items.reserve(Items.size());
  for (auto& p : Items) items.push_back(p.get());
  wiring_.Build(items, TokenSource);
}

void TPipeline::SetSettings(TSettings* settings) {
  TTokenProcessor::SetSettings(settings);
  for (auto& p : Items) p->SetSettings(settings);
}
void TPipeline::SetGetFileName(TStringProc proc) {
  TTokenProcessor::SetGetFileName(proc);
  for (auto& p : Items) p->SetGetFileName(proc);
}
void TPipeline::SetOnLogWarning(TTokenMessageProc proc) {
  TTokenProcessor::SetOnLogWarning(proc);
  for (auto& p : Items) p->SetOnLogWarning(proc);
}
void TPipeline::SetTokenSource(TTokenSource* source) {
  TTokenProcessor::SetTokenSource(source);
  // Later members keep reading from the member before them, so only the first needs the new
  // source.
  if (!Items.empty()) Items.front()->SetTokenSource(source);
  Wire();
}
void TPipeline::SetLog(TLog* log) {
  TTokenProcessor::SetLog(log);
  for (auto& p : Items) p->SetLog(log);
}
TokenPtr TPipeline::GetNextToken() {
  Assert(LastItem() != nullptr, "TPipeline.GetNextToken: the pipeline is empty");
  TokenPtr t = wiring_.Wired() ? wiring_.Input(wiring_.Size()) : LastItem()->GetNextToken();
  Assert(t != nullptr, "TPipeline.GetNextToken: nil token");
  return t;
}
void TPipeline::OnFileStart() {
  TTokenProcessor::OnFileStart();
  // Enabled states set since the last wiring take effect from here.
  Wire();
  for (auto& p : Items) p->OnFileStart();
}
void TPipeline::OnFileEnd() {
  TTokenProcessor::OnFileEnd();
  for (auto& p : Items) p->OnFileEnd();
}
void TPipeline::OnRunStart() {
  TTokenProcessor::OnRunStart();
  for (auto& p : Items) p->OnRunStart();
}
void TPipeline::FinalSummary() {
  TTokenProcessor::FinalSummary();
  for (auto& p : Items) p->FinalSummary();
}
void TPipeline::Flush() {
  for (auto& p : Items) p->Flush();
  wiring_.Reset();
}
void TPipeline::SetIsEnabled() {
  for (auto& p : Items) p->SetIsEnabled();
  wire_ = true;
  Wire();
}

}  // namespace plexor
