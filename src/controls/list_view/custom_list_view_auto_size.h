#pragma once
#include "controls/list_view/custom_list_view_change.h"

namespace plexor {

// Columns sized to fit their contents.
class TCustomListViewAutoSize : public TCustomListViewChange {
  Q_OBJECT

 public:
  explicit TCustomListViewAutoSize(QWidget* parent = nullptr);

  void AutoSizeColumn(int index);
  void AutoSizeColumns();
};

}  // namespace plexor
