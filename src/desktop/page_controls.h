#pragma once
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

#include <optional>

#include "controls/edit/vk_memo_ex.h"
#include "controls/typed_edit/vk_integer_edit.h"

namespace plexor {

// Controls the settings pages share.

// An integer box of a settings page. A text that is empty, no number or out of bounds is
// never taken: the box keeps its last valid value, and shows it again when it is left.
class TSettingIntegerEdit : public TVkIntegerEdit {
  Q_OBJECT

 public:
  using TVkIntegerEdit::TVkIntegerEdit;
  int GetValue() const override;
  void SetValue(int value) override;

 protected:
  void Change() override;
  void DoExit() override;

 private:
  bool TextValue(int& value) const;
  int lastValid_ = 0;
};

// The integer box of a settings key, with the bounds the key table gives it, so that the
// box takes nothing a settings file could not hold. A key without bounds has none. The box's
// "settingsKey" property names the key ("Returns.MaxLineLength").
TVkIntegerEdit* NewIntegerEdit(QWidget* parent, const char* section, const char* key, int width = 60);
// A list with one entry per line, a vertical scroll bar when needed, and no line limit.
TVkMemoEx* NewListMemo(QWidget* parent);
// A plain multi-line edit for a list.
QPlainTextEdit* NewPlainMemo(QWidget* parent);
// The lines of a plain memo; a line break at the very end opens no further line.
QStringList MemoLines(const QPlainTextEdit* memo);
void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines);

}  // namespace plexor
