#pragma once
#include "controls/typed_edit/custom_currency_edit.h"

namespace plexor {

// A currency edit that shows its value in the locale's money format while it does not have
// the focus, and the plain number, all selected, while it has.
class TCustomFormattedCurrencyEdit : public TCustomCurrencyEdit {
  Q_OBJECT

 public:
  explicit TCustomFormattedCurrencyEdit(QWidget* parent = nullptr);

  void SetValue(Currency value) override;
  void Loaded() override;

  virtual void FormatText();
  virtual void UnFormatText();

 protected:
  void Change() override;
  void DoEnter() override;
  void DoExit() override;

 private:
  bool InFocusChange = true;
  bool Formatting = false;
};

}  // namespace plexor
