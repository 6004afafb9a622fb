#pragma once
#include "controls/edit/custom_memo_ex.h"

namespace plexor {

// A memo whose vertical scroll bar shows only while its lines do not fit. The check runs
// from the event loop, so that several changes in a row lead to one adjustment.
class TCustomAutoVScrollbarMemo : public TCustomMemoEx {
  Q_OBJECT

 public:
  explicit TCustomAutoVScrollbarMemo(QWidget* parent = nullptr);

  bool AutoVScrollbar() const { return FAutoVScrollbar; }
  void SetAutoVScrollbar(bool value);

  void PostAutoBarMessage();
  void AutoBar();
  bool LinesFitOnScreen();
  // Height of a line in the font; -1 while the control is not shown.
  int LineHeight() const;
  // Height available to the lines inside the frame and margins.
  int WindowHeight() const;

  void Assign(const QObject* source) override;

 public Q_SLOTS:
  void OnAutoBarMessage();

 protected:
  void Change() override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool FAutoVScrollbar = true;
  int LineHeightCache = -1;
  int WindowHeightCache = -1;
  bool messagePosted_ = false;
};

}  // namespace plexor
