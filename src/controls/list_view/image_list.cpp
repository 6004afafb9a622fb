/*
 * Holds images scaled to one common size, whatever their proportions, and draws them by the index
 * Add returned. An index out of range gives an empty pixmap or draws nothing.
 */
#include "controls/list_view/image_list.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace plexor {

TImageList::TImageList(int width, int height, QObject* parent) : QObject(parent), width_(width), height_(height) {}

int TImageList::Add(const QPixmap& image) {
  images_ << image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return Count() - 1;
}

QPixmap TImageList::Image(int index) const {
  return index >= 0 && index < Count() ? images_.at(index) : QPixmap();
}

void TImageList::Draw(QPainter& painter, int x, int y, int index, bool blend) const {
  if (index < 0 || index >= Count()) return;
  painter.drawPixmap(x, y, images_.at(index));
  if (blend) {
    QPixmap tint(images_.at(index).size());
    tint.fill(Qt::transparent);
    QPainter p(&tint);
    p.drawPixmap(0, 0, images_.at(index));
    // SourceIn keeps the alpha of the image already in the tint, so the highlight, at 128 of 255,
    // colours only the image's own pixels and leaves its transparent parts clear.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QColor highlight = QApplication::palette().color(QPalette::Highlight);
    highlight.setAlpha(128);
    p.fillRect(tint.rect(), highlight);
    p.end();
    painter.drawPixmap(x, y, tint);
  }
}

}  // namespace plexor
