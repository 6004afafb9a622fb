/*
 * Gives the markup viewer its Qt properties, which name accessors inherited from
 * TCustomMarkupViewer, and adds no state of its own. The type of ScrollBars is written out in full
 * so that the meta-object system can find it by name.
 */
#pragma once
#include "controls/markup/custom_markup_viewer.h"

namespace plexor {

// The published markup viewer.
class TVkMarkupViewer : public TCustomMarkupViewer {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(int MarginLeft READ MarginLeft WRITE SetMarginLeft)
  Q_PROPERTY(int MarginRight READ MarginRight WRITE SetMarginRight)
  Q_PROPERTY(int MarginTop READ MarginTop WRITE SetMarginTop)
  Q_PROPERTY(plexor::TCustomMarkupViewer::THTMLScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)

 public:
  explicit TVkMarkupViewer(QWidget* parent = nullptr);
};

}  // namespace plexor
