/*
 * Hands the parent widget to the base class and adds nothing.
 */
#include "controls/list_view/vk_list_view_sort.h"

namespace plexor {

TVkListViewSort::TVkListViewSort(QWidget* parent) : TCustomListViewSort(parent) {}

}  // namespace plexor
