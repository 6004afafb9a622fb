/*
 * Exposes settings of the sorting list view as Qt properties, so that they can be read and written
 * by name through the meta-object system. The accessors are inherited; the class adds no state of
 * its own.
 */
#pragma once
#include "controls/list_view/custom_list_view_sort.h"

namespace plexor {

// The published sorting list view.
class TVkListViewSort : public TCustomListViewSort {
  Q_OBJECT
  Q_PROPERTY(QStringList ColumnCaptions READ ColumnCaptions WRITE SetColumnCaptions)
  Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_PROPERTY(bool RowSelect READ RowSelect WRITE SetRowSelect)
  Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
  Q_PROPERTY(plexor::TCustomListView::TViewStyle ViewStyle READ ViewStyle WRITE SetViewStyle)

 public:
  explicit TVkListViewSort(QWidget* parent = nullptr);
};

}  // namespace plexor
