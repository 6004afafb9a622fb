#pragma once
#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace plexor {

class TRegistryStore;

// Which parts of a list view's state are kept between runs, and where: the settings store,
// below its root, under "ArrowListView\" and the list's RegistryKey.
class TTarnSaveSettings : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool AutoSave MEMBER AutoSave)
  Q_PROPERTY(QString RegistryKey MEMBER RegistryKey)
  Q_PROPERTY(bool SaveColumnSizes MEMBER SaveColumnSizes)
  Q_PROPERTY(bool SaveCurrentSort MEMBER SaveCurrentSort)
  Q_PROPERTY(bool SaveViewStyle MEMBER SaveViewStyle)

 public:
  explicit TTarnSaveSettings(QObject* parent = nullptr);
  ~TTarnSaveSettings() override;

  bool AutoSave = false;
  QString RegistryKey;
  bool SaveColumnSizes = true;
  bool SaveCurrentSort = true;
  bool SaveViewStyle = true;

  // The settings file all lists share by default ($XDG_CONFIG_HOME/VeskPlexor/settings.reg).
  static std::string DefaultFileName();
  // A store of the program's own (its settings object's); the program then saves it. Without
  // one the default file is read before and written after every use.
  void SetStore(TRegistryStore* store) { external_ = store; }
  // Another file for this list (tests, portable set-ups).
  void SetFileName(const std::string& fileName) { fileName_ = fileName; }

  // The store section for a part ("Columns", "Sort", "ViewStyle"); empty without a key.
  std::string SectionFor(const char* part) const;

  // Opening loads the file, closing a write saves it; Store and Read calls go in between.
  bool Open();
  void Close(bool save);

  void StoreColumnSizes(int count, const std::vector<int>& widths);
  // The first width becomes -1 when nothing is stored.
  void ReadColumnSizes(int count, std::vector<int>& widths);
  void StoreCurrentSort(bool ascending, int column);
  void ReadCurrentSort(bool& ascending, int& column);
  void StoreViewStyle(int style);
  // The stored style when it is 0 to 3, else current.
  int ReadViewStyle(int current);

 private:
  TRegistryStore* Store();
  std::string ReadValue(const char* part, const char* name);
  void WriteValue(const char* part, const char* name, const std::string& value);

  TRegistryStore* external_ = nullptr;
  std::unique_ptr<TRegistryStore> own_;
  std::string fileName_;
};

}  // namespace plexor
