/*
 * Adapts Qt's stock item delegate to the list view. Captions in column 0 get Qt's usual editor and
 * the other columns get none, while row height and text alignment start from the base class's
 * answer and are then overridden from the callback and the view's columns.
 */
#include "controls/list_view/list_view_delegate.h"

#include "controls/list_view/custom_list_view.h"

namespace plexor {

TListViewDelegate::TListViewDelegate(TCustomListView* view) : QStyledItemDelegate(view), view_(view) {}

QWidget* TListViewDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  if (index.column() != 0) return nullptr;
  return QStyledItemDelegate::createEditor(parent, option, index);
}

QSize TListViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  // The test keeps an empty std::function from being called, which would throw; a result of zero
  // or less leaves Qt's height.
  if (RowHeight) {
    const int height = RowHeight();
    if (height > 0) size.setHeight(height);
  }
  return size;
}

void TListViewDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (const TListColumn* column = view_->Column(index.column())) {
    const TAlignment a = column->Alignment();
    option->displayAlignment =
        Qt::AlignVCenter | (a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft);
  }
}

}  // namespace plexor
