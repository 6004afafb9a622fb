#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "desktop/fr_settings_frame.h"
#include "desktop/radio_group.h"
#include "engine/settings/settings_types.h"

namespace plexor {

// What one run needs: the mode, which files, what becomes of the originals, and the input.
// The desktop program's main window shows it as its body; the IDE's settings dialog shows
// it as the "Basic" page with the mode alone.
class TfrBasic : public TfrSettingsFrame {
  Q_OBJECT

 public:
  static constexpr const char* OpenDialogTitle = "Select a Delphi source file";
  static constexpr const char* OpenDialogFilter =
      "Delphi Source (*.pas);;Delphi Project Source (*.dpr);;text file (*.txt);;All files (*)";

  explicit TfrBasic(QWidget* parent = nullptr, bool inIde = false);
  // The IDE's page.
  static TfrSettingsFrame* Create(QWidget* owner);

  TRadioGroup* rgMode;
  TRadioGroup* rgFileRecurse;
  TRadioGroup* rgBackup;
  QLabel* lblInput;
  QLineEdit* edtInput;
  QToolButton* sbOpen;
  QLabel* lblOutput;
  QLineEdit* edtOutput;

  TSourceMode GetCurrentSourceMode() const;
  TBackupMode GetCurrentBackupMode() const;
  void Read() override;
  void Write() override;
  void DisplayOutputFile();
  QString GetGoHint() const;
  void DragItemDropped(int format, const QString& item) override;

  void sbOpenClick();
  void rgModeClick();
  void rgFileRecurseClick();
  void rgBackupClick();
  void edtInputDragOver(QObject* source, int x, int y, TDragState state, bool& accept);
  void edtInputDragDrop(QObject* source, int x, int y);
  void edtInputKeyUp();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowInputCaption();
  bool inIde_;
};

}  // namespace plexor
