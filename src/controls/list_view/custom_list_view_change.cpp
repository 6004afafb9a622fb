/*
 * Puts a gate before changes of selection and focus: ItemChanging asks AllowChange, which consults
 * the program's handlers and remembers the item last allowed the focus. A refused deselect sets a
 * flag that blocks further changes until the next mouse press. The exception is a focus move made
 * by Refocus, which runs from the event queue and returns to the remembered item.
 */
#include "controls/list_view/custom_list_view_change.h"

#include <QApplication>
#include <QMetaObject>

#include "controls/component_functions.h"
#include "controls/list_view/list_view_selection_model.h"

namespace plexor {

TCustomListViewChange::TCustomListViewChange(QWidget* parent) : TCustomListView(parent) {}

TListItem* TCustomListViewChange::LastFocusedItem() const {
  return lastFocused_.isValid() ? Item(lastFocused_.row()) : nullptr;
}

bool TCustomListViewChange::ItemChanging(TListItem* item, const TItemStates& oldStates, const TItemStates& newStates) {
  return AllowChange(item, oldStates, newStates);
}

bool TCustomListViewChange::AllowChange(TListItem* item, const TItemStates& oldStates, const TItemStates& newStates) {
  if (!item || Loading() || Destroying()) return true;
  if (DeselectRefused) {
    // Only the refocusing may move the focus, back to the item that kept its selection.
    return Refocusing && (ChangeHasFocus(oldStates, newStates) || ChangeHasDefocus(oldStates, newStates)) &&
           !ChangeHasDeselect(oldStates, newStates);
  }
  bool result = true;
  if (OnAllowDeselect && ChangeHasDeselect(oldStates, newStates)) {
    result = OnAllowDeselect(item);
    FakeClick();
    DeselectRefused = !result;
  }
  // With single selection the old item has to be deselected before another can be selected, so a
  // select that arrives while one is still selected is refused.
  if (result && !MultiSelect() && SelCount() > 0 && ChangeHasSelect(oldStates, newStates)) result = false;
  if (result && OnAllowChanging) result = OnAllowChanging(item, oldStates, newStates);
  // Queued, so that the refocusing starts only after the selection change now being judged has
  // finished.
  if (!result && item == LastFocusedItem()) QMetaObject::invokeMethod(this, "Refocus", Qt::QueuedConnection);
  if (result && newStates.Contains(isFocused)) {
    const int row = indexOfTopLevelItem(item);
    lastFocused_ = QPersistentModelIndex(model()->index(row, 0));
  }
  return result;
}

void TCustomListViewChange::MouseDown(QMouseEvent* event) {
  TCustomListView::MouseDown(event);
  DeselectRefused = false;
}

void TCustomListViewChange::FakeClick() { Click(); }

void TCustomListViewChange::Refocus() {
  if (Destroying() || QApplication::mouseButtons().testFlag(Qt::LeftButton)) return;
  TListItem* item = LastFocusedItem();
  if (!item || item->Selected()) return;
  Refocusing = true;
  // Cleared first, so that if OnAllowChanging refuses this change too, the item no longer matches
  // LastFocusedItem and no further Refocus is queued.
  lastFocused_ = QPersistentModelIndex();
  const int row = indexOfTopLevelItem(item);
  ListSelectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  Refocusing = false;
}

}  // namespace plexor
