#pragma once
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

#include "controls/control_types.h"
#include "controls/list_view/image_list.h"
#include "controls/list_view/list_column.h"
#include "controls/list_view/list_item.h"

namespace plexor {

class TListViewDelegate;
class TListViewSelectionModel;

// The report-style list view the sortable list views build on: columns, items with sub-items,
// a notification before every change of an item's selection or focus that may refuse it, a
// sort with a comparison callback, and in-place editing of captions.
class TCustomListView : public QTreeWidget, public TListItemComparer {
  Q_OBJECT

 public:
  enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
  Q_ENUM(TViewStyle)

  explicit TCustomListView(QWidget* parent = nullptr);
  ~TCustomListView() override;

  // --- Columns
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TListColumn* Column(int index) const;
  TListColumn* AddColumn();
  void DeleteColumn(int index);
  int IndexOfColumn(const TListColumn* column) const;
  // The captions of all columns; setting them keeps the columns that stay and their widths.
  QStringList ColumnCaptions() const;
  void SetColumnCaptions(const QStringList& captions);
  // The width the view shows the column with.
  int ShownColumnWidth(int index) const;

  // --- Items
  int ItemCount() const { return topLevelItemCount(); }
  TListItem* Item(int index) const;
  // The item is complete when the list hears of it, so a sorted list can place it at once.
  TListItem* AddItem(const QString& caption = QString(), const QStringList& subItems = {});
  TListItem* InsertItemAt(int index, const QString& caption = QString(), const QStringList& subItems = {});
  void DeleteItem(int index);
  void ClearItems();
  // Brackets many item changes; the list repaints once at the end.
  virtual void BeginUpdate();
  virtual void EndUpdate();
  bool Updating() const { return itemsUpdate_ > 0; }

  // --- Selection and focus
  TListItem* Selected() const;
  int SelCount() const;
  TListItem* ItemFocused() const;
  void SetItemFocused(TListItem* item);
  // Through the change notification, as a click would.
  void SetItemSelected(TListItem* item, bool selected);
  bool MultiSelect() const;
  void SetMultiSelect(bool on);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool on);
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool on);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on);

  TViewStyle ViewStyle() const { return viewStyle_; }
  virtual void SetViewStyle(TViewStyle style);

  TImageList* SmallImages() const { return smallImages_; }
  virtual void SetSmallImages(TImageList* images);

  // Sorts the items with the comparison (negative, zero or positive); equal items keep their order.
  void CustomSort(const std::function<int(TListItem*, TListItem*)>& compare);

  // End of loading; runs by itself before the view is first shown unless called earlier.
  virtual void Loaded();
  bool Loading() const { return loading_; }
  bool Destroying() const { return destroying_; }

  // Called after an in-place edit with the new caption, which the handler may change.
  std::function<void(QObject* sender, TListItem* item, QString& text)> OnEdited;

  // Used by the columns and items.
  void ColumnChanged(TListColumn* column);
  int ResolveColumnWidth(TListColumn* column, int width);
  int CompareItems(const TListItem* a, const TListItem* b) const override;

 Q_SIGNALS:
  void OnColumnClick(QObject* sender, TListColumn* column);
  void OnClick(QObject* sender);
  void OnDblClick(QObject* sender);
  void OnInsert(QObject* sender, TListItem* item);
  void OnDeletion(QObject* sender, TListItem* item);
  void OnSelectItem(QObject* sender, TListItem* item, bool selected);

 protected:
  friend class TListViewSelectionModel;
  // Before an item's selection or focus changes; false refuses the change.
  virtual bool ItemChanging(TListItem* item, const TItemStates& oldStates, const TItemStates& newStates);
  virtual void ColClick(TListColumn* column);
  virtual void InsertItem(TListItem* item);
  virtual void Edit(TListItem* item, const QString& text);
  virtual void EditCanceled(TListItem* item);
  virtual void MouseDown(QMouseEvent* event);
  // The platform's click handling: OnClick.
  virtual void Click();
  // Ctrl with numeric-pad plus fits every column to its texts.
  virtual void KeyDown(QKeyEvent* event);
  virtual void KeyUp(QKeyEvent* event);

  TListViewSelectionModel* ListSelectionModel() const { return selection_; }
  TListViewDelegate* ListDelegate() const { return delegate_; }
  // A header of a subclass's own; the old one goes.
  void SetListHeader(QHeaderView* header);
  void SetDestroying() { destroying_ = true; }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  void ShowColumns();
  void ApplyEditFlags(TListItem* item) const;
  TListItem* NewItem(int index, const QString& caption, const QStringList& subItems);
  int FitWidth(int column, bool withHeader) const;

  std::vector<std::unique_ptr<TListColumn>> columns_;
  TListViewSelectionModel* selection_;
  TListViewDelegate* delegate_;
  QPointer<TImageList> smallImages_;
  TViewStyle viewStyle_ = vsReport;
  bool hideSelection_ = true;
  bool rowSelect_ = false;
  bool readOnly_ = false;
  bool loading_ = true;
  bool destroying_ = false;
  int itemsUpdate_ = 0;
  bool updatingColumns_ = false;
  QPersistentModelIndex editing_;
  bool editCommitted_ = false;
  std::function<int(TListItem*, TListItem*)> sortCompare_;
};

using TViewStyle = TCustomListView::TViewStyle;

}  // namespace plexor
