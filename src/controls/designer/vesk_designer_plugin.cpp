#include "controls/designer/vesk_designer_plugin.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "controls/component_state.h"

namespace plexor {

TVkDesignerWidget::TVkDesignerWidget(const TComponentClass& component, QObject* parent)
    : QObject(parent), component_(component) {}

QString TVkDesignerWidget::name() const { return QString::fromLatin1(component_.QualifiedName); }
QString TVkDesignerWidget::group() const { return QString::fromLatin1(PalettePage); }
QString TVkDesignerWidget::toolTip() const { return QString::fromLatin1(component_.Description); }
QString TVkDesignerWidget::whatsThis() const { return QString::fromLatin1(component_.Description); }
QString TVkDesignerWidget::includeFile() const { return QString::fromLatin1(component_.IncludeFile); }
namespace {

// The capitals of the class name after "TVk": "IE" for TVkIntegerEdit, at most three.
QString Initials(const char* className) {
  QString letters;
  for (QChar c : QString::fromLatin1(className).mid(3))
    if (c.isUpper() && letters.size() < 3) letters += c;
  return letters;
}

// A hue of its own for each component, spread over the colour circle.
int Hue(const char* className) {
  const std::vector<TComponentClass>& all = Register();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].ClassName == className) return static_cast<int>(i * 360 / all.size());
  return 0;
}

}  // namespace

QIcon TVkDesignerWidget::icon() const {
  // Drawn, so that every control has a face of its own on the widget box at any size.
  QIcon icon;
  for (int size : {16, 22, 32, 48}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = QColor::fromHsv(Hue(component_.ClassName), 150, 200);
    painter.setBrush(colour);
    painter.setPen(colour.darker(150));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    const QString letters = Initials(component_.ClassName);
    QFont font;
    font.setBold(true);
    font.setPixelSize(std::max(6, size * (letters.size() > 2 ? 4 : 5) / 10));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letters);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QWidget* TVkDesignerWidget::createWidget(QWidget* parent) {
  QWidget* widget = component_.Create(parent);
  // Controls on a form being designed neither save settings nor run handlers.
  SetDesigning(widget, true);
  return widget;
}

QSize TVkDesignerWidget::DefaultSize() const {
  // The control's own preferred size, never smaller than a usable box.
  std::unique_ptr<QWidget> sample(component_.Create(nullptr));
  SetDesigning(sample.get(), true);
  const QSize hint = sample->sizeHint().isValid() ? sample->sizeHint() : QSize();
  return {std::clamp(hint.width(), 80, 400), std::clamp(hint.height(), 22, 300)};
}

QString TVkDesignerWidget::domXml() const {
  // The widget box shows the plain class name; forms name the class with its namespace.
  const QString object = QStringLiteral("vk") + QString::fromLatin1(component_.ClassName).mid(3);
  const QSize size = DefaultSize();
  return QStringLiteral("<ui language=\"c++\" displayname=\"%1\">\n"
                        " <widget class=\"%2\" name=\"%3\">\n"
                        "  <property name=\"geometry\">\n"
                        "   <rect><x>0</x><y>0</y><width>%4</width><height>%5</height></rect>\n"
                        "  </property>\n"
                        " </widget>\n"
                        "</ui>\n")
      .arg(QString::fromLatin1(component_.ClassName), name(), object)
      .arg(size.width())
      .arg(size.height());
}

TVkDesignerCollection::TVkDesignerCollection(QObject* parent) : QObject(parent) {
  for (const TComponentClass& component : Register()) widgets_ << new TVkDesignerWidget(component, this);
}

}  // namespace plexor
