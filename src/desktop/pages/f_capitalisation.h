#pragma once
#include <QLabel>
#include <QPushButton>

#include "desktop/fr_settings_frame.h"

namespace plexor {

// "Capitalisation": what its two pages hold, and a way to each. It has no settings of its own.
class TfCapitalisation : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfCapitalisation(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfCapitalisation(owner); }

  QLabel* lblInfo;
  QPushButton* btnObjectPascal;
  QPushButton* btnAnyWord;

  void Read() override {}
  void Write() override {}

 Q_SIGNALS:
  // The caption of the page to show.
  void ShowPage(const QString& caption);
};

}  // namespace plexor
