#include "controls/edit/vk_memo_ex.h"

namespace plexor {

TVkMemoEx::TVkMemoEx(QWidget* parent) : TCustomAutoVScrollbarMemo(parent) {
  SetWantReturns(true);
  // A memo wraps its words unless told otherwise.
  SetWordWrap(true);
}

}  // namespace plexor
