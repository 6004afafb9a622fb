#pragma once
#include <QLabel>

#include "desktop/fr_settings_frame.h"
#include "desktop/radio_group.h"

namespace plexor {

// "Blocks": where blocks and labels start a new line.
class TfClarifyBlocks : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfClarifyBlocks(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfClarifyBlocks(owner); }

  QLabel* lblBlocks;
  TRadioGroup* rgBlockBegin;
  TRadioGroup* rgBlock;
  TRadioGroup* rgLabelBegin;
  TRadioGroup* rgLabel;
  TRadioGroup* rgEndElse;

  void Read() override;
  void Write() override;
};

}  // namespace plexor
