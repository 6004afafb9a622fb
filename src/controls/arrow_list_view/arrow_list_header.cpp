/*
 * Paints header cells and handles the mouse for the arrow list view. With owner drawing on,
 * paintSection passes the cell to the owner's ProcessDrawHeaderMsg, together with the pressed
 * state that the mouse handlers keep in pressed_.
 */
#include "controls/arrow_list_view/arrow_list_header.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/arrow_list_view/custom_arrow_list_view.h"

namespace plexor {

TArrowListHeader::TArrowListHeader(TCustomArrowListView* owner) : QHeaderView(Qt::Horizontal, owner), owner_(owner) {
  setSectionsClickable(true);
  setStretchLastSection(false);
}

void TArrowListHeader::SetOwnerDraw(bool on) {
  ownerDraw_ = on;
  viewport()->update();
}

void TArrowListHeader::SetNoResize(bool on) {
  noResize_ = on;
  setSectionResizeMode(on ? QHeaderView::Fixed : QHeaderView::Interactive);
}

void TArrowListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!ownerDraw_) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  // The drawing may change pen and font; the restore keeps that from the cells painted after it.
  painter->save();
  owner_->ProcessDrawHeaderMsg(painter, logicalIndex, rect, pressed_ == logicalIndex);
  painter->restore();
}

void TArrowListHeader::mousePressEvent(QMouseEvent* event) {
  pressed_ = logicalIndexAt(event->position().toPoint());
  QHeaderView::mousePressEvent(event);
  viewport()->update();
}

void TArrowListHeader::mouseReleaseEvent(QMouseEvent* event) {
  // Cleared before the base call, which emits the click signals, so their receivers already find
  // no pressed section.
  pressed_ = -1;
  QHeaderView::mouseReleaseEvent(event);
  viewport()->update();
}

void TArrowListHeader::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click on a divider fits the column; with resizing refused it is a click on the cell.
  if (noResize_) {
    event->accept();
    return;
  }
  QHeaderView::mouseDoubleClickEvent(event);
}

}  // namespace plexor
