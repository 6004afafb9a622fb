#pragma once
#include "controls/pickers/custom_date_time_null_picker.h"

namespace plexor {

// The published nullable date-time picker. Dates and times are the days since 1899-12-30
// as floating-point numbers, 0 standing for no value.
class TVkDateTimeNullPicker : public TCustomDateTimeNullPicker {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
  Q_PROPERTY(double Date READ GetDate WRITE SetDate)
  Q_PROPERTY(plexor::TCustomDateTimeNullPicker::TDTDateFormat DateFormat READ GetDateFormat WRITE SetDateFormat)
  Q_PROPERTY(bool HideCheckbox READ HideCheckbox WRITE SetHideCheckbox)
  Q_PROPERTY(plexor::TControlTypes::TdtKind Kind READ Kind WRITE SetKind)
  Q_PROPERTY(double MaxDate READ GetMaxDate WRITE SetMaxDate)
  Q_PROPERTY(double MinDate READ GetMinDate WRITE SetMinDate)
  Q_PROPERTY(double Time READ GetTime WRITE SetTime)
  Q_PROPERTY(QColor Color READ GetColor WRITE SetColor)

 public:
  explicit TVkDateTimeNullPicker(QWidget* parent = nullptr);
};

}  // namespace plexor
