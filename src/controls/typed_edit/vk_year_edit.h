/*
 * Offers the year edit to Qt's property system through inherited accessors. Writing Value expands
 * it with the WindowsillYear of that moment and then bounds it, so the pivot and bounds have to be
 * set first to affect it.
 */
#pragma once
#include "controls/typed_edit/custom_year_edit.h"

namespace plexor {

// The published year edit.
class TVkYearEdit : public TCustomYearEdit {
  Q_OBJECT
  Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
  Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
  Q_PROPERTY(int Value READ GetValue WRITE SetValue)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE WriteMaxValue)
  Q_PROPERTY(int MinValue READ MinValue WRITE WriteMinValue)
  Q_PROPERTY(bool HasMaxValue READ HasMaxValue WRITE SetHasMaxValue)
  Q_PROPERTY(bool HasMinValue READ HasMinValue WRITE SetHasMinValue)
  Q_PROPERTY(int WindowsillYear READ WindowsillYear WRITE SetWindowsillYear)

 public:
  explicit TVkYearEdit(QWidget* parent = nullptr);
};

}  // namespace plexor
