/*
 * Builds a yes/no question with a third, blank state out of two radio buttons, whose checked
 * states are the only store of the answer. A user's click goes through SetYesChecked or
 * SetNoChecked, which set both buttons, and then emits OnClick; setting the answer from code emits
 * nothing. Resize lays out caption, buttons and description from left to right, with the help
 * button at the right edge, and runs again when a text, the radio position, the bevel or the help
 * button is set.
 */
#include "controls/pickers/custom_yes_no_picker.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "controls/component_functions.h"

namespace plexor {

namespace {
constexpr int kRadioWidth = 45;
}

TCustomYesNoPicker::TCustomYesNoPicker(QWidget* parent) : TCustomPanel(parent) {
  lblCaption_ = new QLabel(this);
  lblDescription_ = new QLabel(this);
  rbYes_ = new QRadioButton(tr("&Yes"), this);
  rbNo_ = new QRadioButton(tr("&No"), this);
  // Both buttons may be off: the blank value.
  rbYes_->setAutoExclusive(false);
  // Qt no longer switches the other button off by itself, so the setters below always write both.
  rbNo_->setAutoExclusive(false);
  bvUnder_ = new QFrame(this);
  bvUnder_->setFrameShape(QFrame::HLine);
  bvUnder_->setFrameShadow(QFrame::Sunken);
  bvUnder_->hide();
  btnHelp_ = new QToolButton(this);
  btnHelp_->setText(QStringLiteral("?"));
  btnHelp_->setAutoRaise(true);
  btnHelp_->hide();
  // Puts the panel itself in the tab order; focusInEvent then hands the focus on to a button.
  setFocusPolicy(Qt::TabFocus);
  connect(rbYes_, &QRadioButton::clicked, this, [this] {
    // Without auto-exclusion a click on a button that is on turns it off. Setting it again keeps
    // the answer, so clicking cannot lead back to blank.
    SetYesChecked(true);
    DoRadioClick();
  });
  connect(rbNo_, &QRadioButton::clicked, this, [this] {
    SetNoChecked(true);
    DoRadioClick();
  });
  connect(btnHelp_, &QToolButton::clicked, this, [this] { DoHelpClick(); });
  resize(300, 25);
}

TCustomYesNoPicker::~TCustomYesNoPicker() = default;

QString TCustomYesNoPicker::GetCaption() const { return lblCaption_->text(); }

void TCustomYesNoPicker::SetCaption(const QString& caption) {
  lblCaption_->setText(caption);
  Resize();
}

QString TCustomYesNoPicker::GetDescription() const { return lblDescription_->text(); }

void TCustomYesNoPicker::SetDescription(const QString& description) {
  lblDescription_->setText(description);
  Resize();
}

// Asks isHidden() because isVisible() would be false until the panel itself is shown.
bool TCustomYesNoPicker::GetHasUnderBevel() const { return !bvUnder_->isHidden(); }

void TCustomYesNoPicker::SetHasUnderBevel(bool value) {
  // Comes before Resize, which places the line only when it is not hidden.
  bvUnder_->setVisible(value);
  Resize();
}

void TCustomYesNoPicker::SetHasHelpButton(bool value) {
  FHasHelpButton = value;
  btnHelp_->setVisible(value);
  Resize();
}

void TCustomYesNoPicker::SetRadioXPosition(int value) {
  if (value == FRadioXPosition) return;
  FRadioXPosition = value;
  Resize();
}

bool TCustomYesNoPicker::GetBlank() const { return !rbYes_->isChecked() && !rbNo_->isChecked(); }

// False on a blank picker selects yes; on an answered one it changes nothing.
void TCustomYesNoPicker::SetBlank(bool value) {
  if (value) {
    rbYes_->setChecked(false);
    rbNo_->setChecked(false);
  } else if (GetBlank()) {
    rbYes_->setChecked(true);
  }
}

bool TCustomYesNoPicker::GetYesChecked() const { return rbYes_->isChecked(); }

// False selects no rather than blank, and SetNoChecked mirrors this.
void TCustomYesNoPicker::SetYesChecked(bool value) {
  rbYes_->setChecked(value);
  rbNo_->setChecked(!value);
}

bool TCustomYesNoPicker::GetNoChecked() const { return rbNo_->isChecked(); }

void TCustomYesNoPicker::SetNoChecked(bool value) {
  rbNo_->setChecked(value);
  rbYes_->setChecked(!value);
}

void TCustomYesNoPicker::SetEnabled(bool value) {
  setEnabled(value);
  rbYes_->setEnabled(value);
  rbNo_->setEnabled(value);
}

void TCustomYesNoPicker::SetFocus() {
  // Read before the focus moves and put back afterwards, so that taking the focus does not answer
  // the question.
  const bool blank = GetBlank();
  // Mutes OnClick in DoRadioClick while the focus moves.
  suppressClick_ = true;
  QRadioButton* target = (blank || rbYes_->isChecked()) ? rbYes_ : rbNo_;
  if (target->isEnabled() && target->isVisibleTo(this)) target->setFocus(Qt::OtherFocusReason);
  if (blank) SetBlank(true);
  suppressClick_ = false;
}

void TCustomYesNoPicker::focusInEvent(QFocusEvent* event) {
  TCustomPanel::focusInEvent(event);
  SetFocus();
}

void TCustomYesNoPicker::Loaded() {
  TCustomPanel::Loaded();
  Resize();
}

void TCustomYesNoPicker::DoRadioClick() {
  if (!suppressClick_) Q_EMIT OnClick(this);
}

void TCustomYesNoPicker::DoHelpClick() { Q_EMIT OnHelpClick(this); }

void TCustomYesNoPicker::Resize() {
  const int clientWidth = width();
  const int clientHeight = height();
  lblCaption_->adjustSize();
  lblCaption_->move(2, lblCaption_->y());
  CenterHeight(lblCaption_, this);
  lblCaption_->show();
  for (QRadioButton* button : {rbYes_, rbNo_}) {
    button->resize(kRadioWidth, button->sizeHint().height());
    CenterHeight(button, this);
  }
  int x = FRadioXPosition;
  const int captionEnd = lblCaption_->x() + QFontMetrics(font()).horizontalAdvance(lblCaption_->text()) + 2;
  // The caption pushes the buttons to the right: with a text 150 wide it ends at 2 + 150 + 2 =
  // 154, so a wanted position of 100 becomes 154.
  if (x < captionEnd) x = captionEnd;
  // Buttons that would pass the right edge start at the middle instead: in a width of 200 an x of
  // 120 needs 120 + 45 + 45 = 210, so x becomes 100.
  if (x <= 0)
    x = clientWidth / 2;
  else if (clientWidth < x + rbYes_->width() + rbNo_->width())
    x = clientWidth / 2;
  rbYes_->move(x, rbYes_->y());
  rbNo_->move(ToRightOf(rbYes_, 2), rbNo_->y());
  lblDescription_->adjustSize();
  lblDescription_->move(ToRightOf(rbNo_, 2), lblDescription_->y());
  CenterHeight(lblDescription_, this);
  rbYes_->show();
  rbNo_->show();
  lblDescription_->show();
  if (!bvUnder_->isHidden())
    bvUnder_->setGeometry(0, clientHeight - 2, clientWidth, 2);
  if (FHasHelpButton) {
    // The height serves for both sides, which makes the button square.
    btnHelp_->resize(btnHelp_->sizeHint().height(), btnHelp_->sizeHint().height());
    btnHelp_->move(clientWidth - btnHelp_->width(), btnHelp_->y());
    CenterHeight(btnHelp_, this);
    btnHelp_->show();
  } else {
    btnHelp_->hide();
  }
}

}  // namespace plexor
