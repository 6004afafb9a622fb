/*
 * Drives the two hooks of a compound control from Qt's events: a resize calls Resize, and a show
 * calls Loaded as long as loading_ is set.
 */
#include "controls/pickers/custom_panel.h"

namespace plexor {

TCustomPanel::TCustomPanel(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

TCustomPanel::~TCustomPanel() { destroying_ = true; }

// An override has to call this one, or showEvent would run Loaded again at each show.
void TCustomPanel::Loaded() { loading_ = false; }

void TCustomPanel::Resize() {}

void TCustomPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (!destroying_) Resize();
}

void TCustomPanel::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  if (loading_) Loaded();
}

}  // namespace plexor
