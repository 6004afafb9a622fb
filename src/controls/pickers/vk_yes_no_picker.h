/*
 * Exposes the yes/no picker to Qt's property system through inherited accessors, with no state of
 * its own. Blank is marked STORED false because it follows from the other two: it holds when
 * neither YesChecked nor NoChecked does.
 */
#pragma once
#include "controls/pickers/custom_yes_no_picker.h"

namespace plexor {

// The published yes/no picker.
class TVkYesNoPicker : public TCustomYesNoPicker {
  Q_OBJECT
  Q_PROPERTY(bool YesChecked READ GetYesChecked WRITE SetYesChecked)
  Q_PROPERTY(bool NoChecked READ GetNoChecked WRITE SetNoChecked)
  Q_PROPERTY(bool Blank READ GetBlank WRITE SetBlank STORED false)
  Q_PROPERTY(int RadioXPosition READ RadioXPosition WRITE SetRadioXPosition)
  Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
  Q_PROPERTY(bool HasUnderBevel READ GetHasUnderBevel WRITE SetHasUnderBevel)
  Q_PROPERTY(bool HasHelpButton READ HasHelpButton WRITE SetHasHelpButton)
  Q_PROPERTY(QString Description READ GetDescription WRITE SetDescription)

 public:
  explicit TVkYesNoPicker(QWidget* parent = nullptr);
};

}  // namespace plexor
