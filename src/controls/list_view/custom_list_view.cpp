/*
 * Builds a list view with columns on QTreeWidget, where each top-level item is a row. The column
 * objects in columns_ hold the settings; ShowColumns and ColumnChanged push them into the header,
 * and the user's resizing comes back, with updatingColumns_ telling the two apart. Code that
 * inserts, deletes or sorts rows sets the bypass of the selection model around the step. Input
 * events run the base handling and end in hook methods, and an edit passes through edit,
 * commitData and closeEditor in that order.
 */
#include "controls/list_view/custom_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

#include "controls/list_view/list_view_delegate.h"
#include "controls/list_view/list_view_selection_model.h"

namespace plexor {

namespace {

Qt::Alignment HeaderAlignment(TAlignment a) {
  return Qt::AlignVCenter | (a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft);
}

}  // namespace

TCustomListView::TCustomListView(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(false);
  setSortingEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  delegate_ = new TListViewDelegate(this);
  setItemDelegate(delegate_);
  selection_ = new TListViewSelectionModel(model(), this);
  // setSelectionModel does not delete the model it replaces, so the old one is fetched first and
  // deleted after the swap.
  QItemSelectionModel* old = selectionModel();
  setSelectionModel(selection_);
  delete old;
  setColumnCount(0);
  SetReadOnly(false);
  SetListHeader(header());
}

// Takes over the header and fills it from columns_. Call it once per header: every call connects
// the two signals anew, so a repeat would run ColClick twice for one click.
void TCustomListView::SetListHeader(QHeaderView* newHeader) {
  if (newHeader != header()) setHeader(newHeader);
  newHeader->setSectionsClickable(true);
  newHeader->setStretchLastSection(false);
  newHeader->setSectionsMovable(false);
  connect(newHeader, &QHeaderView::sectionClicked, this, [this](int logical) {
    if (TListColumn* column = Column(logical)) ColClick(column);
  });
  // Stores the user's resizing. The resizes that ShowColumns and ColumnChanged make send this
  // signal too, but with updatingColumns_ set.
  connect(newHeader, &QHeaderView::sectionResized, this, [this, newHeader](int logical, int, int size) {
    // A column hidden by the view style keeps its width for the report style.
    if (!updatingColumns_ && logical >= 0 && logical < ColumnCount() && !newHeader->isSectionHidden(logical))
      columns_[logical]->width_ = size;
  });
  ShowColumns();
}

TCustomListView::~TCustomListView() { destroying_ = true; }

// --- Columns ------------------------------------------------------------------------------

TListColumn* TCustomListView::Column(int index) const {
  return index >= 0 && index < ColumnCount() ? columns_[index].get() : nullptr;
}

TListColumn* TCustomListView::AddColumn() {
  // The list holds pointers, so a TListColumn handed out stays valid while others are added; it
  // dies with DeleteColumn.
  columns_.push_back(std::make_unique<TListColumn>(this));
  ShowColumns();
  return columns_.back().get();
}

void TCustomListView::DeleteColumn(int index) {
  if (index < 0 || index >= ColumnCount()) return;
  columns_.erase(columns_.begin() + index);
  // The item texts of later columns move one to the left, as the column indexes do.
  for (int i = 0; i < ItemCount(); ++i) {
    TListItem* item = Item(i);
    if (index == 0) continue;
    // Sub items start at column 1, so deleting column 3 removes sub item 2; a row with fewer texts
    // is left as it is.
    QStringList subItems = item->SubItems();
    if (index - 1 < subItems.size()) subItems.removeAt(index - 1);
    item->SetSubItems(subItems);
  }
  ShowColumns();
}

int TCustomListView::IndexOfColumn(const TListColumn* column) const {
  for (int i = 0; i < ColumnCount(); ++i)
    if (columns_[i].get() == column) return i;
  return -1;
}

QStringList TCustomListView::ColumnCaptions() const {
  QStringList captions;
  for (const auto& column : columns_) captions << column->Caption();
  return captions;
}

// Columns are added or deleted at the end, so those in front keep their width and alignment and
// change just the caption.
void TCustomListView::SetColumnCaptions(const QStringList& captions) {
  while (ColumnCount() > captions.size()) DeleteColumn(ColumnCount() - 1);
  while (ColumnCount() < captions.size()) AddColumn();
  for (int i = 0; i < ColumnCount(); ++i) columns_[i]->SetCaption(captions.at(i));
}

int TCustomListView::ShownColumnWidth(int index) const {
  if (index < 0 || index >= ColumnCount()) return 0;
  // The header reports 0 for a hidden section, so the stored width answers instead.
  if (header()->isSectionHidden(index)) return columns_[index]->Width();
  return header()->sectionSize(index);
}

void TCustomListView::ColumnChanged(TListColumn* column) {
  const int index = IndexOfColumn(column);
  if (index < 0) return;
  updatingColumns_ = true;
  QTreeWidgetItem* head = headerItem();
  head->setText(index, column->Caption());
  head->setTextAlignment(index, HeaderAlignment(column->Alignment()));
  header()->resizeSection(index, column->Width());
  updatingColumns_ = false;
  viewport()->update();
}

int TCustomListView::FitWidth(int column, bool withHeader) const {
  int width = sizeHintForColumn(column);
  if (withHeader) width = std::max(width, header()->sectionSizeHint(column));
  return std::max(width, 8);
}

// Turns a requested width into pixels: 0 and above stand as they are, -2 fits items and header,
// and any other negative value fits the items alone. A negative width for a column outside the
// list becomes 0.
int TCustomListView::ResolveColumnWidth(TListColumn* column, int width) {
  const int index = IndexOfColumn(column);
  if (index < 0 || width >= 0) return std::max(width, 0);
  if (width == -2) {
    // As a list view does, the last column fitted to its header takes the rest of the width.
    int fit = FitWidth(index, true);
    if (index == ColumnCount() - 1) {
      int used = 0;
      for (int i = 0; i < index; ++i) used += header()->sectionSize(i);
      // With a viewport of 300 and earlier columns of 80 and 100, the last one gets at least 120.
      fit = std::max(fit, viewport()->width() - used);
    }
    return fit;
  }
  return FitWidth(index, false);
}

// Brings the whole header in line with columns_ and the view style; outside vsReport just column 0
// stays, without a header.
void TCustomListView::ShowColumns() {
  updatingColumns_ = true;
  setColumnCount(ColumnCount());
  for (int i = 0; i < ColumnCount(); ++i) {
    const TListColumn* column = columns_[i].get();
    headerItem()->setText(i, column->Caption());
    headerItem()->setTextAlignment(i, HeaderAlignment(column->Alignment()));
    header()->resizeSection(i, column->Width());
    setColumnHidden(i, viewStyle_ != vsReport && i > 0);
  }
  header()->setVisible(viewStyle_ == vsReport);
  updatingColumns_ = false;
}

// --- Items --------------------------------------------------------------------------------

TListItem* TCustomListView::Item(int index) const {
  // The cast holds because NewItem puts in TListItem objects; any other kind of top-level item
  // would break it.
  return index >= 0 && index < topLevelItemCount() ? static_cast<TListItem*>(topLevelItem(index)) : nullptr;
}

void TCustomListView::ApplyEditFlags(TListItem* item) const {
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (!readOnly_) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
}

// The index is clamped: with three rows, -1 inserts at 0 and 99 at 3. InsertItem runs last, with
// the bypass off again, so handlers find the item in its place.
TListItem* TCustomListView::NewItem(int index, const QString& caption, const QStringList& subItems) {
  auto* item = new TListItem(caption, subItems);
  ApplyEditFlags(item);
  selection_->SetBypass(true);
  insertTopLevelItem(std::clamp(index, 0, topLevelItemCount()), item);
  selection_->SetBypass(false);
  InsertItem(item);
  return item;
}

TListItem* TCustomListView::AddItem(const QString& caption, const QStringList& subItems) {
  return NewItem(topLevelItemCount(), caption, subItems);
}

TListItem* TCustomListView::InsertItemAt(int index, const QString& caption, const QStringList& subItems) {
  return NewItem(index, caption, subItems);
}

void TCustomListView::DeleteItem(int index) {
  TListItem* item = Item(index);
  if (!item) return;
  // Sent while the item is still in the list. A handler may read it but must leave the rows in
  // place, as the index is used again below.
  Q_EMIT OnDeletion(this, item);
  selection_->SetBypass(true);
  // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
  delete takeTopLevelItem(index);
  selection_->SetBypass(false);
}

void TCustomListView::ClearItems() {
  selection_->SetBypass(true);
  clear();
  selection_->SetBypass(false);
}

// Calls nest: after two BeginUpdate, painting comes back with the second EndUpdate. A surplus
// EndUpdate does nothing.
void TCustomListView::BeginUpdate() {
  if (itemsUpdate_++ == 0) setUpdatesEnabled(false);
}

void TCustomListView::EndUpdate() {
  if (itemsUpdate_ == 0) return;
  if (--itemsUpdate_ == 0) setUpdatesEnabled(true);
}

// --- Selection and focus -----------------------------------------------------------------

TListItem* TCustomListView::Selected() const {
  for (int i = 0; i < ItemCount(); ++i)
    if (selection_->isRowSelected(i, QModelIndex())) return Item(i);
  return nullptr;
}

int TCustomListView::SelCount() const {
  int count = 0;
  for (int i = 0; i < ItemCount(); ++i)
    if (selection_->isRowSelected(i, QModelIndex())) ++count;
  return count;
}

TListItem* TCustomListView::ItemFocused() const {
  const QModelIndex current = selection_->currentIndex();
  return current.isValid() ? Item(current.row()) : nullptr;
}

void TCustomListView::SetItemFocused(TListItem* item) {
  const int row = item ? indexOfTopLevelItem(item) : -1;
  // NoUpdate moves the focus and leaves the selection alone; a null item, or one that is not in
  // this list, clears the focus.
  selection_->setCurrentIndex(row >= 0 ? model()->index(row, 0) : QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TCustomListView::SetItemSelected(TListItem* item, bool selected) {
  const int row = item ? indexOfTopLevelItem(item) : -1;
  if (row < 0) return;
  // Without multi-select the old row must go first, hence ClearAndSelect. Rows widens the command
  // to the whole row, which isRowSelected needs in Selected and SelCount.
  QItemSelectionModel::SelectionFlags command =
      selected ? (MultiSelect() ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect)
               : QItemSelectionModel::Deselect;
  selection_->select(model()->index(row, 0), command | QItemSelectionModel::Rows);
}

bool TCustomListView::MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }

void TCustomListView::SetMultiSelect(bool on) {
  setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TCustomListView::SetHideSelection(bool on) {
  hideSelection_ = on;
  viewport()->update();
}

void TCustomListView::SetRowSelect(bool on) {
  rowSelect_ = on;
  setAllColumnsShowFocus(on);
  viewport()->update();
}

void TCustomListView::SetReadOnly(bool on) {
  readOnly_ = on;
  // The triggers stop the user from starting an edit, and the item flags make the items themselves
  // refuse one.
  setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                     : QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  for (int i = 0; i < ItemCount(); ++i) ApplyEditFlags(Item(i));
}

void TCustomListView::SetViewStyle(TViewStyle style) {
  viewStyle_ = style;
  ShowColumns();
}

void TCustomListView::SetSmallImages(TImageList* images) {
  smallImages_ = images;
  if (images) setIconSize(QSize(images->Width(), images->Height()));
  viewport()->update();
}

// --- Sorting -------------------------------------------------------------------------------

int TCustomListView::CompareItems(const TListItem* a, const TListItem* b) const {
  // Outside CustomSort there is no compare function, and any two items count as equal.
  return sortCompare_ ? sortCompare_(const_cast<TListItem*>(a), const_cast<TListItem*>(b)) : 0;
}

// The compare function is held in sortCompare_ just for the length of sortItems, where
// CompareItems can reach it. sortItems works on column 0, so a list without columns is left alone.
void TCustomListView::CustomSort(const std::function<int(TListItem*, TListItem*)>& compare) {
  if (ItemCount() < 2 || ColumnCount() == 0) return;
  // The model's stable sort keeps the selection and the focus with their items.
  sortCompare_ = compare;
  selection_->SetBypass(true);
  sortItems(0, Qt::AscendingOrder);
  selection_->SetBypass(false);
  sortCompare_ = nullptr;
}

// --- Hooks ---------------------------------------------------------------------------------

bool TCustomListView::ItemChanging(TListItem*, const TItemStates&, const TItemStates&) { return true; }

void TCustomListView::ColClick(TListColumn* column) { Q_EMIT OnColumnClick(this, column); }

void TCustomListView::InsertItem(TListItem* item) { Q_EMIT OnInsert(this, item); }

void TCustomListView::Edit(TListItem* item, const QString& text) {
  QString caption = text;
  if (OnEdited) OnEdited(this, item, caption);
  item->SetCaption(caption);
}

void TCustomListView::EditCanceled(TListItem*) {}

void TCustomListView::MouseDown(QMouseEvent*) {}

void TCustomListView::Click() { Q_EMIT OnClick(this); }

void TCustomListView::KeyDown(QKeyEvent* event) {
  // Ctrl with the plus key of the keypad fits all columns to their items, -1 being the code for
  // that in ResolveColumnWidth.
  if (event->key() == Qt::Key_Plus && event->modifiers().testFlag(Qt::ControlModifier) &&
      event->modifiers().testFlag(Qt::KeypadModifier)) {
    for (int i = 0; i < ColumnCount(); ++i) columns_[i]->SetWidth(-1);
    event->accept();
    return;
  }
  // The base is called by name: keyPressEvent of this class would lead straight back here.
  QTreeWidget::keyPressEvent(event);
}

void TCustomListView::KeyUp(QKeyEvent* event) { QTreeWidget::keyReleaseEvent(event); }

void TCustomListView::Loaded() { loading_ = false; }

// --- Events --------------------------------------------------------------------------------

void TCustomListView::mousePressEvent(QMouseEvent* event) {
  selection_->BeginCombine();
  QTreeWidget::mousePressEvent(event);
  selection_->EndCombine();
  MouseDown(event);
}

void TCustomListView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  // A double click sends press, release, double click and release, so Click runs twice, the second
  // time after OnDblClick.
  if (event->button() == Qt::LeftButton) Click();
}

void TCustomListView::mouseDoubleClickEvent(QMouseEvent* event) {
  selection_->BeginCombine();
  QTreeWidget::mouseDoubleClickEvent(event);
  selection_->EndCombine();
  Q_EMIT OnDblClick(this);
}

void TCustomListView::keyPressEvent(QKeyEvent* event) { KeyDown(event); }

void TCustomListView::keyReleaseEvent(QKeyEvent* event) { KeyUp(event); }

void TCustomListView::showEvent(QShowEvent* event) {
  QTreeWidget::showEvent(event);
  if (loading_) Loaded();
}

bool TCustomListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (readOnly_ && trigger != AllEditTriggers) return false;
  // An edit started on any cell goes to column 0, the caption, which is the one text that Edit
  // stores.
  const bool started = QTreeWidget::edit(index.sibling(index.row(), 0), trigger, event);
  if (started) {
    editing_ = index.sibling(index.row(), 0);
    editCommitted_ = false;
  }
  return started;
}

void TCustomListView::commitData(QWidget* editor) {
  TListItem* item = editing_.isValid() ? Item(editing_.row()) : nullptr;
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (!item || !line) {
    QTreeWidget::commitData(editor);
    return;
  }
  // closeEditor reads this flag to tell a commit from a cancel.
  editCommitted_ = true;
  Edit(item, line->text());
}

void TCustomListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTreeWidget::selectionChanged(selected, deselected);
  // The items' own selected flags follow the replaced selection model too.
  const bool bypass = selection_->Bypass();
  // The earlier state is put back at the end rather than false, since this can run inside NewItem
  // or DeleteItem with the bypass already on.
  selection_->SetBypass(true);
  for (const QModelIndex& index : deselected.indexes())
    if (index.column() == 0)
      if (QTreeWidgetItem* item = itemFromIndex(index)) item->setSelected(false);
  for (const QModelIndex& index : selected.indexes())
    if (index.column() == 0)
      if (QTreeWidgetItem* item = itemFromIndex(index)) item->setSelected(true);
  selection_->SetBypass(bypass);
}

void TCustomListView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  TListItem* item = editing_.isValid() ? Item(editing_.row()) : nullptr;
  const bool cancelled = !editCommitted_;
  // Cleared before the base call, which may open the next item's editor through the hint; clearing
  // later would wipe what edit had just stored.
  editing_ = QPersistentModelIndex();
  editCommitted_ = false;
  QTreeWidget::closeEditor(editor, hint);
  if (cancelled && item) EditCanceled(item);
}

}  // namespace plexor
