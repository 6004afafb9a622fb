/*
 * Gives the markup label its Qt properties, which name accessors inherited from
 * TCustomMarkupLabel, and adds no state of its own. Caption is marked STORED false because Text
 * already carries the same string, so it need not be saved twice.
 */
#pragma once
#include "controls/markup/custom_markup_label.h"

namespace plexor {

// The published markup label. Caption is another name for Text.
class TVkMarkupLabel : public TCustomMarkupLabel {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Text WRITE SetText STORED false)
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(int MarginLeft READ MarginLeft WRITE SetMarginLeft)
  Q_PROPERTY(int MarginRight READ MarginRight WRITE SetMarginRight)
  Q_PROPERTY(int MarginTop READ MarginTop WRITE SetMarginTop)
  Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)

 public:
  explicit TVkMarkupLabel(QWidget* parent = nullptr);
};

}  // namespace plexor
