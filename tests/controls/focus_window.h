#pragma once
// A shown, active window with the control under test and a second control to move the focus to.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

namespace plexor::test {

class TFocusWindow {
 public:
  explicit TFocusWindow(QWidget* control) : control_(control) {
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(control);
    other_ = new QLineEdit(&window_);
    layout->addWidget(other_);
    window_.show();
    window_.activateWindow();
    if (!QTest::qWaitForWindowActive(&window_)) qWarning("the test window did not become active");
    // Start with the focus elsewhere, so that Enter really enters.
    Leave();
  }
  void Enter() {
    control_->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  void Leave() {
    other_->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  QWidget& Window() { return window_; }

 private:
  QWidget window_;
  QWidget* control_;
  QLineEdit* other_;
};

}  // namespace plexor::test
