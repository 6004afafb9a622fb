/*
 * Passes the parent to the base picker and adds nothing else.
 */
#include "controls/pickers/vk_yes_no_picker.h"

namespace plexor {

TVkYesNoPicker::TVkYesNoPicker(QWidget* parent) : TCustomYesNoPicker(parent) {}

}  // namespace plexor
