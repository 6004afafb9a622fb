#include "engine/convert/run_counts.h"

#include "base/engine_error.h"
#include "engine/framework/pipeline.h"
#include "engine/processes/transform/replace.h"
#include "engine/processes/transform/specific_word_caps.h"
#include "engine/processes/transform/uses_clause_process.h"

namespace plexor {

namespace {

int* CountOf(TTokenProcessor* p) {
  if (auto* replace = dynamic_cast<TReplace*>(p)) return &replace->ChangeCount;
  if (auto* caps = dynamic_cast<TSpecificWordCaps*>(p)) return &caps->ChangeCount;
  if (auto* uses = dynamic_cast<TUsesClauseProcess*>(p)) return &uses->ChangeCount;
  return nullptr;
}

}  // namespace

TRunCounts TRunCounts::Of(const TPipeline& pipeline) {
  TRunCounts r;
  r.Counts.resize(pipeline.Items.size());
  for (std::size_t i = 0; i < pipeline.Items.size(); ++i) {
    TTokenProcessor* p = pipeline.Items[i].get();
    if (const int* count = CountOf(p)) r.Counts[i].ChangeCount = *count;
    if (auto* caps = dynamic_cast<TSpecificWordCaps*>(p)) r.Counts[i].LastChange = caps->LastChange;
  }
  return r;
}

TRunCounts TRunCounts::Since(const TRunCounts& before) const {
  Assert(before.Counts.size() == Counts.size(), "TRunCounts.Since: counts of another chain");
  TRunCounts r;
  r.Counts.resize(Counts.size());
  for (std::size_t i = 0; i < Counts.size(); ++i) {
    r.Counts[i].ChangeCount = Counts[i].ChangeCount - before.Counts[i].ChangeCount;
    if (r.Counts[i].ChangeCount > 0) r.Counts[i].LastChange = Counts[i].LastChange;
  }
  return r;
}

void TRunCounts::AddTo(TPipeline& pipeline) const {
  if (Counts.empty()) return;
  Assert(pipeline.Items.size() == Counts.size(), "TRunCounts.AddTo: counts of another chain");
  for (std::size_t i = 0; i < Counts.size(); ++i) {
    if (Counts[i].ChangeCount == 0) continue;
    TTokenProcessor* p = pipeline.Items[i].get();
    if (int* count = CountOf(p)) *count += Counts[i].ChangeCount;
    if (auto* caps = dynamic_cast<TSpecificWordCaps*>(p)) caps->LastChange = Counts[i].LastChange;
  }
}

}  // namespace plexor
