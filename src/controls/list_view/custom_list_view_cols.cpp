/*
 * Rebuilds the columns in place: a counter reset by BeginColumns tells AddColumn which existing
 * column to reuse before it appends new ones, and EndColumns where the leftovers start.
 */
#include "controls/list_view/custom_list_view_cols.h"

namespace plexor {

TCustomListViewCols::TCustomListViewCols(QWidget* parent) : TCustomListViewAutoSize(parent) {}

void TCustomListViewCols::BeginColumns() { ColumnCounter = 0; }

TListColumn* TCustomListViewCols::AddColumn(const QString& caption, int width, TAlignment alignment) {
  TListColumn* column = ColumnCounter < ColumnCount() ? Column(ColumnCounter) : AddColumn();
  column->SetCaption(caption);
  column->SetWidth(width);
  column->SetAlignment(alignment);
  ++ColumnCounter;
  return column;
}

void TCustomListViewCols::EndColumns() {
  // Runs from the last column down so the remaining indexes stay valid: of five columns with three
  // re-added, 4 goes, then 3.
  for (int i = ColumnCount() - 1; i >= ColumnCounter; --i) DeleteColumn(i);
}

void TCustomListViewCols::AutoSizeAll(int width) {
  if (width != -1 && width != -2) return;
  for (int i = 0; i < ColumnCount(); ++i) Column(i)->SetWidth(width);
}

}  // namespace plexor
