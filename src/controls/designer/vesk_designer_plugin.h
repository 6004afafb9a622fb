/*
 * Presents the registered controls to Qt Designer. The collection makes one entry per table row,
 * and Designer fetches the entries through customWidgets. Each entry answers from its row and
 * creates controls through the row's Create pointer, marking them as being designed.
 */
#pragma once
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include "controls/component_registration.h"

namespace plexor {

// One component on the widget box.
class TVkDesignerWidget : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  TVkDesignerWidget(const TComponentClass& component, QObject* parent);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  // Designer therefore does not let other widgets be placed inside the control.
  bool isContainer() const override { return false; }
  QWidget* createWidget(QWidget* parent) override;
  bool isInitialized() const override { return initialized_; }
  void initialize(QDesignerFormEditorInterface*) override { initialized_ = true; }
  QString domXml() const override;
  // The size a control dropped on a form starts with.
  QSize DefaultSize() const;

 private:
  // Refers to a row of the static table in Register; a temporary passed to the constructor would
  // leave this dangling.
  const TComponentClass& component_;
  bool initialized_ = false;
};

// The package's components, in the order of its registration.
class TVkDesignerCollection : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

 public:
  explicit TVkDesignerCollection(QObject* parent = nullptr);
  QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return widgets_; }

 private:
  // The entries are QObject children of the collection, which deletes them; the list itself owns
  // nothing.
  QList<QDesignerCustomWidgetInterface*> widgets_;
};

}  // namespace plexor
