/*
 * Passes the parent to the base edit and adds nothing else.
 */
#include "controls/typed_edit/vk_float_edit.h"

namespace plexor {

TVkFloatEdit::TVkFloatEdit(QWidget* parent) : TCustomFloatEdit(parent) {}

}  // namespace plexor
