#pragma once
#include <QHeaderView>

namespace plexor {

class TCustomArrowListView;

// The header of the arrow list view: its cells are drawn by the list when it owner-draws
// them, and its dividers stay put while the list refuses column resizing.
class TArrowListHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit TArrowListHeader(TCustomArrowListView* owner);

  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool on);
  void SetNoResize(bool on);
  int PressedSection() const { return pressed_; }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TCustomArrowListView* owner_;
  bool ownerDraw_ = false;
  bool noResize_ = false;
  int pressed_ = -1;
};

}  // namespace plexor
