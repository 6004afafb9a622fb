/*
 * Turns a column or row number into a mouse click on a shown view, and reads the rows back as
 * strings that a test can compare.
 */
#pragma once
// Clicks on list-view rows and header cells, and reading a column's texts top to bottom.
#include <QHeaderView>
#include <QtTest>

#include "controls/list_view/custom_list_view.h"

namespace plexor::test {

inline void ClickHeader(TCustomListView& view, int column) {
  QHeaderView* header = view.header();
  // Aims at the middle of the header cell: a section at 100 that is 60 wide is clicked at 130.
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

inline void ClickItem(TCustomListView& view, int row) {
  const QRect rect = view.visualItemRect(view.Item(row));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 10, rect.center().y()));
}

// Column 0 is the caption and column n is sub-item n - 1; a missing sub-item reads as an empty
// string.
inline QStringList ColumnTexts(const TCustomListView& view, int column) {
  QStringList texts;
  for (int i = 0; i < view.ItemCount(); ++i)
    texts << (column == 0 ? view.Item(i)->Caption() : view.Item(i)->SubItems().value(column - 1));
  return texts;
}

}  // namespace plexor::test
