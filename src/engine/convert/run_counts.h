#pragma once
#include <string>
#include <vector>

namespace plexor {

class TPipeline;

// The per-run change counts of a pipeline's members, which they report in FinalSummary.
// Workers that convert some of a run's units each take the counts of their units, and the
// run adds them into its own pipeline in file order, so that the summary reads as if one
// pipeline had converted every unit.
// The members report their counts themselves (TTokenProcessor::RunCount).
class TRunCounts {
 public:
  struct TCount {
    int ChangeCount = 0;
    std::string LastChange;  // the last change's description, where the process keeps one
  };

  static TRunCounts Of(const TPipeline& pipeline);
  // The changes made between before and this snapshot of the same pipeline.
  TRunCounts Since(const TRunCounts& before) const;
  // Adds the changes to the members of a pipeline of the same chain.
  void AddTo(TPipeline& pipeline) const;
  bool operator==(const TRunCounts&) const = default;

  std::vector<TCount> Counts;  // one per pipeline member
};

}  // namespace plexor
