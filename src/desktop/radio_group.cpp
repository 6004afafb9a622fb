/*
 * Lays out radio buttons in a grid and reports the selected one by index. A button's id in the
 * group equals its position in buttons_, which lets checkedId serve as ItemIndex and gives -1 when
 * nothing is checked. Item and Button answer an index out of range with an empty result, and
 * SetItem ignores it.
 */
#include "desktop/radio_group.h"

#include <QGridLayout>

#include <algorithm>

namespace plexor {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(caption, parent) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setVerticalSpacing(2);
  columns = std::max(columns, 1);
  // Rounds up, and the grid fills column by column: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3
  // rows, so item 4 lands in row 1, column 1.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_.addButton(button, i);
    buttons_ << button;
    layout->addWidget(button, i % std::max(rows, 1), i / std::max(rows, 1));
  }
  group_.setExclusive(true);
  connect(&group_, &QButtonGroup::idClicked, this, [this](int) { Q_EMIT OnClick(); });
}

int TRadioGroup::ItemIndex() const { return group_.checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < Count()) {
    buttons_[index]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; let go of it for a moment.
  if (QAbstractButton* checked = group_.checkedButton()) {
    group_.setExclusive(false);
    checked->setChecked(false);
    group_.setExclusive(true);
  }
}

QString TRadioGroup::Item(int index) const {
  return index >= 0 && index < Count() ? buttons_[index]->text() : QString();
}

void TRadioGroup::SetItem(int index, const QString& text) {
  if (index >= 0 && index < Count()) buttons_[index]->setText(text);
}

QRadioButton* TRadioGroup::Button(int index) const {
  return index >= 0 && index < Count() ? buttons_[index] : nullptr;
}

}  // namespace plexor
