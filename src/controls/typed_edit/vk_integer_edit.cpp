/*
 * Passes the parent to the base edit and adds nothing else.
 */
#include "controls/typed_edit/vk_integer_edit.h"

namespace plexor {

TVkIntegerEdit::TVkIntegerEdit(QWidget* parent) : TCustomIntegerEdit(parent) {}

}  // namespace plexor
