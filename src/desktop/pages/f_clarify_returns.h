/*
 * Declares the settings page for line breaks and blank lines, whose controls hold the edited
 * values between Read and Write.
 */
#pragma once
#include <QCheckBox>
#include <QFrame>

#include "controls/typed_edit/vk_integer_edit.h"
#include "desktop/fr_settings_frame.h"
#include "desktop/radio_group.h"

namespace plexor {

// "Returns": line breaking, line breaks added and removed, blank lines, line-break characters.
class TfClarifyReturns : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfClarifyReturns(QWidget* parent = nullptr);
  // The result is a base pointer to a page whose parent is owner.
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfClarifyReturns(owner); }

  QCheckBox* cbRebreakLines;
  // Enabled only while cbRebreakLines is ticked.
  TVkIntegerEdit* edtMaxLineLength;
  QFrame* bvRebreak;
  QCheckBox* cbInsertReturns;
  QCheckBox* cbRemoveReturns;
  QCheckBox* cbRemovePropertyReturns;
  QCheckBox* cbRemoveExprReturns;
  QCheckBox* cbRemoveProcDefReturns;
  QCheckBox* cbRemoveVarReturns;
  QCheckBox* cbRemoveBlankLinesAfterProcHeader;
  QCheckBox* cbRemoveVarBlankLines;
  QCheckBox* cbRemoveBlockBlankLines;
  TVkIntegerEdit* eNumReturnsAfterFinalEnd;
  // Its item index doubles as the numeric value of TReturnChars.
  TRadioGroup* rgReturnChars;

  void Read() override;
  void Write() override;
  // Runs on user clicks and at the end of Read, so the length box follows the check box in both
  // cases.
  void cbRebreakLinesClick();
};

}  // namespace plexor
