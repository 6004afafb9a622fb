// Shows each control of the pack with sample contents and saves it as OUTPUT/<class>.png.
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

#include "controls/arrow/vk_arrow.h"
#include "controls/arrow_list_view/vk_arrow_list_view.h"
#include "controls/edit/vk_memo_ex.h"
#include "controls/edit/vk_single_line_memo.h"
#include "controls/list_view/vk_list_view_sort.h"
#include "controls/markup/vk_markup_label.h"
#include "controls/markup/vk_markup_viewer.h"
#include "controls/pickers/vk_date_time_null_picker.h"
#include "controls/pickers/vk_yes_no_picker.h"
#include "controls/typed_edit/vk_currency_edit.h"
#include "controls/typed_edit/vk_float_edit.h"
#include "controls/typed_edit/vk_integer_edit.h"
#include "controls/typed_edit/vk_year_edit.h"

using namespace plexor;

namespace {

// A frame with a caption above the control, so each picture says what it shows.
bool Save(const QString& dir, const QString& name, QWidget* control, QSize size, const std::function<void()>& after = {}) {
  // The frame lives on the stack and the layout makes it the control's parent, so the control is
  // deleted when Save returns, on failure too. Callers must pass a control made with new and leave
  // its pointer alone afterwards.
  QWidget frame;
  frame.setWindowTitle(name);
  auto* layout = new QVBoxLayout(&frame);
  layout->setContentsMargins(10, 8, 10, 10);
  layout->addWidget(new QLabel(name, &frame));
  control->setFixedSize(size);
  layout->addWidget(control);
  frame.show();
  if (!QTest::qWaitForWindowExposed(&frame)) return false;
  // Runs only once the window is exposed, so the step acts on a control that is already on screen.
  if (after) after();
  // Keeps the event loop turning, so repaints asked for by the step above are done before the
  // picture is taken.
  QTest::qWait(100);
  const QString file = QDir(dir).filePath(name + ".png");
  if (!frame.grab().save(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("%s\n", qPrintable(file));
  return true;
}

// The sizes tell a text sort from a numeric one: as text they rise 12480, 3100, 86, 990, as
// numbers 86, 990, 3100, 12480. The dates do the same, since "12/5/2000" follows "1/2/2002" as
// text but precedes it in time.
void FillList(TCustomListViewSort* view) {
  view->BeginColumns();
  view->AddColumn("File", 120);
  view->AddColumn("Size", 70, taRightJustify);
  view->AddColumn("Changed", 110);
  view->EndColumns();
  view->AddItem("Example.pas", {"12480", "9/15/2001 10:30"});
  view->AddItem("Tokeniser.pas", {"3100", "1/2/2002 9:00"});
  view->AddItem("Settings.pas", {"86", "12/5/2000 17:45"});
  view->AddItem("Pipeline.pas", {"990", "6/15/2001 8:05"});
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Must come before the first control: a new default reaches only the QLocale objects made after
  // it.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // Counted after QApplication has taken out the options it knows, such as -platform, so these may
  // be given beside the directory.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(dir);
  bool ok = true;

  auto* memo = new TVkMemoEx;
  QStringList words;
  for (const char* w : {"absolute", "abstract", "and", "array", "as", "asm", "begin", "case", "class", "const"})
    words << w;
  memo->SetLines(words);
  // With &= Save is called whatever ok holds, so one failed picture doesn't stop the rest, yet the
  // exit code still becomes 1.
  ok &= Save(dir, "TVkMemoEx", memo, {180, 110});

  auto* single = new TVkSingleLineMemo;
  single->SetText("A one-line memo");
  ok &= Save(dir, "TVkSingleLineMemo", single, {180, single->sizeHint().height()});

  auto* integer = new TVkIntegerEdit;
  integer->SetValue(1234);
  ok &= Save(dir, "TVkIntegerEdit", integer, {121, integer->sizeHint().height()});

  auto* real = new TVkFloatEdit;
  real->SetValue(3.14159L);
  ok &= Save(dir, "TVkFloatEdit", real, {121, real->sizeHint().height()});

  auto* money = new TVkCurrencyEdit;
  // Scaled values count ten-thousandths: 12345000 is 1234.50.
  money->SetValue(Currency::FromScaled(12345000));
  ok &= Save(dir, "TVkCurrencyEdit", money, {121, money->sizeHint().height()});

  auto* year = new TVkYearEdit;
  year->SetValue(1999);
  ok &= Save(dir, "TVkYearEdit", year, {121, year->sizeHint().height()});

  auto* sorted = new TVkListViewSort;
  FillList(sorted);
  ok &= Save(dir, "TVkListViewSort", sorted, {320, 130}, [sorted] {
    // Resort is not told a column here, so the column has to be set first.
    sorted->SetLastColumnClicked(1);
    sorted->Resort(true);
  });

  auto* arrows = new TVkArrowListView;
  FillList(arrows);
  arrows->SetShowSortArrows(true);
  arrows->SetRowSelect(true);
  ok &= Save(dir, "TVkArrowListView", arrows, {320, 130}, [arrows] {
    arrows->Resort(arrows->Column(0), true);
    arrows->Resort(arrows->Column(0), true);
    arrows->SetItemSelected(arrows->Item(1), true);
  });

  auto* shapes = new QWidget;
  auto* grid = new QGridLayout(shapes);
  grid->setSpacing(4);
  // Relies on atBottomLeftTopRight being the last arrow type; one added after it would not be
  // drawn.
  for (int i = 0; i <= TCustomArrow::atBottomLeftTopRight; ++i) {
    auto* arrow = new TVkArrow(shapes);
    arrow->SeTArrow(TArrowType(i));
    arrow->setFixedSize(65, 65);
    if (i == 1) arrow->SetPenColor(Qt::darkBlue);
    if (i == 2) arrow->SetBrushColor(Qt::red);
    // Six to a row: arrow 5 ends row 0 and arrow 6 starts row 1.
    grid->addWidget(arrow, i / 6, i % 6);
  }
  // Each cell takes 65 pixels and 4 of spacing, which gives 414 by 138 for two rows of six. A
  // third row would need more height.
  ok &= Save(dir, "TVkArrow", shapes, {6 * 69, 2 * 69});

  auto* label = new TVkMarkupLabel;
  label->SetText("Hello <b>bold</b>, <i>italic</i> and <font color=red size=14>red</font> text."
                 "<br>A second line, <u>underlined</u>, wrapped at the margins when it grows too long."
                 "<p><font face=courier color=#008080>Courier in teal</font>");
  label->SetBackColor(Qt::white);
  ok &= Save(dir, "TVkMarkupLabel", label, {260, 130});

  auto* viewer = new TVkMarkupViewer;
  viewer->SetScrollBars(TCustomMarkupViewer::ssHTMLVertical);
  QString text = "<b>Markup viewer</b><br>";
  // With the heading and the blank line after it this makes fourteen lines, too many for 130
  // pixels, so there is something to scroll.
  for (int i = 1; i <= 12; ++i) text += QStringLiteral("<br>Line %1 with <i>some</i> <font color=navy>text</font>").arg(i);
  viewer->SetText(text);
  viewer->SetBackColor(Qt::white);
  ok &= Save(dir, "TVkMarkupViewer", viewer, {260, 130});

  auto* yesNo = new TVkYesNoPicker;
  yesNo->SetCaption("Use tabs");
  yesNo->SetDescription("for indentation");
  yesNo->SetHasHelpButton(true);
  yesNo->SetHasUnderBevel(true);
  yesNo->SetYesChecked(true);
  ok &= Save(dir, "TVkYesNoPicker", yesNo, {330, 28});

  auto* dates = new QWidget;
  auto* column = new QVBoxLayout(dates);
  // Without margins the pickers, 270 wide, fit the width given to Save exactly; two heights of 28
  // leave 6 of the 62 pixels for the gap.
  column->setContentsMargins(0, 0, 0, 0);
  auto* both = new TVkDateTimeNullPicker(dates);
  both->SetKind(dtkDateTime);
  TDateTime day = 0, time = 0;
  TryEncodeDate(2001, 9, 15, day);
  TryEncodeTime(10, 30, 0, 0, time);
  // The date counts whole days and the time is a fraction of one, 0.4375 for 10:30, so their sum
  // holds both.
  both->SetDateTime(day + time);
  both->setFixedSize(270, 28);
  auto* blank = new TVkDateTimeNullPicker(dates);
  blank->SetDateTime(0);
  blank->setFixedSize(270, 28);
  column->addWidget(both);
  column->addWidget(blank);
  ok &= Save(dir, "TVkDateTimeNullPicker", dates, {270, 62});

  return ok ? 0 : 1;
}
