#pragma once
#include <QCheckBox>
#include <QLabel>

#include "controls/edit/vk_memo_ex.h"
#include "desktop/fr_settings_frame.h"

namespace plexor {

// "Find and replace": pairs of words, each line "find; replace".
class TfReplace : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfReplace(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfReplace(owner); }

  QCheckBox* cbEnable;
  QLabel* lblWordList;
  TVkMemoEx* mWords;

  void Read() override;
  void Write() override;
  void cbEnableClick();
};

}  // namespace plexor
