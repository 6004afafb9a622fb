/*
 * Passes the parent to the base edit and adds nothing else.
 */
#include "controls/typed_edit/vk_year_edit.h"

namespace plexor {

TVkYearEdit::TVkYearEdit(QWidget* parent) : TCustomYearEdit(parent) {}

}  // namespace plexor
