#include "desktop/frm_about_box.h"

#include <QVBoxLayout>

namespace plexor {

TfrmAboutBox::TfrmAboutBox(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("About Vesk Plexor"));
  FrameAbout = new TFrameAbout(this);
  FrameAbout->setMinimumHeight(300);
  bbOK = new QPushButton(QStringLiteral("OK"), this);
  bbOK->setMinimumSize(80, 30);
  bbOK->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  layout->addWidget(FrameAbout, 1);
  layout->addWidget(bbOK, 0, Qt::AlignHCenter);
  // Resizable, from a size that holds everything at the font in use.
  resize(std::max(470, sizeHint().width()), std::max(305, sizeHint().height()));
  connect(bbOK, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace plexor
