#pragma once
#include <QString>

#include "controls/control_types.h"

namespace plexor {

class TCustomListView;

// One column of a list view. A width of -1 fits the texts, -2 fits the texts and the header.
class TListColumn {
 public:
  explicit TListColumn(TCustomListView* owner) : owner_(owner) {}

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // The stored width; the view may show the column wider or narrower after the user drags it.
  int Width() const { return width_; }
  void SetWidth(int width);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  int Index() const;
  TCustomListView* Owner() const { return owner_; }

 private:
  friend class TCustomListView;
  TCustomListView* owner_;
  QString caption_;
  int width_ = 50;
  TAlignment alignment_ = taLeftJustify;
};

}  // namespace plexor
