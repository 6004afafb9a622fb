/*
 * Builds the table of controls that the Designer plug-in turns into widget box entries. Each row
 * joins a control's names, header and description with a pointer to an instance of Make, so that a
 * caller can create the control without knowing its type. VESK_CONTROLS6 picks the second package
 * at compile time, which changes the package name and leaves out the rows after the year edit.
 */
#include "controls/component_registration.h"

#include "controls/edit/vk_memo_ex.h"
#include "controls/edit/vk_single_line_memo.h"
#include "controls/typed_edit/vk_currency_edit.h"
#include "controls/typed_edit/vk_float_edit.h"
#include "controls/typed_edit/vk_integer_edit.h"
#include "controls/typed_edit/vk_year_edit.h"
#ifndef VESK_CONTROLS6
#include "controls/arrow/vk_arrow.h"
#include "controls/arrow_list_view/vk_arrow_list_view.h"
#include "controls/list_view/vk_list_view_sort.h"
#include "controls/markup/vk_markup_label.h"
#include "controls/markup/vk_markup_viewer.h"
#include "controls/pickers/vk_date_time_null_picker.h"
#include "controls/pickers/vk_yes_no_picker.h"
#endif

namespace plexor {

namespace {

// Gives every control the same function type for the table, because the address of a constructor
// cannot be taken. T must derive from QWidget and accept a parent pointer. A parent owns the new
// control; with a null parent, as in DefaultSize, the caller has to delete it.
template <typename T>
QWidget* Make(QWidget* parent) {
  return new T(parent);
}

}  // namespace

const char* PackageName() {
#ifdef VESK_CONTROLS6
  return "VeskControls6";
#else
  return "VeskControls";
#endif
}

// The table is built on the first call and lives until the program ends. Row order matters beyond
// the palette: Hue in the plug-in derives a colour from the row index, so with 13 rows the third
// one gets 2 * 360 / 13 = 55, and adding a row shifts the colours of others.
const std::vector<TComponentClass>& Register() {
  // The second package carries the pickers too but does not put them on the palette.
  static const std::vector<TComponentClass> classes{
      {"TVkMemoEx", "plexor::TVkMemoEx", "controls/edit/vk_memo_ex.h",
       "A memo with a line limit and a vertical scroll bar shown only when needed", &Make<TVkMemoEx>},
      {"TVkSingleLineMemo", "plexor::TVkSingleLineMemo", "controls/edit/vk_single_line_memo.h",
       "A one-line box that can align its text right", &Make<TVkSingleLineMemo>},
      {"TVkIntegerEdit", "plexor::TVkIntegerEdit", "controls/typed_edit/vk_integer_edit.h",
       "A box for a whole number with optional bounds", &Make<TVkIntegerEdit>},
      {"TVkFloatEdit", "plexor::TVkFloatEdit", "controls/typed_edit/vk_float_edit.h",
       "A box for a floating-point number with optional bounds", &Make<TVkFloatEdit>},
      {"TVkCurrencyEdit", "plexor::TVkCurrencyEdit", "controls/typed_edit/vk_currency_edit.h",
       "A box for a money amount, shown in the money format when not focused", &Make<TVkCurrencyEdit>},
      {"TVkYearEdit", "plexor::TVkYearEdit", "controls/typed_edit/vk_year_edit.h",
       "A box for a year; two-digit years are expanded", &Make<TVkYearEdit>},
#ifndef VESK_CONTROLS6
      {"TVkListViewSort", "plexor::TVkListViewSort", "controls/list_view/vk_list_view_sort.h",
       "A list view that sorts by any column", &Make<TVkListViewSort>},
      {"TVkArrowListView", "plexor::TVkArrowListView", "controls/arrow_list_view/vk_arrow_list_view.h",
       "A sorting list view with sort arrows, type-ahead search and saved column settings",
       &Make<TVkArrowListView>},
      {"TVkArrow", "plexor::TVkArrow", "controls/arrow/vk_arrow.h", "A connector arrow", &Make<TVkArrow>},
      {"TVkMarkupLabel", "plexor::TVkMarkupLabel", "controls/markup/vk_markup_label.h",
       "A label for text with a little markup", &Make<TVkMarkupLabel>},
      {"TVkMarkupViewer", "plexor::TVkMarkupViewer", "controls/markup/vk_markup_viewer.h",
       "A scrolling view of text with a little markup", &Make<TVkMarkupViewer>},
      {"TVkYesNoPicker", "plexor::TVkYesNoPicker", "controls/pickers/vk_yes_no_picker.h",
       "A yes or no choice that may also be blank", &Make<TVkYesNoPicker>},
      {"TVkDateTimeNullPicker", "plexor::TVkDateTimeNullPicker", "controls/pickers/vk_date_time_null_picker.h",
       "A date, a time or both, or no value at all", &Make<TVkDateTimeNullPicker>},
#endif
  };
  // Returned by reference because each TVkDesignerWidget keeps a reference to its row, which would
  // dangle if the table were a temporary copy.
  return classes;
}

}  // namespace plexor
