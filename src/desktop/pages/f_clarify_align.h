#pragma once
#include <QCheckBox>
#include <QGroupBox>

#include "controls/typed_edit/vk_integer_edit.h"
#include "desktop/fr_settings_frame.h"

namespace plexor {

// "Align": what is aligned and between which columns.
class TfClarifyAlign : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfClarifyAlign(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfClarifyAlign(owner); }

  QCheckBox* cbInterfaceOnly;
  QGroupBox* gbWhat;
  QCheckBox* cbAlignAsign;
  QCheckBox* cbAlignConst;
  QCheckBox* cbAlignVars;
  QCheckBox* cbAlignTypedef;
  TVkIntegerEdit* edtMinColumn;
  TVkIntegerEdit* edtMaxColumn;
  TVkIntegerEdit* edtMaxVariance;

  void Read() override;
  void Write() override;
  // Leaving Min Column pulls Max Column up to it; leaving Max Column or Max Variance pulls
  // Min Column down to Max Column.
  void CheckMin();
  void CheckMax();
  void edtMinColumnExit();
  void edtMaxColumnExit();
};

}  // namespace plexor
