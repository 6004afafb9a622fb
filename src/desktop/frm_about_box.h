#pragma once
#include <QDialog>
#include <QPushButton>

#include "desktop/frame_about.h"

namespace plexor {

// The desktop program's window around the about page.
class TfrmAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmAboutBox(QWidget* owner = nullptr);

  TFrameAbout* FrameAbout;
  QPushButton* bbOK;
};

}  // namespace plexor
