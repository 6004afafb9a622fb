/*
 * Implements a list view that draws header cells with sort arrows, draws its own rows, finds items
 * from typed keys and keeps its layout in saved settings. Header painting comes in from
 * TArrowListHeader through ProcessDrawHeaderMsg, row painting through drawRow and
 * ProcessDrawItemMsg; both offer the drawing to a handler first and do the default drawing if
 * defaultDrawing is still true. LastColumnClicked is shared by the sort arrow, the saved sort and
 * the key search. The arrow bitmaps depend on font, palette and FReverseSortArrows, so a change to
 * one of these must lead to MakeSortBmps.
 */
#include "controls/arrow_list_view/custom_arrow_list_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cstdlib>

#include "controls/arrow_list_view/arrow_list_header.h"
#include "controls/component_functions.h"
#include "controls/component_state.h"
#include "controls/list_view/list_view_delegate.h"
#include "controls/list_view/list_view_selection_model.h"

namespace plexor {

namespace {

qint64 MonotonicMilliseconds() {
  // One timer serves all callers and starts on the first call, so only the difference between two
  // readings means anything.
  static QElapsedTimer timer;
  if (!timer.isValid()) timer.start();
  return timer.elapsed();
}

// A line as the platform draws one: from the first point up to, not including, the last.
void LineTo(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
  // Bresenham's algorithm: error holds the deviation from the ideal line, and each pass steps in
  // x, in y or in both. The loop ends on reaching the last point without painting it, so a line
  // whose ends coincide paints nothing. Points outside the image are skipped, which lets a caller
  // aim one past the edge.
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (x0 != x1 || y0 != y1) {
    if (x0 >= 0 && y0 >= 0 && x0 < image.width() && y0 < image.height()) image.setPixel(x0, y0, colour);
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void SetPixel(QImage& image, int x, int y, QRgb colour) {
  if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, colour);
}

Qt::Alignment AlignmentOf(TAlignment a) {
  return a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

}  // namespace

TCustomArrowListView::TCustomArrowListView(QWidget* parent) : TCustomListViewSort(parent) {
  FSaveSettings = new TTarnSaveSettings(this);
  header_ = new TArrowListHeader(this);
  SetListHeader(header_);
  Clock = MonotonicMilliseconds;
  // MeasureItem is called anew each time, so a change of font or images needs only a new layout to
  // take effect. Styles other than lvOwnerDrawFixed get 0.
  ListDelegate()->RowHeight = [this] { return FStyle == lvOwnerDrawFixed ? MeasureItem() : 0; };
}

TCustomArrowListView::~TCustomArrowListView() {
  // Runs here, while the columns and the settings object, a child of this list, still exist; the
  // base destructors come later.
  StoreSettings();
  SetDestroying();
}

QString TCustomArrowListView::Version() const { return QStringLiteral("TVkArrowListView 1.0"); }

// --- Saved settings -----------------------------------------------------------------------

void TCustomArrowListView::StoreSettings() {
  // These checks guard only this path; WriteSettings called directly goes ahead without them.
  if (!FSaveSettings->AutoSave || Loading() || IsDesigning(this)) return;
  WriteSettings();
}

void TCustomArrowListView::WriteSettings() {
  // The column count is tested first, so that the settings are not opened and then left without
  // the Close at the end.
  if (ColumnCount() < 1 || !FSaveSettings->Open()) return;
  if (FSaveSettings->SaveColumnSizes) {
    std::vector<int> widths;
    for (int i = 0; i < ColumnCount(); ++i) widths.push_back(GetCurrentColumnWidth(i));
    FSaveSettings->StoreColumnSizes(ColumnCount(), widths);
  }
  if (FSaveSettings->SaveCurrentSort) FSaveSettings->StoreCurrentSort(CurrentSortAscending(), LastColumnClicked);
  if (FSaveSettings->SaveViewStyle) FSaveSettings->StoreViewStyle(static_cast<int>(ViewStyle()));
  FSaveSettings->Close(true);
}

bool TCustomArrowListView::LoadSettings() {
  // True means that loading was attempted, not that a value was found; Loaded uses it to decide
  // whether it must sort the list itself.
  if (!FSaveSettings->AutoSave || IsDesigning(this)) return false;
  ReadSettings();
  return true;
}

void TCustomArrowListView::ReadSettings() {
  if (!FSaveSettings->Open()) return;
  const int count = ColumnCount();
  if (FSaveSettings->SaveColumnSizes && count > 0) {
    std::vector<int> widths(count);
    // The present widths are passed in, and a first entry of -1 on return means that none is
    // applied.
    for (int i = 0; i < count; ++i) widths[i] = Column(i)->Width();
    FSaveSettings->ReadColumnSizes(count, widths);
    if (widths[0] != -1)
      for (int i = 0; i < count; ++i) Column(i)->SetWidth(widths[i]);
  }
  if (FSaveSettings->SaveCurrentSort && count > 0) {
    bool ascending = true;
    int column = 0;
    FSaveSettings->ReadCurrentSort(ascending, column);
    // The settings may come from a list with more columns: a stored 7 with three columns becomes
    // 2. std::clamp needs count above 0, which the condition above ensures.
    column = std::clamp(column, 0, count - 1);
    BeginUpdate();
    SetLastColumn(Column(column));
    // The stored direction is the sort to restore; without it there would be nothing to sort by.
    SynchColCount();
    if (TColumnInfo* info = ColumnInfos.GetItems(column)) info->Direction = ascending ? soAscending : soDescending;
    Resort(false);
    EndUpdate();
  }
  if (FSaveSettings->SaveViewStyle)
    SetViewStyle(static_cast<TViewStyle>(FSaveSettings->ReadViewStyle(static_cast<int>(ViewStyle()))));
  FSaveSettings->Close(false);
}

// --- Start-up -------------------------------------------------------------------------------

void TCustomArrowListView::Loaded() {
  TCustomListViewSort::Loaded();
  FUpdateCount = 0;
  const bool loaded = LoadSettings();
  // Where ReadSettings was not asked to restore a sort, the list starts out sorted with its first
  // column as the clicked one.
  if (!loaded || !FSaveSettings->SaveCurrentSort) {
    if (ColumnCount() > 0) SetLastColumnClicked(0);
    Resort(false);
  }
  SetColumnsOwnerDrawFlag(FShowSortArrows || static_cast<bool>(FOnDrawHeader));
  header_->viewport()->update();
}

void TCustomArrowListView::BeginUpdate() {
  TCustomListViewSort::BeginUpdate();
  ++FUpdateCount;
}

void TCustomArrowListView::EndUpdate() {
  TCustomListViewSort::EndUpdate();
  // The floor of 0 absorbs an EndUpdate whose BeginUpdate came before Loaded reset the count;
  // otherwise the count would fall to -1 and the next BeginUpdate would only bring it back to 0.
  FUpdateCount = std::max(FUpdateCount - 1, 0);
}

// --- Columns ----------------------------------------------------------------------------------

void TCustomArrowListView::ResizeColumns(TResizeMethod method) {
  BeginUpdate();
  // SetWidth is given a code here, not a width in pixels: -2 for rmFitHeader, -1 for another
  // method.
  for (int i = 0; i < ColumnCount(); ++i) Column(i)->SetWidth(method == rmFitHeader ? -2 : -1);
  EndUpdate();
}

int TCustomArrowListView::GetCurrentColumnWidth(int index) const { return ShownColumnWidth(index); }

TListColumn* TCustomArrowListView::GetActualColumn(int index) const { return Column(ActualColumnIndex(index)); }

// Turns a position on screen into the column's own index; the two differ once columns are moved.
// With columns 0, 1, 2 shown as 2, 0, 1, position 0 gives 2. A position outside the columns gives
// -1.
int TCustomArrowListView::ActualColumnIndex(int index) const {
  if (index < 0 || index >= ColumnCount()) return -1;
  return header()->logicalIndex(index);
}

// Here subItem counts from 0 within SubItems, so 0 is the second column, which DefaultDrawSubItem
// calls 1. A null item or an index out of range gives an empty string.
QString TCustomArrowListView::GetSubItemText(TListItem* item, int subItem) const {
  return item ? item->SubItems().value(subItem) : QString();
}

void TCustomArrowListView::SetNoColumnResize(bool value) {
  FNoColumnResize = value;
  header_->SetNoResize(value);
}

// --- Items ------------------------------------------------------------------------------------

void TCustomArrowListView::MoveItem(int from, int to) {
  if (from < 0 || from >= ItemCount() || to < 0 || to >= ItemCount() || from == to) return;
  BeginUpdate();
  TListItem* item = Item(from);
  // Both are read before the item is taken out, because selection and focus belong to the row and
  // are lost with it.
  const bool selected = item->Selected();
  const bool focused = item->Focused();
  ListSelectionModel()->SetBypass(true);
  takeTopLevelItem(from);
  // With the item already out, to is its final row in either direction: moving row 1 to 3 in A B C
  // D E first leaves A C D E, and inserting at 3 gives A C D B E.
  insertTopLevelItem(to, item);
  const QModelIndex index = model()->index(to, 0);
  if (selected) ListSelectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // NoUpdate moves the focus without touching the selection just restored.
  if (focused) ListSelectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  ListSelectionModel()->SetBypass(false);
  EndUpdate();
}

bool TCustomArrowListView::SelectMatching(const QString& text, int column, bool prefix) {
  const int count = ItemCount();
  if (count == 0 || text.isEmpty()) return false;
  const TListItem* selected = Selected();
  int start = selected ? selected->Index() + 1 : 1;
  // The rows are tried from start with a wrap at the end: with five rows and row 3 selected the
  // order is 4, 0, 1, 2, 3. Repeating a search therefore walks through the matches, and a sole
  // match is found again.
  for (int n = 0; n < count; ++n) {
    const int row = (start + n) % count;
    TListItem* item = Item(row);
    // Column n above 0 lives in SubItems at n - 1, so a row with too few entries is passed over
    // before at could run past the end. A negative column matches no row.
    if (column < 0 || (column > 0 && item->SubItems().size() < column)) continue;
    const QString value = column == 0 ? item->Caption() : item->SubItems().at(column - 1);
    // The prefix search ignores case; the substring search does not.
    const bool match = prefix ? value.left(text.size()).compare(text, Qt::CaseInsensitive) == 0
                              : value.contains(text, Qt::CaseSensitive);
    if (!match) continue;
    ListSelectionModel()->setCurrentIndex(model()->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(item);
    return true;
  }
  return false;
}

bool TCustomArrowListView::StringSelect(const QString& text, int column) { return SelectMatching(text, column, true); }

bool TCustomArrowListView::SubStringSelect(const QString& text, int column) {
  return SelectMatching(text, column, false);
}

void TCustomArrowListView::EditCanceled(TListItem* item) {
  TCustomListViewSort::EditCanceled(item);
  if (item) Q_EMIT OnEditCanceled(this, item);
}

void TCustomArrowListView::KeyDown(QKeyEvent* event) {
  // The list would fit every column to its texts; with resizing refused the keys do nothing.
  if (FNoColumnResize && event->key() == Qt::Key_Plus && event->modifiers().testFlag(Qt::ControlModifier) &&
      event->modifiers().testFlag(Qt::KeypadModifier)) {
    event->accept();
    return;
  }
  TCustomListViewSort::KeyDown(event);
}

void TCustomArrowListView::KeyUp(QKeyEvent* event) {
  const QString text = event->text();
  if (FColumnSearch && text.size() == 1 && text.at(0).isPrint() &&
      !event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    const qint64 now = Clock ? Clock() : MonotonicMilliseconds();
    const QString before = FSearchText;
    // A pause of more than 1000 ms begins a new text: b typed 1000 ms after a gives ab, typed 1001
    // ms after it gives b.
    if (now - FLastSearchTime > 1000) FSearchText.clear();
    FSearchText += text;
    FLastSearchTime = now;
    event->accept();
    if (!StringSelect(FSearchText, LastColumnClicked)) {
      QApplication::beep();
      // A key that leads to no match is dropped again: within the pause, an x after ab that finds
      // nothing leaves ab, so the next key still extends a text that was found.
      FSearchText = before;
    }
    return;
  }
  TCustomListViewSort::KeyUp(event);
}

void TCustomArrowListView::keyboardSearch(const QString& search) {
  // The column search takes the typed keys on their release.
  if (!FColumnSearch) TCustomListViewSort::keyboardSearch(search);
}

// --- Sort arrows ------------------------------------------------------------------------------

int TCustomArrowListView::SortArrowSize(int textHeight) {
  if (textHeight < 7) return 0;
  // Odd heights are rounded up, so the size is even and the arrow has two equal halves: 13 gives
  // 8, 16 gives 10.
  return (textHeight % 2 == 1 ? textHeight + 1 : textHeight) - 6;
}

void TCustomArrowListView::CreateSortBmps(int textHeight, const QPalette& palette, QPixmap& ascending,
                                          QPixmap& descending) {
  ascending = QPixmap();
  descending = QPixmap();
  const int s = SortArrowSize(textHeight);
  // The pixmaps stay null here, which HeaderArrow takes to mean that there is no arrow to show.
  if (s <= 0) return;
  const QRgb face = palette.color(QPalette::Button).rgb();
  const QRgb light = palette.color(QPalette::Light).rgb();
  const QRgb shadow = palette.color(QPalette::Dark).rgb();
  QImage up(s, s, QImage::Format_RGB32);
  up.fill(face);
  LineTo(up, 0, s - 1, s / 2 - 1, 0, light);
  LineTo(up, s / 2, 0, s - 1, s - 1, shadow);
  // Aims at -1 because LineTo leaves out its last point; this way the pixel at 0 is painted too.
  LineTo(up, s - 1, s - 1, -1, s - 1, shadow);
  SetPixel(up, s / 2, 0, face);
  QImage down(s, s, QImage::Format_RGB32);
  down.fill(face);
  LineTo(down, s / 2, s - 2, s - 1, 0, shadow);
  // LineTo stops short of this corner, so its pixel is set by hand, as is the lower tip further
  // down.
  SetPixel(down, s - 1, 0, shadow);
  LineTo(down, s - 2, 0, 0, 0, light);
  LineTo(down, 0, 0, s / 2 - 1, s - 2, light);
  SetPixel(down, s / 2 - 1, s - 2, light);
  ascending = QPixmap::fromImage(up);
  descending = QPixmap::fromImage(down);
}

void TCustomArrowListView::MakeSortBmps() {
  QPixmap up, down;
  CreateSortBmps(QFontMetrics(font()).height(), palette(), up, down);
  // Reversal is settled here by swapping the pictures, so the drawing code can choose by sort
  // direction alone.
  FAscendingArrow = FReverseSortArrows ? down : up;
  FDescendingArrow = FReverseSortArrows ? up : down;
}

TCustomArrowListView::TSortArrow TCustomArrowListView::HeaderArrow(int index) const {
  if (!FShowSortArrows || index != LastColumnClicked || !CurrentSort() || FAscendingArrow.isNull()) return saNone;
  const bool upFirst = !FReverseSortArrows;
  // Ascending gives saUp normally and saDown when reversed, in step with the swap in MakeSortBmps;
  // the two must change together.
  return CurrentSortAscending() == upFirst ? saUp : saDown;
}

void TCustomArrowListView::SetShowSortArrows(bool value) {
  FShowSortArrows = value;
  FAscendingArrow = QPixmap();
  FDescendingArrow = QPixmap();
  if (value) MakeSortBmps();
  // A header handler needs owner drawing even with the arrows off, so the flag depends on both.
  SetColumnsOwnerDrawFlag(value || static_cast<bool>(FOnDrawHeader));
  header_->viewport()->update();
}

void TCustomArrowListView::SetReverseSortArrows(bool value) {
  if (value == FReverseSortArrows) return;
  FReverseSortArrows = value;
  if (FShowSortArrows) {
    MakeSortBmps();
    InvalidateColumnHeader(LastColumnClicked);
  }
}

void TCustomArrowListView::SetOnDrawHeader(TLVHDrawItemEvent handler) {
  FOnDrawHeader = std::move(handler);
  SetColumnsOwnerDrawFlag(FShowSortArrows || static_cast<bool>(FOnDrawHeader));
}

void TCustomArrowListView::SetColumnsOwnerDrawFlag(bool on) { header_->SetOwnerDraw(on); }

void TCustomArrowListView::SetLastColumn(TListColumn* column) {
  const int before = LastColumnClicked;
  // A null column, or one that belongs to another list, counts as -1.
  const int after = column && column->Owner() == this ? column->Index() : -1;
  if (after == before) return;
  TCustomListViewSort::SetLastColumn(column);
  // The column left behind must lose its arrow; a former index of -1 is ignored by
  // InvalidateColumnHeader.
  if (FShowSortArrows) InvalidateColumnHeader(before);
}

void TCustomArrowListView::InvalidateColumnHeader(int index) {
  if (index < 0 || index >= ColumnCount()) return;
  // The cell's left edge is the sum of the widths of the columns shown before it.
  int left = 0;
  for (int visual = 0; visual < header()->visualIndex(index); ++visual) left += header()->sectionSize(header()->logicalIndex(visual));
  // Changes to viewport coordinates: with 150 pixels of columns before the cell and a scroll
  // offset of 30, it starts at 120.
  left -= header()->offset();
  const QRect cell(left, 0, header()->sectionSize(index), header()->height());
  header()->viewport()->update(cell.adjusted(2, 2, -2, -2));
}

void TCustomArrowListView::changeEvent(QEvent* event) {
  TCustomListViewSort::changeEvent(event);
  // The bitmaps take their colours from the palette and their size from the font, and the
  // owner-drawn row height follows the font too, so these would otherwise be out of date.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    if (FShowSortArrows) {
      MakeSortBmps();
      header_->viewport()->update();
    }
    if (event->type() == QEvent::FontChange && FStyle == lvOwnerDrawFixed) doItemsLayout();
  }
}

void TCustomArrowListView::ProcessDrawHeaderMsg(QPainter* painter, int index, const QRect& rect, bool pressed) {
  // A copy that DrawHeader may alter; the default drawing then follows the altered cell.
  QRect cell = rect;
  bool defaultDrawing = true;
  DrawHeader(painter, index, cell, pressed, defaultDrawing);
  if (defaultDrawing) DefaultDrawHeader(painter, index, pressed, cell);
}

void TCustomArrowListView::DrawHeader(QPainter*& painter, int index, QRect& rect, bool pressed, bool& defaultDrawing) {
  if (FOnDrawHeader && !IsDesigning(this)) FOnDrawHeader(this, painter, index, rect, pressed, defaultDrawing);
}

void TCustomArrowListView::DefaultDrawHeader(QPainter* painter, int index, bool pressed, const QRect& rect) {
  QStyleOptionHeader option;
  option.initFrom(header_);
  option.rect = rect;
  option.section = index;
  option.orientation = Qt::Horizontal;
  option.state |= QStyle::State_Raised | (pressed ? QStyle::State_Sunken : QStyle::State_None);
  style()->drawControl(QStyle::CE_HeaderSection, &option, painter, header_);
  QRect content = rect.adjusted(2, 2, -2, -2);
  if (pressed) content.translate(1, 1);
  const TListColumn* column = Column(index);
  if (!column) return;
  const TAlignment alignment = column->Alignment();
  QRect textRect = content;
  if (alignment == taLeftJustify) textRect.setLeft(textRect.left() + 4);
  if (alignment == taRightJustify) textRect.setRight(textRect.right() - 4);
  const TSortArrow arrow = HeaderArrow(index);
  // The bitmaps are already swapped for reversed arrows, so arrow only tells whether there is one
  // to draw.
  const QPixmap* bitmap = arrow == saNone ? nullptr : CurrentSortAscending() ? &FAscendingArrow : &FDescendingArrow;
  // Room for the arrow and an 8-pixel gap is taken from the text before it is elided, so a long
  // caption is shortened instead of running into the arrow.
  if (bitmap) {
    if (alignment == taRightJustify)
      textRect.setLeft(textRect.left() + bitmap->width() + 8);
    else
      textRect.setRight(textRect.right() - bitmap->width() - 8);
  }
  const QFontMetrics metrics(header_->font());
  const QString caption = metrics.elidedText(column->Caption(), Qt::ElideRight, std::max(textRect.width(), 0));
  painter->setFont(header_->font());
  painter->setPen(header_->palette().color(QPalette::ButtonText));
  painter->drawText(textRect, Qt::AlignVCenter | Qt::TextSingleLine | AlignmentOf(alignment), caption);
  if (!bitmap) return;
  const int textWidth = metrics.horizontalAdvance(caption);
  // The arrow goes 8 pixels before right-aligned text and 8 pixels after other text. In a
  // left-aligned cell from 0 to 99 the text starts at 6, so a 40-pixel caption puts the arrow at
  // 54.
  int x;
  if (alignment == taRightJustify)
    x = textRect.right() + 1 - textWidth - 8 - bitmap->width();
  else if (alignment == taCenter)
    x = textRect.left() + (textRect.width() + textWidth) / 2 + 8;
  else
    x = textRect.left() + textWidth + 8;
  const QRect place(x, content.top() + (content.height() - bitmap->height()) / 2, bitmap->width(), bitmap->height());
  // In a cell too narrow for it the arrow is left out whole, not cut off.
  if (rect.contains(place)) painter->drawPixmap(place.topLeft(), *bitmap);
}

// --- Owner-drawn items ------------------------------------------------------------------------

void TCustomArrowListView::SetStyle(TLVStyle style) {
  if (style == FStyle) return;
  FStyle = style;
  // The items are measured again for the new style.
  doItemsLayout();
  viewport()->update();
}

void TCustomArrowListView::SetSmallImages(TImageList* images) {
  TCustomListViewSort::SetSmallImages(images);
  // MeasureItem takes the image height into account, so the rows need a new layout.
  if (FStyle == lvOwnerDrawFixed) doItemsLayout();
}

// Gives the greater of the font height plus 1 and the image height: a 15-pixel font with 20-pixel
// images gives 20. OnMeasureItem comes last and has the final word.
int TCustomArrowListView::MeasureItem() {
  unsigned height = static_cast<unsigned>(QFontMetrics(font()).height() + 1);
  if (SmallImages() && static_cast<unsigned>(SmallImages()->Height()) > height)
    height = static_cast<unsigned>(SmallImages()->Height());
  if (OnMeasureItem) OnMeasureItem(this, height);
  return static_cast<int>(height);
}

QRect TCustomArrowListView::ColumnRect(int column, const QRect& row) const {
  return QRect(header()->sectionViewportPosition(column), row.top(), header()->sectionSize(column), row.height());
}

void TCustomArrowListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (FStyle != lvOwnerDrawFixed) {
    TCustomListViewSort::drawRow(painter, option, index);
    return;
  }
  TOwnerDrawState state;
  if (ListSelectionModel()->isRowSelected(index.row(), QModelIndex())) state.Include(odSelected);
  if (currentIndex().row() == index.row() && hasFocus()) state.Include(odFocused);
  if (!isEnabled()) state.Include(odDisabled);
  QRect rect = option.rect;
  // The row is handled as one piece, wide enough for both the viewport and the columns, so the
  // background fill leaves no bare strip after the last column.
  rect.setLeft(0);
  rect.setRight(std::max(viewport()->width(), header()->length()) - 1);
  painter->save();
  const_cast<TCustomArrowListView*>(this)->ProcessDrawItemMsg(painter, index.row(), rect, state);
  painter->restore();
}

// In design mode the handler is not called, so defaultDrawing and fullRowSelect stay as the caller
// set them.
void TCustomArrowListView::DrawItem(QPainter*& painter, int index, const QRect& rect, TOwnerDrawState state,
                                    bool& defaultDrawing, bool& fullRowSelect) {
  if (OnDrawItem && !IsDesigning(this)) OnDrawItem(this, painter, index, rect, state, defaultDrawing, fullRowSelect);
}

void TCustomArrowListView::DrawSubItem(QPainter*& painter, int index, int subItem, const QRect& rect,
                                       TOwnerDrawState state, bool& defaultDrawing) {
  if (OnDrawSubItem && !IsDesigning(this)) OnDrawSubItem(this, painter, index, subItem, rect, state, defaultDrawing);
}

void TCustomArrowListView::AfterDrawItem(QPainter*& painter, int index, const QRect& rect, TOwnerDrawState state) {
  if (OnAfterDefaultDrawItem && !IsDesigning(this)) OnAfterDefaultDrawItem(this, painter, index, rect, state);
}

// Default drawing works from back to front: background, selection, image and texts, then the focus
// frame. AfterDrawItem runs in either case, also when DrawItem has switched the default drawing
// off.
void TCustomArrowListView::ProcessDrawItemMsg(QPainter* painter, int index, const QRect& rect, TOwnerDrawState state) {
  bool defaultDrawing = true;
  bool fullRowSelect = RowSelect();
  DrawItem(painter, index, rect, state, defaultDrawing, fullRowSelect);
  if (defaultDrawing) {
    const QPalette& colours = palette();
    painter->fillRect(rect, colours.color(QPalette::Base));
    // The selection area: the whole row, or the caption's text after the images.
    QRect area = rect;
    if (!fullRowSelect) {
      const QRect first = ColumnRect(0, rect);
      int left = first.left();
      // With the first column at 0, 100 pixels wide, and 16-pixel images, the area starts at 18
      // and is 82 wide.
      if (SmallImages()) left += SmallImages()->Width() + 2;
      area = QRect(left, rect.top(), std::max(first.right() - left + 1, 0), rect.height());
    }
    // Without focus the selection shows only if HideSelection is off, and then in the button
    // colour. DefaultDrawSubItem chooses its text colours by the same rules, so a change here
    // needs one there.
    const bool selectionShown = hasFocus() || !HideSelection();
    if (state.Contains(odSelected) && selectionShown)
      painter->fillRect(area, colours.color(hasFocus() ? QPalette::Highlight : QPalette::Button));
    DefaultDrawItem(painter, index, rect, state, fullRowSelect);
    if (state.Contains(odFocused) && hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = area;
      focus.backgroundColor = colours.color(state.Contains(odSelected) ? QPalette::Highlight : QPalette::Base);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
  }
  AfterDrawItem(painter, index, rect, state);
}

void TCustomArrowListView::DefaultDrawItem(QPainter* painter, int index, const QRect& rect, TOwnerDrawState state,
                                           bool fullRowSelect) {
  TListItem* item = Item(index);
  if (!item) return;
  const QRect first = ColumnRect(0, rect);
  int x = first.left() + 2;
  if (TImageList* images = SmallImages()) {
    const bool blend = state.Contains(odSelected) && hasFocus();
    images->Draw(*painter, x, rect.top() + (rect.height() - images->Height()) / 2, item->ImageIndex, blend);
    x += images->Width() + 2;
  }
  // The caption gets what the image leaves of the first column; the width stops at 0 when the
  // column is narrower than the image.
  DefaultDrawSubItem(painter, index, 0, QRect(x, rect.top(), std::max(first.right() - x + 1, 0), rect.height()), state,
                     fullRowSelect);
  for (int column = 1; column < ColumnCount(); ++column)
    DefaultDrawSubItem(painter, index, column, ColumnRect(column, rect), state, fullRowSelect);
}

void TCustomArrowListView::DefaultDrawSubItem(QPainter* painter, int index, int subItem, const QRect& rect,
                                              TOwnerDrawState state, bool fullRowSelect) {
  // The flag is set afresh for each cell, so a handler can take over one column and leave the
  // others to the default drawing.
  bool defaultDrawing = true;
  DrawSubItem(painter, index, subItem, rect, state, defaultDrawing);
  if (!defaultDrawing) return;
  TListItem* item = Item(index);
  const TListColumn* column = Column(subItem);
  if (!item || !column) return;
  const QPalette& colours = palette();
  // Without full-row selection the highlight lies behind the caption only, so the other columns
  // keep the normal text colour.
  const bool selected = state.Contains(odSelected) && (subItem == 0 || fullRowSelect);
  QColor pen = colours.color(QPalette::Text);
  if (selected && hasFocus())
    pen = colours.color(QPalette::HighlightedText);
  else if (selected && !HideSelection())
    pen = colours.color(QPalette::ButtonText);
  // Column n shows entry n - 1 of SubItems, and value gives an empty string when the item has too
  // few.
  const QString text = subItem == 0 ? item->Caption() : item->SubItems().value(subItem - 1);
  QRect textRect = rect.adjusted(4, 0, -4, 0);
  // The caption's rectangle already starts 2 pixels inside its column, so with no images both
  // kinds of text begin 6 pixels from the column's edge.
  if (column->Alignment() == taLeftJustify && subItem > 0) textRect.setLeft(textRect.left() + 2);
  const QFontMetrics metrics(font());
  painter->setFont(font());
  painter->setPen(pen);
  painter->drawText(textRect, Qt::AlignVCenter | Qt::TextSingleLine | AlignmentOf(column->Alignment()),
                    metrics.elidedText(text, Qt::ElideRight, std::max(textRect.width(), 0)));
}

}  // namespace plexor
