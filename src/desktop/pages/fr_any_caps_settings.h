#pragma once
#include <QCheckBox>
#include <QLabel>

#include "controls/edit/vk_memo_ex.h"
#include "desktop/fr_settings_frame.h"

namespace plexor {

// "Any Word": words that always get the letter case they are listed with.
class TfrAnyCapsSettings : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfrAnyCapsSettings(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfrAnyCapsSettings(owner); }

  QCheckBox* cbEnableAnyWords;
  QLabel* lblWords;
  TVkMemoEx* mWords;

  void Read() override;
  void Write() override;
  void cbEnableAnyWordsClick();
};

}  // namespace plexor
