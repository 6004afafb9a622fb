/*
 * Offers the currency edit to Qt's property system, converting between Currency and double at this
 * boundary only. Value is bounded when it is written, and a bound set later does not correct it.
 */
#pragma once
#include "controls/typed_edit/custom_formatted_currency_edit.h"

namespace plexor {

// The published currency edit. Its value properties are doubles for property editors.
class TVkCurrencyEdit : public TCustomFormattedCurrencyEdit {
  Q_OBJECT
  Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
  Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
  Q_PROPERTY(double Value READ ValueProperty WRITE SetValueProperty)
  Q_PROPERTY(double MaxValue READ MaxValueProperty WRITE SetMaxValueProperty)
  Q_PROPERTY(double MinValue READ MinValueProperty WRITE SetMinValueProperty)
  Q_PROPERTY(bool HasMaxValue READ HasMaxValue WRITE SetHasMaxValue)
  Q_PROPERTY(bool HasMinValue READ HasMinValue WRITE SetHasMinValue)

 public:
  explicit TVkCurrencyEdit(QWidget* parent = nullptr);

  double ValueProperty() const { return GetValue().ToDouble(); }
  void SetValueProperty(double value) { SetValue(Currency::FromDouble(value)); }
  double MaxValueProperty() const { return MaxValue().ToDouble(); }
  // Uses the field-only writer, so the minimum stays put: with a minimum of 50, setting 20 here
  // leaves 50, where SetMaxValue would lower it. The two bounds can thus be set in either order.
  void SetMaxValueProperty(double value) { WriteMaxValue(Currency::FromDouble(value)); }
  double MinValueProperty() const { return MinValue().ToDouble(); }
  void SetMinValueProperty(double value) { WriteMinValue(Currency::FromDouble(value)); }
};

}  // namespace plexor
