/*
 * Offers the value as TDateTime through setters that also update the child widgets and the layout.
 * The kind and the presence flag together decide what the getters return, with NullEquivalentDate
 * for no value. Most signals name the inner widget concerned as sender, while OnDropDown and
 * OnCloseUp name the picker.
 */
#pragma once
#include <QColor>

#include "controls/component_functions.h"
#include "controls/pickers/custom_panel.h"
#include "controls/pickers/date_time_picker_edit.h"

class QCheckBox;
class QLabel;

namespace plexor {

// A date, a time or both that may also be absent: a check box says whether there is a value;
// without one the label "Specify Date" stands in for the pickers.
class TCustomDateTimeNullPicker : public TCustomPanel {
  Q_OBJECT

 public:
  // Chooses the short or long date pattern of the default QLocale, for the date editor only.
  enum TDTDateFormat { dfShort, dfLong };
  Q_ENUM(TDTDateFormat)

  explicit TCustomDateTimeNullPicker(QWidget* parent = nullptr);
  ~TCustomDateTimeNullPicker() override;

  TDateTime GetDateTime() const;
  // Zero clears the value, for every kind.
  void SetDateTime(TDateTime value);
  bool HasDateTime() const { return FHasDateTime; }
  // Turning it on while the editors hold a null value fills in the current date and time.
  void SetHasDateTime(bool value);
  TDateTime GetDate() const;
  void SetDate(TDateTime value);
  TDateTime GetTime() const;
  void SetTime(TDateTime value);
  TDTDateFormat GetDateFormat() const { return dateFormat_; }
  void SetDateFormat(TDTDateFormat format);
  // The limits are those of the date editor; the time editor has none set from here.
  TDateTime GetMaxDate() const;
  void SetMaxDate(TDateTime value);
  TDateTime GetMinDate() const;
  void SetMinDate(TDateTime value);
  bool GetDroppedDown() const;
  QString GetCaption() const;
  void SetCaption(const QString& caption);
  TdtKind Kind() const { return FKind; }
  void SetKind(TdtKind kind);
  bool HideCheckbox() const { return FHideCheckbox; }
  void SetHideCheckbox(bool value);
  bool GetEnabled() const { return isEnabled(); }
  void SetEnabled(bool value);
  QColor GetColor() const;
  void SetColor(const QColor& color);
  // The colour is the panel's own, not its parent's.
  bool IsColorStored() const { return colorSet_; }

  void Loaded() override;

  // One parse hook for both editors; it may be assigned at any time, as they ask for its address
  // through ParseHandler.
  TDTParseInputEvent OnUserInput;

  QCheckBox* CheckBox() const { return cbHasDate_; }
  QLabel* SpecifyLabel() const { return lblSpecify_; }
  TDateTimePickerEdit* DatePicker() const { return dtpDate_; }
  TDateTimePickerEdit* TimePicker() const { return dtpTime_; }

 Q_SIGNALS:
  // Also emitted when code changes an editor's value, not just on user input.
  void OnChange(QObject* sender);
  void OnClick(QObject* sender);
  void OnDblClick(QObject* sender);
  void OnEnter(QObject* sender);
  void OnExit(QObject* sender);
  void OnKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);
  void OnKeyUp(QObject* sender, int key, Qt::KeyboardModifiers shift);
  void OnKeyPress(QObject* sender, const QString& key);
  // accept starts false and is read right after the emit, so a slot must set it in a direct
  // connection.
  void OnDragOver(QObject* sender, QObject* source, const QPoint& point, bool& accept);
  void OnDragDrop(QObject* sender, QObject* source, const QPoint& point);
  void OnDropDown(QObject* sender);
  void OnCloseUp(QObject* sender);

 protected:
  void Resize() override;
  void CheckboxClick();
  void OnEncapsChange(QObject* sender);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchEvents(QWidget* control);
  static TDateTime DateOf(const QDate& date);
  static TDateTime TimeOf(const QTime& time);
  static QDate ToDate(TDateTime value);
  static QTime ToTime(TDateTime value);

  // The four child widgets belong to the panel through Qt's parent link, so the destructor does
  // not delete them.
  QCheckBox* cbHasDate_;
  QLabel* lblSpecify_;
  TDateTimePickerEdit* dtpDate_;
  TDateTimePickerEdit* dtpTime_;
  TdtKind FKind = dtkDateOnly;
  // Must agree with the check box state set in the constructor, since SetHasDateTime returns at
  // once when the value equals this flag.
  bool FHasDateTime = true;
  bool FHideCheckbox = false;
  TDTDateFormat dateFormat_ = dfShort;
  // Set by SetColor and not cleared again.
  bool colorSet_ = false;
};

}  // namespace plexor
