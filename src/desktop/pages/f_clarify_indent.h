/*
 * Declares a settings page of check boxes and integer boxes for indentation; the controls are
 * public fields, and two click handlers belong to options that have a number of their own.
 */
#pragma once
#include <QCheckBox>

#include "controls/typed_edit/vk_integer_edit.h"
#include "desktop/fr_settings_frame.h"

namespace plexor {

// "Indentation": what is indented, by how much, and where comments stay with their code.
class TfClarifyIndent : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfClarifyIndent(QWidget* parent = nullptr);
  // Returns the base type, so callers can hold different pages alike; owner becomes the
  // constructor's parent argument.
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfClarifyIndent(owner); }

  QCheckBox* cbIndentGlobals;
  QCheckBox* cbIndentProcedures;
  QCheckBox* cbIndentClasses;
  TVkIntegerEdit* edtIndentSpaces;
  QCheckBox* cbIndentBeginEnd;
  TVkIntegerEdit* eIndentBeginEndSpaces;
  QCheckBox* cbHasFirstLevelIndent;
  TVkIntegerEdit* eFirstLevelIndent;
  QCheckBox* cbKeepWithInProc;
  QCheckBox* cbKeepWithInGlobals;
  QCheckBox* cbKeepWithInClassDef;

  void Read() override;
  void Write() override;
  void cbIndentBeginEndClick();
  void cbHasFirstLevelIndentClick();
};

}  // namespace plexor
