// Loaded into Qt Designer (LD_PRELOAD) by the Designer test: once Designer's widget box
// shows, writes the entries of its "Vesk" page, one a line with each entry's icon size, to
// the file VK_PROBE_OUT names, and ends Designer.
#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The entries of the page, or nothing while the widget box is not filled yet.
QStringList VeskEntries() {
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* tree = qobject_cast<QTreeWidget*>(widget);
    if (tree == nullptr) continue;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      QTreeWidgetItem* page = tree->topLevelItem(i);
      if (page->text(0) != QLatin1String("Vesk") || page->childCount() == 0) continue;
      auto* list = qobject_cast<QListView*>(tree->itemWidget(page->child(0), 0));
      if (list == nullptr || list->model() == nullptr) continue;
      QStringList entries;
      for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        entries << index.data(Qt::DisplayRole).toString() + (icon.isNull() ? QStringLiteral(" no-icon") : QString());
      }
      return entries;
    }
  }
  return {};
}

void Probe() {
  auto* timer = new QTimer(qApp);
  auto* tries = new int(0);
  QObject::connect(timer, &QTimer::timeout, qApp, [timer, tries] {
    const QStringList entries = VeskEntries();
    // The widget box fills at start; a while without the page means it never comes.
    if (entries.isEmpty() && ++*tries < 100) return;
    timer->stop();
    QFile out(qEnvironmentVariable("VK_PROBE_OUT"));
    if (out.open(QIODevice::WriteOnly)) out.write(entries.join(QLatin1Char('\n')).toUtf8() + '\n');
    out.close();
    QCoreApplication::exit(0);
  });
  timer->start(200);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Probe)
