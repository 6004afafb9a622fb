#pragma once
#include <QPersistentModelIndex>

#include "controls/list_view/custom_list_view.h"

namespace plexor {

// TListViewItemChangeEvent: true allows the change of the item's states.
using TListViewItemChangeEvent =
    std::function<bool(TListItem* pcItem, const TItemStates& peOldState, const TItemStates& peNewState)>;
// TListViewItemFunction.
using TListViewItemFunction = std::function<bool(TListItem* pcItem)>;

// A list view that lets the program refuse a change of selection or focus.
class TCustomListViewChange : public TCustomListView {
  Q_OBJECT

 public:
  explicit TCustomListViewChange(QWidget* parent = nullptr);

  TListViewItemChangeEvent OnAllowChanging;
  TListViewItemFunction OnAllowDeselect;

  bool AllowChange(TListItem* item, const TItemStates& oldStates, const TItemStates& newStates);
  TListItem* LastFocusedItem() const;

 public Q_SLOTS:
  void Refocus();

 protected:
  bool ItemChanging(TListItem* item, const TItemStates& oldStates, const TItemStates& newStates) override;
  void MouseDown(QMouseEvent* event) override;
  // The platform's click handling runs as after a real click.
  void FakeClick();

 private:
  bool DeselectRefused = false;
  bool Refocusing = false;
  QPersistentModelIndex lastFocused_;
};

}  // namespace plexor
