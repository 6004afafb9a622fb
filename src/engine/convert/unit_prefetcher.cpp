#include "engine/convert/unit_prefetcher.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "engine/convert/unit_worker.h"

namespace plexor {

TUnitPrefetcher::TUnitPrefetcher(std::vector<TPlannedFile> plan, int jobs, TSettings* settings)
    : plan_(std::move(plan)), slots_(plan_.size()) {
  for (std::size_t i = 0; i < plan_.size(); ++i) {
    if (plan_[i].Settings == nullptr) plan_[i].Settings = settings;
    index_.emplace(plan_[i].Name, i);
  }
  const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), plan_.size());
  // Enough units ahead that the workers stay busy while the run waits for a large one or
  // writes; few enough that the results held stay small.
  window_ = 16 * std::max<std::size_t>(workers, 1);
  std::lock_guard<std::mutex> lock(mutex_);
  for (std::size_t i = 0; i < workers; ++i) {
    try {
      threads_.emplace_back(&TUnitPrefetcher::Work, this, settings);
      ++alive_;
    } catch (const std::system_error&) {
      break;  // fewer workers; the run converts what none of them takes
    }
  }
}

TUnitPrefetcher::~TUnitPrefetcher() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  work_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void TUnitPrefetcher::Work(TSettings* settings) {
  std::unique_ptr<TUnitWorker> worker;
  try {
    worker = std::make_unique<TUnitWorker>(settings);
  } catch (...) {
  }
  std::unique_lock<std::mutex> lock(mutex_);
  while (worker) {
    work_.wait(lock, [this] { return stop_ || next_ >= plan_.size() || next_ < cursor_ + window_; });
    if (stop_ || next_ >= plan_.size()) break;
    const std::size_t i = next_++;
    if (slots_[i].State == TState::Dropped) continue;
    slots_[i].State = TState::Running;
    lock.unlock();
    std::optional<TUnitResult> result;
    try {
      result = worker->Convert(plan_[i].Name, plan_[i].Settings);
    } catch (...) {
      // Left to the run, which converts it itself; this worker's converter may be in
      // any state now, so it stops.
      worker.reset();
    }
    lock.lock();
    if (slots_[i].State != TState::Dropped) {
      slots_[i].State = TState::Done;
      slots_[i].Result = std::move(result);
    }
    done_.notify_all();
  }
  --alive_;
  done_.notify_all();
}

std::optional<TUnitResult> TUnitPrefetcher::Take(const std::string& fileName) {
  std::unique_lock<std::mutex> lock(mutex_);
  std::size_t j = cursor_;
  if (j >= plan_.size() || plan_[j].Name != fileName) {
    const auto found = index_.find(fileName);
    if (found == index_.end() || found->second < cursor_) return std::nullopt;
    j = found->second;
  }
  for (std::size_t k = cursor_; k < j; ++k) {
    slots_[k].State = TState::Dropped;
    slots_[k].Result.reset();
  }
  cursor_ = j;
  work_.notify_all();
  done_.wait(lock, [&] {
    return slots_[j].State == TState::Done ||
           (alive_ == 0 && slots_[j].State != TState::Running);
  });
  std::optional<TUnitResult> result = std::move(slots_[j].Result);
  slots_[j].State = TState::Dropped;
  slots_[j].Result.reset();
  cursor_ = j + 1;
  work_.notify_all();
  if (result && !result->Usable) return std::nullopt;
  return result;
}

}  // namespace plexor
