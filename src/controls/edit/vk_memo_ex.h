#pragma once
#include "controls/edit/custom_auto_v_scrollbar_memo.h"

namespace plexor {

// The published memo: a line limit and a vertical scroll bar that shows only when needed.
class TVkMemoEx : public TCustomAutoVScrollbarMemo {
  Q_OBJECT
  Q_PROPERTY(int MaxLines READ MaxLines WRITE SetMaxLines)
  Q_PROPERTY(bool AutoVScrollbar READ AutoVScrollbar WRITE SetAutoVScrollbar)
  Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
  Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
  Q_PROPERTY(plexor::TControlTypes::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
  Q_PROPERTY(plexor::TControlTypes::TAlignment Alignment READ Alignment WRITE SetAlignment)

 public:
  explicit TVkMemoEx(QWidget* parent = nullptr);
};

}  // namespace plexor
