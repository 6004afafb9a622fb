#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/convert/file_converter.h"
#include "engine/convert/unit_result.h"

namespace plexor {

class TSettings;

// Converts the units of a run ahead of it, on worker threads with one converter each.
// The run takes the results in its own order; a bounded window ahead of the unit it waits
// for keeps memory in check. Destruction stops the workers and waits for them.
class TUnitPrefetcher {
 public:
  // plan: the files the run expects to convert, in its order, with their settings (the
  // run's where a file has none).
  TUnitPrefetcher(std::vector<TPlannedFile> plan, int jobs, TSettings* settings);
  ~TUnitPrefetcher();
  TUnitPrefetcher(const TUnitPrefetcher&) = delete;
  TUnitPrefetcher& operator=(const TUnitPrefetcher&) = delete;

  // The result for the file, waiting for it when needed; units planned before it are
  // given up. Nothing when the file was not planned from here on, or no worker could
  // convert it.
  std::optional<TUnitResult> Take(const std::string& fileName);

  int WorkerCount() const { return static_cast<int>(threads_.size()); }

 private:
  enum class TState { Waiting, Running, Done, Dropped };
  struct TSlot {
    TState State = TState::Waiting;
    std::optional<TUnitResult> Result;
  };
  void Work(TSettings* settings);

  std::vector<TPlannedFile> plan_;
  std::unordered_map<std::string, std::size_t> index_;
  std::vector<TSlot> slots_;
  std::size_t next_ = 0;    // the next unit a worker starts
  std::size_t cursor_ = 0;  // the unit the run wants next
  std::size_t window_;
  int alive_ = 0;
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
};

}  // namespace plexor
