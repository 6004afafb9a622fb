#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "desktop/fr_settings_frame.h"
#include "desktop/radio_group.h"

namespace plexor {

// "Logging": where the log goes and how much it holds, and the two file extensions.
class TfFiles : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfFiles(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfFiles(owner); }

  TRadioGroup* rgLogLevel;
  TRadioGroup* rgLogDir;
  QLabel* lblSpecifiedDir;
  QToolButton* sbSpecifedDir;
  QCheckBox* cbViewLog;
  QCheckBox* cbLogTime;
  QPushButton* btnViewLog;
  QLabel* lblBackupExt;
  QLineEdit* edtBackupExt;
  QLabel* lblOutputExt;
  QLineEdit* edtOutputExt;

  // The specified log directory as the page shows it.
  QString SpecifiedDir;

  void Read() override;
  void Write() override;
  void ShowDirs();
  void sbSpecifedDirClick();
  void btnViewLogClick();
};

}  // namespace plexor
