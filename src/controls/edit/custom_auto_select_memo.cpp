/*
 * Selects the whole text on entry, before the inherited DoEnter runs, when FAutoSelect is set.
 */
#include "controls/edit/custom_auto_select_memo.h"

namespace plexor {

TCustomAutoSelectMemo::TCustomAutoSelectMemo(QWidget* parent) : TCustomSingleLineMemo(parent) {}

void TCustomAutoSelectMemo::DoEnter() {
  if (FAutoSelect) Select(0, static_cast<int>(Text().size()));
  TCustomSingleLineMemo::DoEnter();
}

}  // namespace plexor
