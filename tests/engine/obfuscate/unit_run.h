#pragma once
// Units handed one after another to one chain, with the calls in the order of a directory
// run: the run starts and the chain reads its settings once, then every unit starts and
// ends its file. What one unit leaves in a process then reaches the next, as it would there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pipeline_harness.h"

namespace plexor::test {

class TUnitRun {
 public:
  TUnitRun(TSettings& settings, TLog* log) : settings_(settings), log_(log) {}
  TUnitRun(const TUnitRun&) = delete;
  TUnitRun& operator=(const TUnitRun&) = delete;

  // The chain's tokens for one unit, up to and including the end-of-file token.
  std::vector<TokenPtr> Convert(const std::string& source) {
    TTestSource src(source, settings_, log_);
    WireChain(pipeline_, src, settings_, log_);
    if (!started_) {
      pipeline_.OnRunStart();
      pipeline_.SetIsEnabled();
      started_ = true;
    }
    auto tokens = PullFile(pipeline_, src);
    byteOrderMark_ = src.reader.ByteOrderMark;
    return tokens;
  }

  // The byte-order mark the reader kept aside from the last unit; the writer puts it back.
  const std::string& ByteOrderMark() const { return byteOrderMark_; }

  // Ends the run: every process reports its counts.
  void Finish() {
    if (started_) pipeline_.FinalSummary();
    started_ = false;
  }

 private:
  TSettings& settings_;
  TLog* log_;
  TTokenProcessPipeline pipeline_;
  bool started_ = false;
  std::string byteOrderMark_;
};

}  // namespace plexor::test
