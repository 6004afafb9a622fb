#pragma once
#include "controls/edit/custom_auto_select_memo.h"

namespace plexor {

// A right-aligned box for a whole number, optionally bounded. Typed keys that would leave
// the text outside the bounds are dropped.
class TCustomIntegerEdit : public TCustomAutoSelectMemo {
  Q_OBJECT

 public:
  explicit TCustomIntegerEdit(QWidget* parent = nullptr);

  virtual void SetValue(int value);
  virtual int GetValue() const;

  int ChopToRange(int value) const;
  bool IsInRange(int value) const;
  bool IsInRange(const QString& text) const;

  int MaxValue() const { return FMaxValue; }
  int MinValue() const { return FMinValue; }
  bool HasMaxValue() const { return FHasMaxValue; }
  bool HasMinValue() const { return FHasMinValue; }
  // MaxValue, and MinValue too when it would lie above the new maximum.
  void SetMaxValue(int value);
  void SetMinValue(int value);
  // The property writers: store the field only.
  void WriteMaxValue(int value) { FMaxValue = value; }
  void WriteMinValue(int value) { FMinValue = value; }
  void SetHasMaxValue(bool value) { FHasMaxValue = value; }
  void SetHasMinValue(bool value) { FHasMinValue = value; }

  void Assign(const QObject* source) override;

 protected:
  void KeyPress(QChar& key) override;

 private:
  int FMaxValue = 0;
  int FMinValue = 0;
  bool FHasMaxValue = false;
  bool FHasMinValue = false;
};

}  // namespace plexor
