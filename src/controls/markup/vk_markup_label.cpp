/*
 * Hands the parent to the base class, which supplies the label's accessors.
 */
#include "controls/markup/vk_markup_label.h"

namespace plexor {

TVkMarkupLabel::TVkMarkupLabel(QWidget* parent) : TCustomMarkupLabel(parent) {}

}  // namespace plexor
