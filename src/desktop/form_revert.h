#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace plexor {

class TSettings;

// Puts chosen settings sections back to their defaults, and says where the settings live.
class TFormRevert : public QDialog {
  Q_OBJECT

 public:
  explicit TFormRevert(QWidget* owner = nullptr);

  TSettings* Settings = nullptr;  // not owned

  QPlainTextEdit* mInfo;
  QLabel* Label1;
  QCheckBox* cbCaps;
  QCheckBox* cbClarify;
  QCheckBox* cbSpaces;
  QCheckBox* cbIndent;
  QCheckBox* cbAlign;
  QCheckBox* cbReturns;
  QCheckBox* cbObfuscate;
  QCheckBox* cbFile;
  QCheckBox* cbLog;
  QCheckBox* cbReplace;
  QCheckBox* cbSpecificWordCaps;
  QCheckBox* cbUses;
  QPushButton* bbOk;
  QPushButton* bbCancel;

  // Shows the dialog modally; OK reverts the checked sections.
  void Execute();
  void RevertSelected();

 private:
  void FormCreate();
};

}  // namespace plexor
