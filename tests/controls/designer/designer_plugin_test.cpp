// Loads one package's Designer plug-in: its widget box entries, in order, on the page "Vesk",
// and a form that creates every registered control by class name.
#include <QFile>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QtTest>
#ifdef VK_HAVE_UITOOLS
#include <QUiLoader>
#endif
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace {

// Checks a built Designer plug-in from two sides: the metadata it offers to the widget box, and
// the controls that a form loader creates through it. Both tests compare what they collect with
// ExpectedClasses(), which depends on the package named at build time. The comparison is between
// ordered lists, so a missing, extra, repeated or moved control fails it.
const QString kPackage = QStringLiteral(VK_PACKAGE);

QStringList ExpectedClasses() {
  QStringList classes{"TVkMemoEx", "TVkSingleLineMemo", "TVkIntegerEdit", "TVkFloatEdit", "TVkCurrencyEdit",
                      "TVkYearEdit"};
  // This package has the six common classes followed by seven more; any other package name leaves
  // just the six.
  if (kPackage == QLatin1String("VeskControls"))
    classes << QStringList{"TVkListViewSort", "TVkArrowListView", "TVkArrow",       "TVkMarkupLabel",
                           "TVkMarkupViewer", "TVkYesNoPicker",   "TVkDateTimeNullPicker"};
  return classes;
}

// As Designer finds it: the designer/ folder of a folder on QT_PLUGIN_PATH.
QString PluginFile() {
  const QDir dir(QStringLiteral(VK_PLUGIN_DIR));
  // An empty result, here or when the folder holds no library, makes loader.load() fail in
  // widgetBox(), so the problem shows up there as a test failure.
  if (dir.dirName() != QLatin1String("designer")) return QString();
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
    QList<QImage> faces;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) {
      QCOMPARE(widget->group(), QString("Vesk"));
      QVERIFY(!widget->isContainer());
      QVERIFY(widget->includeFile().startsWith("controls/"));
      QVERIFY(widget->name().startsWith("plexor::"));
      QVERIFY(widget->domXml().contains(QStringLiteral("class=\"%1\"").arg(widget->name())));
      // Drops the namespace prefix checked above: "plexor::" is 8 characters long.
      const QString display = widget->name().mid(8);
      QVERIFY(widget->domXml().contains(QStringLiteral("displayname=\"%1\"").arg(display)));
      shown << display;
      // A face of its own, and a usable size when dropped on a form.
      QVERIFY2(!widget->icon().isNull(), qPrintable(display));
      const QImage face = widget->icon().pixmap(22, 22).toImage();
      // Images compare by content, so two controls that share one picture fail even if their icons
      // are separate objects.
      QVERIFY2(!faces.contains(face), qPrintable(display + " has the icon of another control"));
      faces << face;
      // The pattern needs the height element directly after the width element, with no blank or
      // line break between them.
      const QRegularExpressionMatch size =
          QRegularExpression("<width>(\\d+)</width><height>(\\d+)</height>").match(widget->domXml());
      QVERIFY2(size.hasMatch(), qPrintable(widget->domXml()));
      QVERIFY2(size.captured(1).toInt() >= 80 && size.captured(2).toInt() >= 22, qPrintable(widget->domXml()));
    }
    QCOMPARE(shown, ExpectedClasses());
  }

#ifdef VK_HAVE_UITOOLS
  void formCreatesEveryControl() {
    QUiLoader loader;
    // With the default paths cleared, a copy of the plug-in installed elsewhere cannot satisfy the
    // test.
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(VK_PLUGIN_DIR));
    for (const QString& name : ExpectedClasses()) QVERIFY2(loader.availableWidgets().contains("plexor::" + name), qPrintable(name));
    QFile form(QStringLiteral(VK_FORM));
    QVERIFY(form.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> widget(loader.load(&form));
    QVERIFY2(widget, qPrintable(loader.errorString()));
    QStringList created;
    // Direct children only, so widgets that a control builds inside itself are not counted.
    // Children come in creation order, so the form has to hold the controls in the order of
    // ExpectedClasses().
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (QString(child->metaObject()->className()).startsWith("plexor::"))
        created << QString(child->metaObject()->className()).mid(8);
    QCOMPARE(created, ExpectedClasses());
    // Properties set in the form reach the controls.
    QObject* memo = widget->findChild<QObject*>("vkMemoEx");
    QVERIFY(memo);
    // An unknown property reads as an invalid QVariant, which converts to 0, false or an empty
    // string. The expected values here differ from those, so a property that does not exist cannot
    // pass.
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
#endif
};

QTEST_MAIN(DesignerPluginTest)
#include "designer_plugin_test.moc"
