#pragma once
#include <QDateTimeEdit>

#include <functional>

namespace plexor {

// The platform's date-parse event: the user typed text the picker cannot read; the handler
// may supply the moment and allow the change.
using TDTParseInputEvent =
    std::function<void(QObject* sender, const QString& userString, QDateTime& dateAndTime, bool& allowChange)>;

// The date or time picker inside the nullable picker. With a parse handler it accepts free
// text and hands what it cannot read to the handler when editing ends.
class TDateTimePickerEdit : public QDateTimeEdit {
  Q_OBJECT

 public:
  TDateTimePickerEdit(QMetaType::Type type, QWidget* parent = nullptr);

  // The handler is looked up when needed, so a handler set later takes effect too.
  std::function<const TDTParseInputEvent*()> ParseHandler;

  bool DroppedDown() const;

 Q_SIGNALS:
  void OnDropDown(QObject* sender);
  void OnCloseUp(QObject* sender);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const TDTParseInputEvent* Handler() const;
  void WatchCalendar();
  QObject* watchedCalendar_ = nullptr;
};

}  // namespace plexor
