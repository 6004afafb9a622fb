/*
 * Declares an edit whose number lives in its text, with bounds that are switched on by separate
 * flags. Changing a bound or a flag does not recheck the text; the bounds act on the next SetValue
 * or typed key.
 */
#pragma once
#include "controls/component_functions.h"
#include "controls/edit/custom_auto_select_memo.h"

namespace plexor {

// A right-aligned box for a floating-point number, optionally bounded, with a limit on the
// digits typed after the decimal separator.
class TCustomFloatEdit : public TCustomAutoSelectMemo {
  Q_OBJECT

 public:
  explicit TCustomFloatEdit(QWidget* parent = nullptr);

  virtual void SetValue(Extended value);
  virtual Extended GetValue() const;

  Extended ChopToRange(Extended value) const;
  bool IsInRange(Extended value) const;
  bool IsInRange(const QString& text) const;

  Extended MaxValue() const { return FMaxValue; }
  Extended MinValue() const { return FMinValue; }
  bool HasMaxValue() const { return FHasMaxValue; }
  bool HasMinValue() const { return FHasMinValue; }
  int MaxDecimals() const { return FMaxDecimals; }
  // Also lowers the minimum when it would lie above the new maximum; SetMinValue has no such
  // effect on the maximum.
  void SetMaxValue(Extended value);
  void SetMinValue(Extended value);
  // 0 to 20.
  void SetMaxDecimals(int value);
  // These two store the field only, leaving the other bound alone.
  void WriteMaxValue(Extended value) { FMaxValue = value; }
  void WriteMinValue(Extended value) { FMinValue = value; }
  void SetHasMaxValue(bool value) { FHasMaxValue = value; }
  void SetHasMinValue(bool value) { FHasMinValue = value; }

  void Assign(const QObject* source) override;

 protected:
  void KeyPress(QChar& key) override;

 private:
  Extended FMaxValue = 0;
  Extended FMinValue = 0;
  bool FHasMaxValue = false;
  bool FHasMinValue = false;
  // Limits typing only; SetValue does not consult it.
  int FMaxDecimals = 5;
};

}  // namespace plexor
