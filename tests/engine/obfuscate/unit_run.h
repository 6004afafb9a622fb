#pragma once
// Units handed one after another to one chain, with the calls in the order of a directory
// run: the run starts and the chain reads its settings once, then every unit starts and
// ends its file. What one unit leaves in a process then reaches the next, as it would there.
#include <gtest/gtest.h>

#include <exception>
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
    pipeline_.SetSettings(&settings_);
    pipeline_.SetLog(log_);
    pipeline_.SetGetFileName(src.tokeniser.GetFileName);
    pipeline_.SetTokenSource(&src.tokeniser);
    if (!started_) {
      pipeline_.OnRunStart();
      pipeline_.SetIsEnabled();
      started_ = true;
    }
    const std::size_t limit = 16 * (source.size() + 64);
    std::vector<TokenPtr> tokens;
    try {
      pipeline_.OnFileStart();
      for (;;) {
        tokens.push_back(pipeline_.GetNextToken());
        if (tokens.back()->TokenType == ttEOF) break;
        if (tokens.size() > limit) {
          ADD_FAILURE() << "the chain handed out " << tokens.size()
                        << " tokens without reaching the end of the file";
          break;
        }
      }
      pipeline_.Flush();
      pipeline_.OnFileEnd();
    } catch (const std::exception&) {
      // As the converter does: nothing of a failed unit stays in the look-ahead.
      pipeline_.Flush();
      throw;
    }
    src.tokeniser.OnFileEnd();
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
