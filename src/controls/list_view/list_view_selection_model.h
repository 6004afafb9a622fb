#pragma once
#include <QItemSelectionModel>
#include <QSet>

namespace plexor {

class TCustomListView;

// Turns every change of selection or focus into changes of single items, in the order a list
// view makes them (items losing a state first), and asks the view before each one.
class TListViewSelectionModel : public QItemSelectionModel {
  Q_OBJECT

 public:
  TListViewSelectionModel(QAbstractItemModel* model, TCustomListView* view);

  void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
  void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
  void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;

  // A mouse press sets the current item and then the selection; both go through as one change.
  void BeginCombine();
  void EndCombine();
  // Changes made by the view itself (restoring a state) are not asked about.
  void SetBypass(bool on) { bypass_ = on; }
  bool Bypass() const { return bypass_; }

 private:
  QSet<int> SelectedRows(const QItemSelectionModel& model) const;
  void Apply(const QSet<int>& selected, int current);
  void Prepare();

  TCustomListView* view_;
  QItemSelectionModel* scratch_;
  bool bypass_ = false;
  int combining_ = 0;
  bool pending_ = false;
  QSet<int> pendingSelected_;
  int pendingCurrent_ = -1;
};

}  // namespace plexor
