/*
 * Passes the parent on; the behaviour comes from TCustomAutoSelectMemo.
 */
#include "controls/edit/vk_single_line_memo.h"

namespace plexor {

TVkSingleLineMemo::TVkSingleLineMemo(QWidget* parent) : TCustomAutoSelectMemo(parent) {}

}  // namespace plexor
