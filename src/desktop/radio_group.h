#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace plexor {

// A captioned group of radio buttons with one selected index, -1 for none. OnClick reports
// a choice made by the user; setting ItemIndex in code raises nothing.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr, int columns = 1);

  int ItemIndex() const;
  // An index outside the items selects nothing.
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(buttons_.size()); }
  QString Item(int index) const;
  void SetItem(int index, const QString& text);
  QRadioButton* Button(int index) const;

 Q_SIGNALS:
  void OnClick();

 private:
  QButtonGroup group_;
  QList<QRadioButton*> buttons_;
};

}  // namespace plexor
