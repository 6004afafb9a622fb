#include "controls/designer/vesk_designer_plugin.h"

#include <QIcon>
#include <QWidget>

#include "controls/component_state.h"

namespace plexor {

TVkDesignerWidget::TVkDesignerWidget(const TComponentClass& component, QObject* parent)
    : QObject(parent), component_(component) {}

QString TVkDesignerWidget::name() const { return QString::fromLatin1(component_.QualifiedName); }
QString TVkDesignerWidget::group() const { return QString::fromLatin1(PalettePage); }
QString TVkDesignerWidget::toolTip() const { return QString::fromLatin1(component_.Description); }
QString TVkDesignerWidget::whatsThis() const { return QString::fromLatin1(component_.Description); }
QString TVkDesignerWidget::includeFile() const { return QString::fromLatin1(component_.IncludeFile); }
QIcon TVkDesignerWidget::icon() const { return QIcon(); }

QWidget* TVkDesignerWidget::createWidget(QWidget* parent) {
  QWidget* widget = component_.Create(parent);
  // Controls on a form being designed neither save settings nor run handlers.
  SetDesigning(widget, true);
  return widget;
}

QString TVkDesignerWidget::domXml() const {
  // The widget box shows the plain class name; forms name the class with its namespace.
  const QString object = QStringLiteral("vk") + QString::fromLatin1(component_.ClassName).mid(3);
  return QStringLiteral("<ui language=\"c++\" displayname=\"%1\">\n"
                        " <widget class=\"%2\" name=\"%3\"/>\n"
                        "</ui>\n")
      .arg(QString::fromLatin1(component_.ClassName), name(), object);
}

TVkDesignerCollection::TVkDesignerCollection(QObject* parent) : QObject(parent) {
  for (const TComponentClass& component : Register()) widgets_ << new TVkDesignerWidget(component, this);
}

}  // namespace plexor
