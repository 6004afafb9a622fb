#pragma once
#include <QList>
#include <QObject>
#include <QPixmap>

class QPainter;

namespace plexor {

// A list of equally sized images that list views draw for their items.
class TImageList : public QObject {
  Q_OBJECT

 public:
  explicit TImageList(int width = 16, int height = 16, QObject* parent = nullptr);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }
  int Add(const QPixmap& image);
  QPixmap Image(int index) const;
  // With blend, the image is drawn tinted in the highlight colour, as a selected item's image.
  void Draw(QPainter& painter, int x, int y, int index, bool blend = false) const;

 private:
  int width_;
  int height_;
  QList<QPixmap> images_;
};

}  // namespace plexor
