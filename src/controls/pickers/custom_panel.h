#pragma once
#include <QFrame>

namespace plexor {

// The borderless panel the compound controls lay their children out on. Resize runs after
// every size change; Loaded runs once, before the panel is first shown, unless called earlier.
class TCustomPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TCustomPanel(QWidget* parent = nullptr);
  ~TCustomPanel() override;

  virtual void Loaded();
  bool Loading() const { return loading_; }
  bool Destroying() const { return destroying_; }

 protected:
  virtual void Resize();
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool loading_ = true;
  bool destroying_ = false;
};

}  // namespace plexor
