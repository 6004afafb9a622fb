/*
 * Exposes the arrow list's behaviour as Qt properties, so that code working through the
 * meta-object system can read and set it by name. The class holds no data of its own: the
 * accessors for saved settings forward to the object returned by SaveSettings(), and the other
 * properties use accessors inherited from the base classes.
 */
#pragma once
#include "controls/arrow_list_view/custom_arrow_list_view.h"

namespace plexor {

// The published arrow list view.
class TVkArrowListView : public TCustomArrowListView {
  Q_OBJECT
  Q_PROPERTY(QStringList ColumnCaptions READ ColumnCaptions WRITE SetColumnCaptions)
  Q_PROPERTY(bool AutoResort READ AutoResort WRITE SetAutoResort)
  Q_PROPERTY(bool ColumnSearch READ ColumnSearch WRITE SetColumnSearch)
  Q_PROPERTY(bool NoColumnResize READ NoColumnResize WRITE SetNoColumnResize)
  Q_PROPERTY(bool ReverseSortArrows READ ReverseSortArrows WRITE SetReverseSortArrows)
  Q_PROPERTY(bool ShowSortArrows READ ShowSortArrows WRITE SetShowSortArrows)
  Q_PROPERTY(plexor::TCustomArrowListView::TLVStyle Style READ Style WRITE SetStyle)
  Q_PROPERTY(QString Version READ Version STORED false)
  Q_PROPERTY(bool AutoSave READ AutoSave WRITE SetAutoSave)
  Q_PROPERTY(QString RegistryKey READ RegistryKey WRITE SetRegistryKey)
  Q_PROPERTY(bool SaveColumnSizes READ SaveColumnSizes WRITE SetSaveColumnSizes)
  Q_PROPERTY(bool SaveCurrentSort READ SaveCurrentSort WRITE SetSaveCurrentSort)
  Q_PROPERTY(bool SaveViewStyle READ SaveViewStyle WRITE SetSaveViewStyle)
  Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_PROPERTY(bool RowSelect READ RowSelect WRITE SetRowSelect)
  Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
  Q_PROPERTY(plexor::TCustomListView::TViewStyle ViewStyle READ ViewStyle WRITE SetViewStyle)

 public:
  explicit TVkArrowListView(QWidget* parent = nullptr);

  // The saved-settings object's properties, flattened for property editors.
  bool AutoSave() const { return SaveSettings()->AutoSave; }
  // Only sets the flag; the call itself neither loads nor stores anything.
  void SetAutoSave(bool on) { SaveSettings()->AutoSave = on; }
  QString RegistryKey() const { return SaveSettings()->RegistryKey; }
  // Takes effect when a section name is next built. Values stored under the former key are neither
  // moved nor removed.
  void SetRegistryKey(const QString& key) { SaveSettings()->RegistryKey = key; }
  bool SaveColumnSizes() const { return SaveSettings()->SaveColumnSizes; }
  // This switch and the two below share their names with the members they forward to, so both
  // places must change together when one is renamed.
  void SetSaveColumnSizes(bool on) { SaveSettings()->SaveColumnSizes = on; }
  bool SaveCurrentSort() const { return SaveSettings()->SaveCurrentSort; }
  void SetSaveCurrentSort(bool on) { SaveSettings()->SaveCurrentSort = on; }
  bool SaveViewStyle() const { return SaveSettings()->SaveViewStyle; }
  void SetSaveViewStyle(bool on) { SaveSettings()->SaveViewStyle = on; }
};

}  // namespace plexor
