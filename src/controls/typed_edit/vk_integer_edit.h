/*
 * Offers the integer edit to Qt's property system through inherited accessors. The bounds use the
 * field-only writers, so neither moves the other, while Value is bounded on writing and not
 * corrected by bounds set later.
 */
#pragma once
#include "controls/typed_edit/custom_integer_edit.h"

namespace plexor {

// The published integer edit.
class TVkIntegerEdit : public TCustomIntegerEdit {
  Q_OBJECT
  Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
  Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
  Q_PROPERTY(int Value READ GetValue WRITE SetValue)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE WriteMaxValue)
  Q_PROPERTY(int MinValue READ MinValue WRITE WriteMinValue)
  Q_PROPERTY(bool HasMaxValue READ HasMaxValue WRITE SetHasMaxValue)
  Q_PROPERTY(bool HasMinValue READ HasMinValue WRITE SetHasMinValue)

 public:
  explicit TVkIntegerEdit(QWidget* parent = nullptr);
};

}  // namespace plexor
