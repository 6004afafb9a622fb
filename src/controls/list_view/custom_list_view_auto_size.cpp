/*
 * Fits columns to their texts by passing the width -1 to SetWidth, where the owning view resolves
 * it; a null column is skipped.
 */
#include "controls/list_view/custom_list_view_auto_size.h"

namespace plexor {

TCustomListViewAutoSize::TCustomListViewAutoSize(QWidget* parent) : TCustomListViewChange(parent) {}

void TCustomListViewAutoSize::AutoSizeColumn(int index) {
  if (TListColumn* column = Column(index)) column->SetWidth(-1);
}

void TCustomListViewAutoSize::AutoSizeColumns() {
  for (int i = 0; i < ColumnCount(); ++i) AutoSizeColumn(i);
}

}  // namespace plexor
