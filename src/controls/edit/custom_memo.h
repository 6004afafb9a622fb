#pragma once
#include <QChar>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include <functional>

#include "controls/control_types.h"

namespace plexor {

// The multi-line edit the memos and typed edits build on: a plain-text edit with the memo's
// lines, selection, key and change hooks. Lines are separated by "\n"; a final empty line
// after a line break does not count, as in a memo's line list.
class TCustomMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TCustomMemo(QWidget* parent = nullptr);
  ~TCustomMemo() override;

  QString Text() const { return toPlainText(); }
  void SetText(const QString& text);

  QStringList Lines() const;
  void SetLines(const QStringList& lines);
  int LineCount() const;
  QString Line(int index) const;
  // Removes the line and its line break; for the last line the break before it.
  void DeleteLine(int index);
  void AddLine(const QString& line);
  // Keeps the first count lines: the same as deleting the last line while there are more.
  void TruncateLines(int count);

  // Selection in characters from the start of the text; a line break counts one.
  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int start);
  void SetSelLength(int length);
  void Select(int start, int length);

  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool on) { wantReturns_ = on; }
  bool WordWrap() const;
  void SetWordWrap(bool on);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  virtual void SetScrollBars(TScrollStyle style);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // Text and the memo properties of another memo.
  virtual void Assign(const QObject* source);

  // End of loading; runs by itself before the control is first shown unless called earlier.
  virtual void Loaded();
  bool Loading() const { return loading_; }
  bool Destroying() const { return destroying_; }

  // Called with every typed character; clearing the key drops it.
  std::function<void(QObject* sender, QChar& key)> OnKeyPress;

 Q_SIGNALS:
  void OnChange(QObject* sender);
  void OnEnter(QObject* sender);
  void OnExit(QObject* sender);

 protected:
  // A typed character: printable text, or 8 backspace, 10 and 13 line breaks, 27 escape and
  // other control characters. Set key to the null character to drop it.
  virtual void KeyPress(QChar& key);
  virtual void Change();
  virtual void DoEnter();
  virtual void DoExit();

  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;

  void SetDestroying() { destroying_ = true; }

 private:
  void TextChanged();
  bool wantReturns_ = true;
  TScrollStyle scrollBars_ = ssNone;
  TAlignment alignment_ = taLeftJustify;
  bool loading_ = true;
  bool destroying_ = false;
};

}  // namespace plexor
