#pragma once
#include "controls/component_functions.h"
#include "controls/currency.h"
#include "controls/edit/custom_auto_select_memo.h"

namespace plexor {

// A right-aligned box for a money amount, optionally bounded. The value last set is kept
// exactly until the text is edited, so it never goes through the rounded text.
class TCustomCurrencyEdit : public TCustomAutoSelectMemo {
  Q_OBJECT

 public:
  explicit TCustomCurrencyEdit(QWidget* parent = nullptr);

  virtual Currency GetValue() const;
  virtual void SetValue(Currency value);

  Currency ChopToRange(Currency value) const;
  bool IsInRange(Currency value) const;
  bool IsInRange(const QString& text) const;

  Currency MaxValue() const { return FMaxValue; }
  Currency MinValue() const { return FMinValue; }
  bool HasMaxValue() const { return FHasMaxValue; }
  bool HasMinValue() const { return FHasMinValue; }
  void SetMaxValue(Currency value);
  void SetMinValue(Currency value);
  void WriteMaxValue(Currency value) { FMaxValue = value; }
  void WriteMinValue(Currency value) { FMinValue = value; }
  void SetHasMaxValue(bool value) { FHasMaxValue = value; }
  void SetHasMinValue(bool value) { FHasMinValue = value; }

  Currency ExactValue() const { return FExactValue; }
  bool ValueIsExact() const { return FValueIsExact; }

  void Assign(const QObject* source) override;

 protected:
  void KeyPress(QChar& key) override;
  void Change() override;
  // Text written by the edit itself, which still shows the exact value.
  void SetOwnText(const QString& text);
  // Any other change of the text ends the exact value.
  void NoteTextChange();
  void SetValueIsExact(bool value) { FValueIsExact = value; }
  void SetExactValue(Currency value) { FExactValue = value; }

 private:
  Currency FMaxValue;
  Currency FMinValue;
  bool FHasMaxValue = false;
  bool FHasMinValue = false;
  Currency FExactValue;
  bool FValueIsExact = false;
  bool ownText_ = false;
};

}  // namespace plexor
