/*
 * Lends out and resizes the list of column sort infos it owns.
 */
#include "controls/list_view/column_info_list.h"

namespace plexor {

TColumnInfo* TColumnInfoList::GetItems(int index) const {
  return index >= 0 && index < GetCount() ? items_[index].get() : nullptr;
}

// A negative count empties the list.
void TColumnInfoList::SetCount(int count) {
  while (GetCount() > count && !items_.empty()) items_.pop_back();
  while (GetCount() < count) items_.push_back(std::make_unique<TColumnInfo>());
}

}  // namespace plexor
