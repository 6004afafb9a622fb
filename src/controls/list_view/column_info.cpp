/*
 * Works out the sort direction a column takes next from its sort type, start direction and current
 * direction.
 */
#include "controls/list_view/column_info.h"

namespace plexor {

TSortDirection TColumnInfo::NextDirection() const {
  // With soNone as the start, the first click still sorts ascending.
  const TSortDirection start = StartDirection == soNone ? soAscending : StartDirection;
  switch (SortType) {
    case stToggle:
      if (Direction == soNone) return start;
      return Direction == soAscending ? soDescending : soAscending;
    case stUnidirectional:
      return Direction == soNone ? start : Direction;
    case stNoSort:
      return soNone;
  }
  return soNone;
}

}  // namespace plexor
