#pragma once
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QTreeWidget>

#include "desktop/fr_settings_frame.h"

namespace plexor {

class TSettings;

// Every formatting option, one page per tree node. Pages are made the first time their node
// is selected and keep their edits while the dialog is open; OK lets every page made write
// into the settings in tree order, Cancel lets none. The page shown last is remembered.
class TFormAllSettings : public QDialog {
  Q_OBJECT

 public:
  // In the IDE the dialog also has a "Basic" and an "About" page.
  explicit TFormAllSettings(QWidget* owner = nullptr, bool inIde = false);
  ~TFormAllSettings() override;

  QTreeWidget* tvFrames;
  QFrame* pnlSet;
  QPushButton* bbOK;
  QPushButton* bbCancel;

  TSettings* Settings = nullptr;  // not owned
  TfrSettingsFrame* CurrentFrame = nullptr;
  const bool InIde;

  void Execute();
  // The page class for a node caption, ignoring letter case; none for a caption without one.
  static TFrameClass GetFrameType(const QString& caption);
  void GetFrameForNode(QTreeWidgetItem* node);
  QTreeWidgetItem* GetTreeNodeByName(const QString& name) const;
  void RemoveAll(bool write);
  // The page a node holds, or none.
  static TfrSettingsFrame* FrameOfNode(const QTreeWidgetItem* node);
  // The nodes in the tree's top-to-bottom order over all levels.
  QList<QTreeWidgetItem*> AllNodes() const;

  void tvFramesChange(QTreeWidgetItem* node);
  void bbOKClick();
  void bbCancelClick();

 protected:
  // Runs however the dialog closes.
  void done(int result) override;

 private:
  void FormCreate();
  void FormClose();
};

}  // namespace plexor
