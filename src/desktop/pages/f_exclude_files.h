#pragma once
#include <QLabel>

#include "controls/edit/vk_memo_ex.h"
#include "desktop/fr_settings_frame.h"

namespace plexor {

// "Exclusions": files and directories that batch runs leave alone. Files and folders
// dropped from a file manager onto a list join it.
class TfExcludeFiles : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfExcludeFiles(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfExcludeFiles(owner); }

  QLabel* lblFilesCaption;
  TVkMemoEx* mFiles;
  QLabel* lblDirsCaption;
  TVkMemoEx* mDirs;

  // The last drag over the page was over the files list rather than the directories list.
  bool OverFilesList = false;

  void Read() override;
  void Write() override;
  void DragItemDropped(int format, const QString& item) override;

  void mFilesDragOver(QObject* source, int x, int y, TDragState state, bool& accept);
  void mDirsDragOver(QObject* source, int x, int y, TDragState state, bool& accept);
  void mFilesDragDrop(QObject* source, int x, int y);
  void mDirsDragDrop(QObject* source, int x, int y);
};

}  // namespace plexor
