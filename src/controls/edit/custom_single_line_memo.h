#pragma once
#include "controls/edit/custom_memo.h"

namespace plexor {

// A memo that acts as a one-line box (a memo, unlike a line edit, can align its text right).
class TCustomSingleLineMemo : public TCustomMemo {
  Q_OBJECT

 public:
  explicit TCustomSingleLineMemo(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void KeyPress(QChar& key) override;
  void Change() override;
};

}  // namespace plexor
