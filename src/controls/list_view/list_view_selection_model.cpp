/*
 * Replays a selection or focus change as a series of single-row changes that the view can refuse
 * one by one. A request is first tried out on a private scratch model, which yields the wanted set
 * of rows and the wanted current row. Apply then compares these with the live state and makes the
 * differences through the base class. Between BeginCombine and EndCombine the wanted state is only
 * stored, and with the bypass on, requests go straight to the base class.
 */
#include "controls/list_view/list_view_selection_model.h"

#include <algorithm>
#include <vector>

#include "controls/list_view/custom_list_view.h"

namespace plexor {

TListViewSelectionModel::TListViewSelectionModel(QAbstractItemModel* model, TCustomListView* view)
    : QItemSelectionModel(model, view), view_(view), scratch_(new QItemSelectionModel(model, this)) {}

// Works in whole rows: a top-level range counts for all the rows it spans, whatever columns it
// covers.
QSet<int> TListViewSelectionModel::SelectedRows(const QItemSelectionModel& model) const {
  QSet<int> rows;
  for (const QItemSelectionRange& range : model.selection())
    if (!range.parent().isValid())
      for (int r = range.top(); r <= range.bottom(); ++r) rows.insert(r);
  return rows;
}

void TListViewSelectionModel::Prepare() {
  // The scratch model works out what the change would leave, starting from the live state.
  if (pending_) {
    // A second request inside a combined change builds on the stored result of the first, since
    // the live model has not changed yet.
    QItemSelection selection;
    for (int row : pendingSelected_) selection.select(model()->index(row, 0), model()->index(row, 0));
    scratch_->select(selection, ClearAndSelect | Rows);
    scratch_->setCurrentIndex(pendingCurrent_ >= 0 ? model()->index(pendingCurrent_, 0) : QModelIndex(), NoUpdate);
  } else {
    scratch_->select(selection(), ClearAndSelect);
    scratch_->setCurrentIndex(currentIndex(), NoUpdate);
  }
}

void TListViewSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  if (bypass_) {
    QItemSelectionModel::setCurrentIndex(index, command);
    return;
  }
  Prepare();
  // Rows is added so that whole rows are selected, but a bare NoUpdate must stay as it is: it
  // moves the focus without touching the selection.
  scratch_->setCurrentIndex(index, command | (command == NoUpdate ? NoUpdate : Rows));
  const QSet<int> selected = SelectedRows(*scratch_);
  const int current = index.isValid() ? index.row() : -1;
  if (combining_ > 0) {
    pending_ = true;
    pendingSelected_ = selected;
    pendingCurrent_ = current;
    return;
  }
  Apply(selected, current);
}

void TListViewSelectionModel::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  // A single index takes the range path, so both overloads share the same bypass and combining
  // rules.
  select(QItemSelection(index, index), command);
}

void TListViewSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) {
  if (bypass_) {
    QItemSelectionModel::select(selection, command);
    return;
  }
  Prepare();
  scratch_->select(selection, command | Rows);
  const QSet<int> selected = SelectedRows(*scratch_);
  const int current = scratch_->currentIndex().isValid() ? scratch_->currentIndex().row() : -1;
  if (combining_ > 0) {
    pending_ = true;
    pendingSelected_ = selected;
    pendingCurrent_ = current;
    return;
  }
  Apply(selected, current);
}

void TListViewSelectionModel::BeginCombine() { ++combining_; }

void TListViewSelectionModel::EndCombine() {
  if (--combining_ > 0 || !pending_) return;
  // Cleared before applying, so that a request made from a handler during Apply starts from the
  // live state and not from this stored one.
  pending_ = false;
  Apply(pendingSelected_, pendingCurrent_);
}

// Visits the rows that differ, in ascending order within two groups: those losing a state, then
// those gaining one. With row 2 selected and focused and row 5 wanted instead, row 2 is asked
// about first, then row 5.
void TListViewSelectionModel::Apply(const QSet<int>& selected, int current) {
  const QSet<int> before = SelectedRows(*this);
  const int oldCurrent = currentIndex().isValid() ? currentIndex().row() : -1;
  std::vector<int> losing, gaining;
  QSet<int> rows = before + selected;
  if (oldCurrent >= 0) rows.insert(oldCurrent);
  if (current >= 0) rows.insert(current);
  std::vector<int> ordered(rows.begin(), rows.end());
  std::sort(ordered.begin(), ordered.end());
  for (int row : ordered) {
    const bool wasSelected = before.contains(row);
    const bool wasFocused = row == oldCurrent;
    const bool willSelect = selected.contains(row);
    const bool willFocus = row == current;
    if (wasSelected == willSelect && wasFocused == willFocus) continue;
    ((wasSelected && !willSelect) || (wasFocused && !willFocus) ? losing : gaining).push_back(row);
  }
  std::vector<int> order = losing;
  order.insert(order.end(), gaining.begin(), gaining.end());
  for (int row : order) {
    const QModelIndex index = model()->index(row, 0);
    TListItem* item = view_->Item(row);
    if (!item) continue;
    // The states as earlier changes of this run left them.
    const bool selectedNow = isRowSelected(row, QModelIndex());
    // Read anew for each row, because the view may have refused an earlier step. If row 2 kept the
    // focus, live is still 2, so row 5 can be selected but not focused.
    const int live = currentIndex().isValid() ? currentIndex().row() : -1;
    const bool focusedNow = live == row;
    const bool selectNext = selected.contains(row);
    // The focus can only move here when no other item keeps it.
    const bool focusNext = row == current && (live < 0 || live == row);
    if (selectedNow == selectNext && focusedNow == focusNext) continue;
    TItemStates oldStates, newStates;
    if (selectedNow) oldStates.Include(plexor::isSelected);
    if (focusedNow) oldStates.Include(plexor::isFocused);
    if (selectNext) newStates.Include(plexor::isSelected);
    if (focusNext) newStates.Include(plexor::isFocused);
    // A refusal skips this row alone; the rows after it are still tried.
    if (!view_->ItemChanging(item, oldStates, newStates)) continue;
    if (selectedNow != selectNext)
      QItemSelectionModel::select(QItemSelection(index, index), (selectNext ? Select : Deselect) | Rows);
    if (focusedNow != focusNext) QItemSelectionModel::setCurrentIndex(focusNext ? index : QModelIndex(), NoUpdate);
    if (selectedNow != selectNext) Q_EMIT view_->OnSelectItem(view_, item, selectNext);
  }
}

}  // namespace plexor
