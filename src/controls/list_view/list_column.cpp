/*
 * Each setter stores its value before it calls the view's ColumnChanged. The index is looked up in
 * the view on each call, so none is kept here.
 */
#include "controls/list_view/list_column.h"

#include "controls/list_view/custom_list_view.h"

namespace plexor {

void TListColumn::SetCaption(const QString& caption) {
  caption_ = caption;
  owner_->ColumnChanged(this);
}

void TListColumn::SetWidth(int width) {
  width_ = owner_->ResolveColumnWidth(this, width);
  owner_->ColumnChanged(this);
}

void TListColumn::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  owner_->ColumnChanged(this);
}

int TListColumn::Index() const { return owner_->IndexOfColumn(this); }

}  // namespace plexor
