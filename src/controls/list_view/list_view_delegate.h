#pragma once
#include <QStyledItemDelegate>

#include <functional>

namespace plexor {

class TCustomListView;

// Draws every cell aligned as its column, edits captions only, and gives rows the height the
// view asks for (owner-drawn lists measure their items themselves).
class TListViewDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TListViewDelegate(TCustomListView* view);

  // A positive result is the height of every row.
  std::function<int()> RowHeight;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  TCustomListView* view_;
};

}  // namespace plexor
