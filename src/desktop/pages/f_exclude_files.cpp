/*
 * Edits two lists of names to exclude, one for files and one for directories, and lets dropped
 * items add to them. Dragging over a list records which one it is in OverFilesList, and
 * DragItemDropped later reads that flag to choose between its two ways of turning a path into a
 * name. Dropped names change only the memos; the settings are updated when Write runs.
 */
#include "desktop/pages/f_exclude_files.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include "desktop/page_controls.h"
#include "desktop/path_text.h"
#include "desktop/string_convert.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

// Adds a name at the end of the memo unless it is empty or already there in any letter case: with
// "Main" listed, "main" is not added.
void AddUnlessListed(TVkMemoEx* memo, const QString& name) {
  if (name.isEmpty()) return;
  for (const QString& line : memo->Lines())
    if (line.compare(name, Qt::CaseInsensitive) == 0) return;
  memo->AddLine(name);
}

// Turns "/src/lib/" into "/src/lib", so that the last path part is a name and not empty. The size
// test leaves a lone "/" intact.
QString WithoutTrailingSeparators(QString path) {
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

}  // namespace

TfExcludeFiles::TfExcludeFiles(QWidget* parent) : TfrSettingsFrame(parent) {
  lblFilesCaption = new QLabel(QStringLiteral("Individual files to exclude from batch processing"), this);
  mFiles = NewListMemo(this);
  lblFilesCaption->setBuddy(mFiles);
  lblDirsCaption = new QLabel(QStringLiteral("Directories to exclude from batch processing"), this);
  mDirs = NewListMemo(this);
  lblDirsCaption->setBuddy(mDirs);

  // The two lists share the page's height.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(lblFilesCaption);
  layout->addWidget(mFiles, 1);
  layout->addSpacing(2);
  layout->addWidget(lblDirsCaption);
  layout->addWidget(mDirs, 1);

  SetDragEvents(
      mFiles,
      [this](QObject* source, int x, int y, TDragState state, bool& accept) {
        mFilesDragOver(source, x, y, state, accept);
      },
      [this](QObject* source, int x, int y) { mFilesDragDrop(source, x, y); });
  SetDragEvents(
      mDirs,
      [this](QObject* source, int x, int y, TDragState state, bool& accept) {
        mDirsDragOver(source, x, y, state, accept);
      },
      [this](QObject* source, int x, int y) { mDirsDragDrop(source, x, y); });
  DropEnabled = true;
}

void TfExcludeFiles::Read() {
  TSettings& settings = CheckedSettings("TfExcludeFiles.Read");
  mFiles->SetLines(ToQStringList(settings.File().ExclusionsFiles));
  mDirs->SetLines(ToQStringList(settings.File().ExclusionsDirs));
}

void TfExcludeFiles::Write() {
  TSettings& settings = CheckedSettings("TfExcludeFiles.Write");
  settings.File().ExclusionsFiles = ToStringList(mFiles->Lines());
  settings.File().ExclusionsDirs = ToStringList(mDirs->Lines());
}

// Receives one path without a hint of which list it was dropped on, hence the flag set by the
// drag-over handlers.
void TfExcludeFiles::DragItemDropped(int, const QString& item) {
  const QFileInfo info(item);
  if (OverFilesList) {
    // Directories and paths that do not exist are ignored on the files list.
    if (!info.isFile()) return;
    QString name = FileNamePart(item);
    // Cuts at the first dot, so "/src/Main.pas" is listed as "Main" and "a.b.pas" as "a". A name
    // that starts with a dot becomes empty and is dropped by AddUnlessListed.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name = name.left(dot);
    AddUnlessListed(mFiles, name);
    return;
  }
  if (!info.exists()) return;
  // A file stands for the directory that holds it.
  const QString path = WithoutTrailingSeparators(item);
  const QString directory = info.isDir() ? path : DirectoryPart(path);
  // The root has no name to list, and a path without a slash names no parent, so both are skipped.
  if (!directory.contains(QLatin1Char('/')) || directory == QLatin1String("/")) return;
  // Only the last part is kept: "/src/lib" is listed as "lib".
  AddUnlessListed(mDirs, FileNamePart(directory));
}

void TfExcludeFiles::mFilesDragOver(QObject*, int, int, TDragState, bool& accept) {
  accept = true;
  // Must be set before the drop is handled, because DragItemDropped relies on it.
  OverFilesList = true;
}

void TfExcludeFiles::mDirsDragOver(QObject*, int, int, TDragState, bool& accept) {
  accept = true;
  OverFilesList = false;
}

void TfExcludeFiles::mFilesDragDrop(QObject* source, int, int) { HandleShellDragDrop(source); }
void TfExcludeFiles::mDirsDragDrop(QObject* source, int, int) { HandleShellDragDrop(source); }

}  // namespace plexor
