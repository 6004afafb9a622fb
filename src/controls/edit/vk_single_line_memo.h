/*
 * Publishes the text, Enter handling, auto-select and alignment of the base class as Qt
 * properties, so that they can be read and written by name.
 */
#pragma once
#include "controls/edit/custom_auto_select_memo.h"

namespace plexor {

// The published one-line memo.
class TVkSingleLineMemo : public TCustomAutoSelectMemo {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
  Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
  Q_PROPERTY(plexor::TControlTypes::TAlignment Alignment READ Alignment WRITE SetAlignment)

 public:
  explicit TVkSingleLineMemo(QWidget* parent = nullptr);
};

}  // namespace plexor
