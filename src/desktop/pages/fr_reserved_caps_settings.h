/*
 * Declares the settings page with one switch over five groups of letter case choices. The widgets
 * are plain pointers, created in the constructor with the page as their Qt parent, which deletes
 * them.
 */
#pragma once
#include <QCheckBox>

#include "desktop/fr_settings_frame.h"
#include "desktop/radio_group.h"

namespace plexor {

// "Object Pascal": the letter case of the language's own words.
class TfrReservedCapsSettings : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfrReservedCapsSettings(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfrReservedCapsSettings(owner); }

  QCheckBox* cbEnable;
  TRadioGroup* rgReservedWords;
  TRadioGroup* rgOperators;
  TRadioGroup* rgDirectives;
  TRadioGroup* rgConstants;
  TRadioGroup* rgTypes;

  void Read() override;
  void Write() override;
  void cbEnableClick();
};

}  // namespace plexor
