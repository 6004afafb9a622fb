#pragma once
#include <QCheckBox>

#include "desktop/fr_settings_frame.h"

namespace plexor {

// "Clarify": warnings and plug-ins of a clarify run.
class TfClarify : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfClarify(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfClarify(owner); }

  QCheckBox* cbWarnings;
  QCheckBox* cbOnceOffs;

  void Read() override;
  void Write() override;
};

}  // namespace plexor
