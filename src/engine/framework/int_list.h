/*
 * A thin layer over a vector in which GetItem and SetItem throw on a bad index, ChangeValue
 * ignores one, and Pop and Top give 0 for an empty list.
 */
#pragma once
#include <vector>

namespace plexor {

// A list of integers used as a stack.
class TIntList {
 public:
  void Add(int value) { items_.push_back(value); }
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  int GetItem(int i) const { return items_.at(static_cast<std::size_t>(i)); }
  void SetItem(int i, int value) { items_.at(static_cast<std::size_t>(i)) = value; }
  void ChangeValue(int i, int delta) {
    if (i >= 0 && i < Count()) items_[static_cast<std::size_t>(i)] += delta;
  }
  // Of equal values the last wins: 4, 7, 7 gives 2. An empty list gives -1.
  int IndexOfMax() const {
    int best = -1;
    for (int i = 0; i < Count(); ++i)
      if (best < 0 || items_[i] >= items_[best]) best = i;
    return best;
  }
  int Pop() {
    if (items_.empty()) return 0;
    int v = items_.back();
    items_.pop_back();
    return v;
  }
  int Top() const { return items_.empty() ? 0 : items_.back(); }

 private:
  std::vector<int> items_;
};

}  // namespace plexor
