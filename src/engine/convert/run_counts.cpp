/*
 * Reads the counters of a pipeline's items into a snapshot, subtracts one snapshot from another,
 * and adds such a difference to a pipeline's counters, matching entries purely by position.
 */
#include "engine/convert/run_counts.h"

#include "base/engine_error.h"
#include "engine/framework/pipeline.h"

namespace plexor {

TRunCounts TRunCounts::Of(const TPipeline& pipeline) {
  TRunCounts r;
  r.Counts.resize(pipeline.Items.size());
  for (std::size_t i = 0; i < pipeline.Items.size(); ++i) {
    const TTokenProcessor::TRunCount count = pipeline.Items[i]->RunCount();
    // An item that offers no counter keeps 0 and an empty text, so the indexes still line up with
    // the pipeline.
    if (count.Changes) r.Counts[i].ChangeCount = *count.Changes;
    if (count.LastChange) r.Counts[i].LastChange = *count.LastChange;
  }
  return r;
}

TRunCounts TRunCounts::Since(const TRunCounts& before) const {
  Assert(before.Counts.size() == Counts.size(), "TRunCounts.Since: counts of another chain");
  TRunCounts r;
  r.Counts.resize(Counts.size());
  for (std::size_t i = 0; i < Counts.size(); ++i) {
    r.Counts[i].ChangeCount = Counts[i].ChangeCount - before.Counts[i].ChangeCount;
    // With 3 before and 5 now the entry is 2 with the current text; with 5 and 5 it stays 0
    // without one.
    if (r.Counts[i].ChangeCount > 0) r.Counts[i].LastChange = Counts[i].LastChange;
  }
  return r;
}

void TRunCounts::AddTo(TPipeline& pipeline) const {
  if (Counts.empty()) return;
  Assert(pipeline.Items.size() == Counts.size(), "TRunCounts.AddTo: counts of another chain");
  for (std::size_t i = 0; i < Counts.size(); ++i) {
    // Going on would overwrite the target's description with an empty one.
    if (Counts[i].ChangeCount == 0) continue;
    const TTokenProcessor::TRunCount count = pipeline.Items[i]->RunCount();
    if (count.Changes) *count.Changes += Counts[i].ChangeCount;
    if (count.LastChange) *count.LastChange = Counts[i].LastChange;
  }
}

}  // namespace plexor
