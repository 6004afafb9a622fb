#pragma once
#include <QCheckBox>

#include "desktop/fr_settings_frame.h"
#include "desktop/radio_group.h"

namespace plexor {

// "Obfuscate": what obfuscation does (whether it runs is the mode's business).
class TfObfuscateSettings : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfObfuscateSettings(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfObfuscateSettings(owner); }

  TRadioGroup* rgObfuscateCaps;
  QCheckBox* cbRemoveWhiteSpace;
  QCheckBox* cbRemoveComments;
  QCheckBox* cbRemoveIndent;
  QCheckBox* cbRebreak;

  void Read() override;
  void Write() override;
};

}  // namespace plexor
