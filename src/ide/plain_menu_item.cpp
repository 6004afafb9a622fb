/*
 * Keeps a menu as a tree in which each item owns its children; callers get plain pointers to them,
 * and a null or an index outside the range is tolerated.
 */
#include "ide/plain_menu_item.h"

#include <algorithm>

namespace plexor {

IMenuItem* TPlainMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

IMenuItem* TPlainMenuItem::Find(const std::string& caption) const {
  for (const auto& item : items_)
    if (item->Caption() == caption) return item.get();
  return nullptr;
}

void TPlainMenuItem::Insert(int index, std::unique_ptr<IMenuItem> item) {
  if (!item) return;
  // An index equal to Count() is valid and appends.
  if (index < 0 || index > Count()) index = Count();
  items_.insert(items_.begin() + index, std::move(item));
}

void TPlainMenuItem::Add(std::unique_ptr<IMenuItem> item) { Insert(Count(), std::move(item)); }

// Ownership passes to the caller: dropping the result destroys the item. An item that is not a
// direct child gives nullptr.
std::unique_ptr<IMenuItem> TPlainMenuItem::Remove(IMenuItem* item) {
  auto it = std::find_if(items_.begin(), items_.end(), [item](const auto& p) { return p.get() == item; });
  if (it == items_.end()) return nullptr;
  std::unique_ptr<IMenuItem> taken = std::move(*it);
  items_.erase(it);
  return taken;
}

void TPlainMenuItem::Click() {
  // A copy, so that a handler may remove its own item.
  TMenuClickEvent handler = onClick_;
  if (handler) handler(this);
}

}  // namespace plexor
