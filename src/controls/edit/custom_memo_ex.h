#pragma once
#include "controls/edit/custom_memo.h"

namespace plexor {

// A memo with a limit on its number of lines and helpers for the caret's line.
class TCustomMemoEx : public TCustomMemo {
  Q_OBJECT

 public:
  explicit TCustomMemoEx(QWidget* parent = nullptr);

  // 0 or less: no limit.
  int MaxLines() const { return FMaxLines; }
  void SetMaxLines(int value) { FMaxLines = value; }

  // 0-based line of the caret.
  int GetCurrentLine() const;
  void SetCurrentLine(int line);
  // Character index at which the line starts; -1 beyond the last line.
  int CharOfLine(int line) const;
  void LineScroll(int columns, int lines);

  void Assign(const QObject* source) override;

 protected:
  void KeyPress(QChar& key) override;
  void Change() override;

 private:
  int FMaxLines = 0;
  bool trimming_ = false;
};

}  // namespace plexor
