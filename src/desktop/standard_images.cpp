/*
 * Takes the action icons from the Qt style and paints the program's picture itself: a gradient
 * tile with two letters above three lines. Measures derive from the size, so the picture roughly
 * keeps its proportions. A QApplication has to exist before these functions are called, since
 * pixmaps and the style need it.
 */
#include "desktop/standard_images.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace plexor {

// The position is the image index, so a new icon belongs at the end.
QList<QIcon> StandardImages() {
  QStyle* style = QApplication::style();
  return {style->standardIcon(QStyle::SP_DialogOpenButton), style->standardIcon(QStyle::SP_MediaPlay),
          style->standardIcon(QStyle::SP_MessageBoxInformation),
          style->standardIcon(QStyle::SP_FileDialogDetailedView), style->standardIcon(QStyle::SP_DialogCloseButton)};
}

QPixmap ProgramPicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, size, size);
  gradient.setColorAt(0, QColor(0x2e, 0x6d, 0xb4));
  gradient.setColorAt(1, QColor(0x14, 0x3a, 0x66));
  QPainterPath shape;
  shape.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
  painter.fillPath(shape, gradient);
  // Three lines of "code", indented as the program would.
  painter.setPen(QPen(QColor(0xff, 0xff, 0xff, 0x90), std::max(1, size / 24)));
  // At size 48 left is 9 and step 6: the lines lie at y 30, 36 and 42, the middle one starts at 15
  // and the last ends at 27 rather than 39.
  const int left = size / 5;
  const int step = size / 8;
  for (int i = 0; i < 3; ++i) {
    const int y = size * 5 / 8 + i * step;
    const int indent = i == 1 ? step : 0;
    painter.drawLine(left + indent, y, size - left - (i == 2 ? step * 2 : 0), y);
  }
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(size * 3 / 8);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, size / 12, size, size / 2), Qt::AlignCenter, QStringLiteral("VP"));
  return picture;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(ProgramPicture(size));
  return icon;
}

}  // namespace plexor
