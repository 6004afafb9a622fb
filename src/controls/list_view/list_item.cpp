/*
 * Keeps an item's texts in caption_ and subItems_ and a copy in the tree item's display data,
 * where column 0 is the caption and column i is sub-item i - 1. The setters change the fields and
 * ShowTexts copies them to the display; an edit in the view comes back through setData. Selection
 * and focus are not stored here but read from the view.
 */
#include "controls/list_view/list_item.h"

#include <QItemSelectionModel>
#include <QTreeWidget>

namespace plexor {

TListItem::TListItem() : QTreeWidgetItem(QTreeWidgetItem::UserType) {}

TListItem::TListItem(const QString& caption, const QStringList& subItems)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), caption_(caption), subItems_(subItems) {
  ShowTexts();
}

void TListItem::SetCaption(const QString& caption) {
  caption_ = caption;
  ShowTexts();
}

void TListItem::SetSubItems(const QStringList& subItems) {
  subItems_ = subItems;
  ShowTexts();
}

void TListItem::AddSubItem(const QString& text) {
  subItems_ << text;
  ShowTexts();
}

// A gap is filled with empty texts: index 3 on an item with one sub-item grows the list to four. A
// negative index is ignored.
void TListItem::SetSubItem(int index, const QString& text) {
  if (index < 0) return;
  while (subItems_.size() <= index) subItems_ << QString();
  subItems_[index] = text;
  ShowTexts();
}

int TListItem::Index() const {
  const QTreeWidget* tree = treeWidget();
  return tree ? tree->indexOfTopLevelItem(const_cast<TListItem*>(this)) : -1;
}

bool TListItem::Selected() const {
  // The view's selection model is the one truth: a replaced model does not update the item.
  const QTreeWidget* tree = treeWidget();
  if (!tree || !tree->selectionModel()) return false;
  const int row = tree->indexOfTopLevelItem(const_cast<TListItem*>(this));
  // An item that is not at the top level has row -1 and counts as not selected.
  return row >= 0 && tree->selectionModel()->isRowSelected(row, QModelIndex());
}

bool TListItem::Focused() const { return treeWidget() && treeWidget()->currentItem() == this; }

void TListItem::Assign(const TListItem& source) {
  caption_ = source.caption_;
  subItems_ = source.subItems_;
  Data = source.Data;
  ImageIndex = source.ImageIndex;
  StateIndex = source.StateIndex;
  OverlayIndex = source.OverlayIndex;
  setFlags(source.flags());
  ShowTexts();
}

void TListItem::setData(int column, int role, const QVariant& value) {
  // While ShowTexts is copying, showing_ keeps a setData call made in response from writing back
  // into the fields.
  if (!showing_ && (role == Qt::EditRole || role == Qt::DisplayRole) && column >= 0) {
    // An edit in the view: the caption, or a sub-item.
    const QString text = value.toString();
    if (column == 0)
      caption_ = text;
    else {
      while (subItems_.size() < column) subItems_ << QString();
      // Column 3 is sub-item 2, so an item without sub-items first grows to three.
      subItems_[column - 1] = text;
    }
  }
  QTreeWidgetItem::setData(column, role, value);
}

// Leaves the order to the view's CompareItems; outside a view that is a TListItemComparer, Qt's
// own comparison applies.
bool TListItem::operator<(const QTreeWidgetItem& other) const {
  const auto* comparer = dynamic_cast<const TListItemComparer*>(treeWidget());
  const auto* item = dynamic_cast<const TListItem*>(&other);
  if (!comparer || !item) return QTreeWidgetItem::operator<(other);
  return comparer->CompareItems(this, item) < 0;
}

void TListItem::ShowTexts() {
  showing_ = true;
  QTreeWidgetItem::setData(0, Qt::DisplayRole, caption_);
  // Counts the columns already shown as well, so that after a cut from three sub-items to one,
  // columns 2 and 3 are blanked rather than left with old texts.
  const int columns = std::max(columnCount(), static_cast<int>(subItems_.size()) + 1);
  for (int i = 1; i < columns; ++i)
    QTreeWidgetItem::setData(i, Qt::DisplayRole, i - 1 < subItems_.size() ? subItems_.at(i - 1) : QString());
  showing_ = false;
}

}  // namespace plexor
