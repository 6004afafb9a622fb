#pragma once
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QVariant>

#include "base/enum_set.h"

namespace plexor {

enum TItemState { isNone, isCut, isDropHilited, isFocused, isSelected, isActivating };
using TItemStates = TEnumSet<TItemState, 6>;

class TListItem;

// What a list view sorts its items by; the view that holds the items implements it.
class TListItemComparer {
 public:
  virtual ~TListItemComparer() = default;
  virtual int CompareItems(const TListItem* a, const TListItem* b) const = 0;
};

// One row of a list view: a caption and its sub-items, which may be fewer than the columns.
class TListItem : public QTreeWidgetItem {
 public:
  TListItem();
  TListItem(const QString& caption, const QStringList& subItems = {});

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  const QStringList& SubItems() const { return subItems_; }
  void SetSubItems(const QStringList& subItems);
  void AddSubItem(const QString& text);
  // Grows the sub-item list with empty texts when needed.
  void SetSubItem(int index, const QString& text);

  // Row in the owning list, -1 when the item is not in one.
  int Index() const;
  bool Selected() const;
  bool Focused() const;
  QVariant Data;
  int ImageIndex = -1;
  int StateIndex = -1;
  int OverlayIndex = -1;

  // Copies caption, sub-items, data and images.
  void Assign(const TListItem& source);

  // The texts as shown; keeps the caption and sub-items apart from the view's edits.
  void setData(int column, int role, const QVariant& value) override;
  // By the owning view's comparison while it sorts.
  bool operator<(const QTreeWidgetItem& other) const override;

 private:
  void ShowTexts();
  QString caption_;
  QStringList subItems_;
  bool showing_ = false;
};

}  // namespace plexor
