#pragma once

namespace plexor {

enum TColumnSortType { stToggle, stUnidirectional, stNoSort };
enum TSortDirection { soNone, soAscending, soDescending };
enum TColumnDataType {
  ctUnknown,
  ctStringCase,
  ctStringNoCase,
  ctInteger,
  ctFloat,
  ctBoolean,
  ctDateTime,
  ctDate,
  ctTime,
  ctOwnerSort
};

// How one column sorts.
class TColumnInfo {
 public:
  TColumnSortType SortType = stToggle;
  TSortDirection StartDirection = soAscending;
  TSortDirection Direction = soNone;
  TColumnDataType DataType = ctUnknown;

  // The direction the next click gives.
  TSortDirection NextDirection() const;
};

}  // namespace plexor
