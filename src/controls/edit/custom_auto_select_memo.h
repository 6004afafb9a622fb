#pragma once
#include "controls/edit/custom_single_line_memo.h"

namespace plexor {

// A one-line memo that selects its whole text when it gains the focus.
class TCustomAutoSelectMemo : public TCustomSingleLineMemo {
  Q_OBJECT

 public:
  explicit TCustomAutoSelectMemo(QWidget* parent = nullptr);

  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool value) { FAutoSelect = value; }

 protected:
  void DoEnter() override;

 private:
  bool FAutoSelect = true;
};

}  // namespace plexor
