/*
 * Declares a settings page of four check boxes and five plain text boxes, where the find and
 * replace lists share one check box. Create hands the page back as its base class, so a caller can
 * work with it through Read and Write.
 */
#pragma once
#include <QCheckBox>
#include <QPlainTextEdit>

#include "desktop/fr_settings_frame.h"

namespace plexor {

// "Uses": units removed from, inserted into, and renamed in uses clauses.
class TfUses : public TfrSettingsFrame {
  Q_OBJECT

 public:
  explicit TfUses(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TfUses(owner); }

  QCheckBox* cbRemoveEnabled;
  QPlainTextEdit* mRemove;
  QCheckBox* cbInsertInterface;
  QPlainTextEdit* mInsertInterface;
  QCheckBox* cbInsertImplementation;
  QPlainTextEdit* mInsertImplementation;
  QCheckBox* cbFindReplace;
  QPlainTextEdit* mFind;
  QPlainTextEdit* mReplace;

  void Read() override;
  void Write() override;
  void cbRemoveEnabledClick();
  void cbInsertInterfaceClick();
  void cbInsertImplementationClick();
  void cbFindReplaceClick();
};

}  // namespace plexor
