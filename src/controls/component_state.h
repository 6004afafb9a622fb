#pragma once
#include <QVariant>
#include <QWidget>

namespace plexor {

// Design time: the Designer plug-in marks the controls it creates, so that they neither save
// settings nor run handlers while a form is being edited.
inline constexpr const char* DesigningProperty = "plexorDesigning";

inline bool IsDesigning(const QObject* control) {
  return control && control->property(DesigningProperty).toBool();
}

inline void SetDesigning(QObject* control, bool on) {
  if (control) control->setProperty(DesigningProperty, on);
}

}  // namespace plexor
