/*
 * Hands the parent to the base class, which supplies the viewer's accessors.
 */
#include "controls/markup/vk_markup_viewer.h"

namespace plexor {

TVkMarkupViewer::TVkMarkupViewer(QWidget* parent) : TCustomMarkupViewer(parent) {}

}  // namespace plexor
