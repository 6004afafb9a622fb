// Loads one package's Designer plug-in: its widget box entries, in order, on the page "Vesk",
// and a form that creates every registered control by class name.
#include <QFile>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace {

const QString kPackage = QStringLiteral(VK_PACKAGE);

QStringList ExpectedClasses() {
  QStringList classes{"TVkMemoEx", "TVkSingleLineMemo", "TVkIntegerEdit", "TVkFloatEdit", "TVkCurrencyEdit",
                      "TVkYearEdit"};
  if (kPackage == QLatin1String("VeskControls"))
    classes << QStringList{"TVkListViewSort", "TVkArrowListView", "TVkArrow",       "TVkMarkupLabel",
                           "TVkMarkupViewer", "TVkYesNoPicker",   "TVkDateTimeNullPicker"};
  return classes;
}

QString PluginFile() {
  const QDir dir(QStringLiteral(VK_PLUGIN_DIR));
  const QStringList files = dir.entryList({"*.so"}, QDir::Files);
  return files.isEmpty() ? QString() : dir.filePath(files.first());
}

}  // namespace

class DesignerPluginTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void widgetBox() {
    QPluginLoader loader(PluginFile());
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    QVERIFY(collection);
    QStringList shown;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) {
      QCOMPARE(widget->group(), QString("Vesk"));
      QVERIFY(!widget->isContainer());
      QVERIFY(widget->includeFile().startsWith("controls/"));
      QVERIFY(widget->name().startsWith("plexor::"));
      QVERIFY(widget->domXml().contains(QStringLiteral("class=\"%1\"").arg(widget->name())));
      const QString display = widget->name().mid(8);
      QVERIFY(widget->domXml().contains(QStringLiteral("displayname=\"%1\"").arg(display)));
      shown << display;
    }
    QCOMPARE(shown, ExpectedClasses());
  }

  void formCreatesEveryControl() {
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(VK_PLUGIN_DIR));
    for (const QString& name : ExpectedClasses()) QVERIFY2(loader.availableWidgets().contains("plexor::" + name), qPrintable(name));
    QFile form(QStringLiteral(VK_FORM));
    QVERIFY(form.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> widget(loader.load(&form));
    QVERIFY2(widget, qPrintable(loader.errorString()));
    QStringList created;
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (QString(child->metaObject()->className()).startsWith("plexor::"))
        created << QString(child->metaObject()->className()).mid(8);
    QCOMPARE(created, ExpectedClasses());
    // Properties set in the form reach the controls.
    QObject* memo = widget->findChild<QObject*>("vkMemoEx");
    QVERIFY(memo);
    QCOMPARE(memo->property("MaxLines").toInt(), 3);
    QObject* edit = widget->findChild<QObject*>("vkIntegerEdit");
    QCOMPARE(edit->property("MaxValue").toInt(), 255);
    QCOMPARE(edit->property("HasMaxValue").toBool(), true);
    QCOMPARE(edit->property("Value").toInt(), 42);
    if (kPackage == QLatin1String("VeskControls")) {
      QObject* arrow = widget->findChild<QObject*>("vkArrow");
      QCOMPARE(arrow->property("ArrowSize").toInt(), 9);
      QCOMPARE(widget->findChild<QObject*>("vkMarkupLabel")->property("Text").toString(), QString("<b>Vesk</b>"));
    }
  }
};

QTEST_MAIN(DesignerPluginTest)
#include "designer_plugin_test.moc"
