#pragma once
#include "controls/typed_edit/custom_integer_edit.h"

namespace plexor {

// A year from 0 to 9999; a year typed with two digits is expanded when the box is left.
class TCustomYearEdit : public TCustomIntegerEdit {
  Q_OBJECT

 public:
  explicit TCustomYearEdit(QWidget* parent = nullptr);

  // The pivot the edit starts with in the given year.
  static int DefaultWindowsillYear(int currentYear, int centuryWindow);

  int WindowsillYear() const { return FWindowsillYear; }
  void SetWindowsillYear(int value) { FWindowsillYear = value; }

  int GetValue() const override;
  void SetValue(int value) override;
  void FixYear();

  void Assign(const QObject* source) override;

 protected:
  void DoExit() override;

 private:
  int FWindowsillYear;
};

}  // namespace plexor
