#pragma once
#include <QPixmap>

#include "controls/arrow_list_view/tarn_save_settings.h"
#include "controls/list_view/custom_list_view_sort.h"
#include "base/enum_set.h"

namespace plexor {

class TArrowListHeader;

enum TResizeMethod { rmFitText, rmFitHeader };
enum TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault };
using TOwnerDrawState = TEnumSet<TOwnerDrawStateItem, 6>;

// Header cell drawing; clearing DefaultDrawing takes it over.
using TLVHDrawItemEvent = std::function<void(QWidget* Control, QPainter*& ACanvas, int Index, QRect& ARect,
                                             bool Selected, bool& DefaultDrawing)>;
using TLVMeasureItemEvent = std::function<void(QWidget* Control, unsigned& AHeight)>;
using TLVDrawItemEvent = std::function<void(QWidget* Control, QPainter*& ACanvas, int Index, QRect ARect,
                                            TOwnerDrawState State, bool& DefaultDrawing, bool& FullRowSelect)>;
using TLVDrawSubItemEvent = std::function<void(QWidget* Control, QPainter*& ACanvas, int Index, int SubItem,
                                               QRect ARect, TOwnerDrawState State, bool& DefaultDrawing)>;
using TLVAfterDrawItemEvent =
    std::function<void(QWidget* Control, QPainter*& ACanvas, int Index, QRect ARect, TOwnerDrawState State)>;

// The sorting list view with sort arrows in the header of the sorted column, custom drawing
// of the header and of fixed-height items, type-ahead search in the sorted column, a switch
// against resizing columns, moving items, and its column widths, sort and view style kept
// between runs.
class TCustomArrowListView : public TCustomListViewSort {
  Q_OBJECT

 public:
  enum TLVStyle { lvStandard, lvOwnerDrawFixed };
  Q_ENUM(TLVStyle)
  enum TSortArrow { saNone, saUp, saDown };

  explicit TCustomArrowListView(QWidget* parent = nullptr);
  ~TCustomArrowListView() override;

  TTarnSaveSettings* SaveSettings() const { return FSaveSettings; }
  void StoreSettings();
  void WriteSettings();
  bool LoadSettings();
  void ReadSettings();

  void BeginUpdate() override;
  void EndUpdate() override;
  int UpdateCount() const { return FUpdateCount; }

  void ResizeColumns(TResizeMethod method);
  int GetCurrentColumnWidth(int index) const;
  TListColumn* GetActualColumn(int index) const;
  int ActualColumnIndex(int index) const;
  QString GetSubItemText(TListItem* item, int subItem) const;
  void MoveItem(int from, int to);
  bool StringSelect(const QString& text, int column);
  bool SubStringSelect(const QString& text, int column);
  void InvalidateColumnHeader(int index);

  // The arrow bitmaps for a font whose "Wy" is textHeight high: null below 7.
  static void CreateSortBmps(int textHeight, const QPalette& palette, QPixmap& ascending, QPixmap& descending);
  static int SortArrowSize(int textHeight);
  const QPixmap& AscendingArrow() const { return FAscendingArrow; }
  const QPixmap& DescendingArrow() const { return FDescendingArrow; }
  // The arrow the header shows in the column's cell now.
  TSortArrow HeaderArrow(int index) const;

  TLVStyle Style() const { return FStyle; }
  void SetStyle(TLVStyle style);
  bool ShowSortArrows() const { return FShowSortArrows; }
  void SetShowSortArrows(bool value);
  bool ReverseSortArrows() const { return FReverseSortArrows; }
  void SetReverseSortArrows(bool value);
  bool ColumnSearch() const { return FColumnSearch; }
  void SetColumnSearch(bool value) { FColumnSearch = value; }
  bool NoColumnResize() const { return FNoColumnResize; }
  void SetNoColumnResize(bool value);
  QString SearchText() const { return FSearchText; }
  QString Version() const;

  void SetOnDrawHeader(TLVHDrawItemEvent handler);
  const TLVHDrawItemEvent& OnDrawHeader() const { return FOnDrawHeader; }
  TLVMeasureItemEvent OnMeasureItem;
  TLVDrawItemEvent OnDrawItem;
  TLVDrawSubItemEvent OnDrawSubItem;
  TLVAfterDrawItemEvent OnAfterDefaultDrawItem;

  // The time in milliseconds for the type-ahead search; a test may put its own clock here.
  std::function<qint64()> Clock;

  void Loaded() override;
  void SetSmallImages(TImageList* images) override;

  // Called by the header for each of its cells while it is owner-drawn.
  void ProcessDrawHeaderMsg(QPainter* painter, int index, const QRect& rect, bool pressed);
  // The height of an owner-drawn item.
  int MeasureItem();

 Q_SIGNALS:
  void OnEditCanceled(QObject* sender, TListItem* item);

 protected:
  void SetLastColumn(TListColumn* column) override;
  void EditCanceled(TListItem* item) override;
  void KeyDown(QKeyEvent* event) override;
  void KeyUp(QKeyEvent* event) override;
  void keyboardSearch(const QString& search) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void changeEvent(QEvent* event) override;

  void DrawHeader(QPainter*& painter, int index, QRect& rect, bool pressed, bool& defaultDrawing);
  void DefaultDrawHeader(QPainter* painter, int index, bool pressed, const QRect& rect);
  void DrawItem(QPainter*& painter, int index, const QRect& rect, TOwnerDrawState state, bool& defaultDrawing,
                bool& fullRowSelect);
  void DrawSubItem(QPainter*& painter, int index, int subItem, const QRect& rect, TOwnerDrawState state,
                   bool& defaultDrawing);
  void AfterDrawItem(QPainter*& painter, int index, const QRect& rect, TOwnerDrawState state);
  void ProcessDrawItemMsg(QPainter* painter, int index, const QRect& rect, TOwnerDrawState state);
  void DefaultDrawItem(QPainter* painter, int index, const QRect& rect, TOwnerDrawState state, bool fullRowSelect);
  void DefaultDrawSubItem(QPainter* painter, int index, int subItem, const QRect& rect, TOwnerDrawState state,
                          bool fullRowSelect);

 private:
  void SetColumnsOwnerDrawFlag(bool on);
  void MakeSortBmps();
  QRect ColumnRect(int column, const QRect& row) const;
  bool SelectMatching(const QString& text, int column, bool prefix);

  TTarnSaveSettings* FSaveSettings;
  TArrowListHeader* header_;
  TLVStyle FStyle = lvStandard;
  bool FShowSortArrows = false;
  bool FReverseSortArrows = false;
  bool FColumnSearch = false;
  bool FNoColumnResize = false;
  int FUpdateCount = 0;
  QString FSearchText;
  qint64 FLastSearchTime = 0;
  QPixmap FAscendingArrow;
  QPixmap FDescendingArrow;
  TLVHDrawItemEvent FOnDrawHeader;
};

using TLVStyle = TCustomArrowListView::TLVStyle;

}  // namespace plexor
