/*
 * Passes the parent to the base list and adds nothing.
 */
#include "controls/arrow_list_view/vk_arrow_list_view.h"

namespace plexor {

TVkArrowListView::TVkArrowListView(QWidget* parent) : TCustomArrowListView(parent) {}

}  // namespace plexor
