#pragma once
#include "controls/list_view/custom_list_view_auto_size.h"

namespace plexor {

// Rebuilding the column set without flicker: BeginColumns, AddColumn for each column (re-using
// the existing ones), EndColumns to drop the rest.
class TCustomListViewCols : public TCustomListViewAutoSize {
  Q_OBJECT

 public:
  explicit TCustomListViewCols(QWidget* parent = nullptr);

  using TCustomListView::AddColumn;
  void BeginColumns();
  TListColumn* AddColumn(const QString& caption, int width, TAlignment alignment = taLeftJustify);
  void EndColumns();
  // -1 fits the texts, -2 the header; other widths are ignored.
  void AutoSizeAll(int width);

 private:
  int ColumnCounter = 0;
};

}  // namespace plexor
