/*
 * Declares the settings page for spacing, colons and tabs, with its controls as public fields that
 * Read and Write work on.
 */
#pragma once
#include <QCheckBox>
#include <QGroupBox>

#include "controls/typed_edit/vk_integer_edit.h"
#include "desktop/fr_settings_frame.h"

namespace plexor {

// "Spaces": spacing, spaces before colons, and tab characters.
class TfClarifySpaces : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfClarifySpaces(QWidget* parent = nullptr);
  // Gives callers a base pointer; owner is handed on as the parent.
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfClarifySpaces(owner); }

  QCheckBox* cbFixSpacing;
  QCheckBox* cbSpaceClassHeritage;
  QGroupBox* gbColon;
  TVkIntegerEdit* eSpaceBeforeColonVar;
  TVkIntegerEdit* eSpaceBeforeColonParam;
  TVkIntegerEdit* eSpaceBeforeColonFn;
  TVkIntegerEdit* eSpaceBeforeColonClass;
  TVkIntegerEdit* eSpacesBeforeCaseLabel;
  TVkIntegerEdit* eSpacesBeforeLabel;
  QGroupBox* gbTabs;
  QCheckBox* cbTabsToSpaces;
  // Goes with cbTabsToSpaces, whereas edtSpacesForTab goes with cbSpacesToTabs; each is enabled by
  // its own check box.
  TVkIntegerEdit* edtSpacesPerTab;
  QCheckBox* cbSpacesToTabs;
  TVkIntegerEdit* edtSpacesForTab;

  void Read() override;
  void Write() override;
  // Called for clicks and by Read, as is its counterpart below.
  void cbTabsToSpacesClick();
  void cbSpacesToTabsClick();
};

}  // namespace plexor
