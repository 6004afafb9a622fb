#pragma once
#include <memory>
#include <vector>

#include "controls/list_view/column_info.h"

namespace plexor {

// One TColumnInfo per column, and the sort in effect.
class TColumnInfoList {
 public:
  int GetCount() const { return static_cast<int>(items_.size()); }
  TColumnInfo* GetItems(int index) const;
  // None when SelectedIndex is outside the list.
  TColumnInfo* GetSelectedColumnInfo() const { return GetItems(SelectedIndex); }
  // Deletes from the end while longer, appends new infos while shorter.
  void SetCount(int count);

  int SelectedIndex = 0;
  TSortDirection CurrentDirection = soNone;
  TColumnDataType CurrentDataType = ctUnknown;

 private:
  std::vector<std::unique_ptr<TColumnInfo>> items_;
};

}  // namespace plexor
