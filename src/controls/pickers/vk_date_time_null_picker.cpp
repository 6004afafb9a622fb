/*
 * Passes the parent to the base picker and adds nothing else.
 */
#include "controls/pickers/vk_date_time_null_picker.h"

namespace plexor {

TVkDateTimeNullPicker::TVkDateTimeNullPicker(QWidget* parent) : TCustomDateTimeNullPicker(parent) {}

}  // namespace plexor
