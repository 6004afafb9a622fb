/*
 * Offers the floating-point edit to Qt's property system, converting Extended to double when a
 * value is read. Value is bounded when it is written, so bounds and their flags must be in place
 * beforehand to affect it.
 */
#pragma once
#include "controls/typed_edit/custom_float_edit.h"

namespace plexor {

// The published floating-point edit. Its value properties are doubles for property editors.
class TVkFloatEdit : public TCustomFloatEdit {
  Q_OBJECT
  Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
  Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
  Q_PROPERTY(double Value READ ValueProperty WRITE SetValueProperty)
  Q_PROPERTY(double MaxValue READ MaxValueProperty WRITE SetMaxValueProperty)
  Q_PROPERTY(double MinValue READ MinValueProperty WRITE SetMinValueProperty)
  Q_PROPERTY(int MaxDecimals READ MaxDecimals WRITE SetMaxDecimals)
  Q_PROPERTY(bool HasMaxValue READ HasMaxValue WRITE SetHasMaxValue)
  Q_PROPERTY(bool HasMinValue READ HasMinValue WRITE SetHasMinValue)

 public:
  explicit TVkFloatEdit(QWidget* parent = nullptr);

  double ValueProperty() const { return static_cast<double>(GetValue()); }
  // MaxDecimals does not shorten a value set here.
  void SetValueProperty(double value) { SetValue(value); }
  double MaxValueProperty() const { return static_cast<double>(MaxValue()); }
  // Stores the field only, so the minimum is not pulled down and the two bounds can be set in
  // either order.
  void SetMaxValueProperty(double value) { WriteMaxValue(value); }
  double MinValueProperty() const { return static_cast<double>(MinValue()); }
  void SetMinValueProperty(double value) { WriteMinValue(value); }
};

}  // namespace plexor
