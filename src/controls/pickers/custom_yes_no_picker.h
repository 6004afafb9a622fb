#pragma once
#include "controls/pickers/custom_panel.h"

class QFrame;
class QLabel;
class QRadioButton;
class QToolButton;

namespace plexor {

// A caption, a "Yes" and a "No" button, a description and an optional help button. The value
// can also be blank: neither button checked.
class TCustomYesNoPicker : public TCustomPanel {
  Q_OBJECT

 public:
  explicit TCustomYesNoPicker(QWidget* parent = nullptr);
  ~TCustomYesNoPicker() override;

  QString GetCaption() const;
  void SetCaption(const QString& caption);
  QString GetDescription() const;
  void SetDescription(const QString& description);
  bool GetHasUnderBevel() const;
  void SetHasUnderBevel(bool value);
  bool HasHelpButton() const { return FHasHelpButton; }
  void SetHasHelpButton(bool value);
  int RadioXPosition() const { return FRadioXPosition; }
  void SetRadioXPosition(int value);
  bool GetBlank() const;
  void SetBlank(bool value);
  bool GetHasValue() const { return !GetBlank(); }
  bool GetYesChecked() const;
  void SetYesChecked(bool value);
  bool GetNoChecked() const;
  void SetNoChecked(bool value);
  void SetEnabled(bool value);

  // Focuses the button of the current value without changing the value or raising OnClick.
  void SetFocus();
  void Loaded() override;

  QRadioButton* YesButton() const { return rbYes_; }
  QRadioButton* NoButton() const { return rbNo_; }
  QToolButton* HelpButton() const { return btnHelp_; }
  QLabel* CaptionLabel() const { return lblCaption_; }
  QLabel* DescriptionLabel() const { return lblDescription_; }
  QFrame* UnderBevel() const { return bvUnder_; }

 Q_SIGNALS:
  void OnClick(QObject* sender);
  void OnHelpClick(QObject* sender);

 protected:
  void Resize() override;
  void DoRadioClick();
  void DoHelpClick();
  void focusInEvent(QFocusEvent* event) override;

 private:
  QLabel* lblCaption_;
  QLabel* lblDescription_;
  QRadioButton* rbYes_;
  QRadioButton* rbNo_;
  QFrame* bvUnder_;
  QToolButton* btnHelp_;
  int FRadioXPosition = 50;
  bool FHasHelpButton = false;
  bool suppressClick_ = false;
};

}  // namespace plexor
