/*
 * Keeps a list's column widths, sort and view style as text values in a registry-style store, one
 * section for each part. A caller brackets its Store or Read calls with Open and Close. Between
 * them Store() picks the program's own store if one is set, else the one Open loaded. A read that
 * finds no store or no value yields an empty text, which each reader turns into a default.
 */
#include "controls/arrow_list_view/tarn_save_settings.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "store/registry_store.h"

namespace plexor {

TTarnSaveSettings::TTarnSaveSettings(QObject* parent) : QObject(parent) {}

TTarnSaveSettings::~TTarnSaveSettings() = default;

std::string TTarnSaveSettings::DefaultFileName() {
  std::filesystem::path base;
  // A variable that is set but empty counts as unset, so the choice falls through to HOME and then
  // to the temporary directory.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    base = config;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".config";
  else
    base = std::filesystem::temp_directory_path();
  return (base / "VeskPlexor" / "settings.reg").string();
}

std::string TTarnSaveSettings::SectionFor(const char* part) const {
  // The key names subkeys of the list's own key; empty names between separators are dropped,
  // so no key can point above it.
  QStringList names;
  // A key "/Main//Files" with part "Sort" gives "ArrowListView\Main\Files\Sort".
  for (const QString& name : RegistryKey.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts))
    if (!name.trimmed().isEmpty()) names << name.trimmed();
  if (names.isEmpty()) return std::string();
  return "ArrowListView\\" + names.join(QLatin1Char('\\')).toStdString() + "\\" + part;
}

// Null when no external store is set and Open has not succeeded; ReadValue and WriteValue both
// allow for that.
TRegistryStore* TTarnSaveSettings::Store() { return external_ ? external_ : own_.get(); }

bool TTarnSaveSettings::Open() {
  // Any part name would do here, because only the RegistryKey decides whether the section is
  // empty.
  if (SectionFor("Columns").empty()) return false;
  if (external_) return true;
  own_ = std::make_unique<TRegistryStore>(fileName_.empty() ? DefaultFileName() : fileName_);
  if (!own_->Load()) {
    // A file that does not parse is left alone: nothing is read from it or written over it.
    own_.reset();
    return false;
  }
  return true;
}

void TTarnSaveSettings::Close(bool save) {
  if (!own_) return;
  if (save) {
    try {
      // On a first run the settings directory may not exist yet, so it is made before the file is
      // written.
      std::filesystem::create_directories(std::filesystem::path(own_->FileName()).parent_path());
      own_->Save();
    } catch (const std::exception&) {
      // The list's layout is a convenience; failing to keep it must not stop the program.
    }
  }
  // Dropped whether or not it was saved, so the next Open reads the file afresh.
  own_.reset();
}

std::string TTarnSaveSettings::ReadValue(const char* part, const char* name) {
  TRegistryStore* store = Store();
  if (!store) return std::string();
  try {
    return store->ReadString(SectionFor(part), name).value_or(std::string());
  } catch (const std::exception&) {
    return std::string();
  }
}

void TTarnSaveSettings::WriteValue(const char* part, const char* name, const std::string& value) {
  if (TRegistryStore* store = Store()) store->WriteString(SectionFor(part), name, value);
}

void TTarnSaveSettings::StoreColumnSizes(int count, const std::vector<int>& widths) {
  // With no columns, the sizes stored earlier stay as they are.
  if (count < 1) return;
  QStringList sizes;
  for (int i = 0; i < count && i < static_cast<int>(widths.size()); ++i) sizes << QString::number(widths[i]);
  WriteValue("Columns", "Sizes", sizes.join(QLatin1Char(',')).toStdString());
}

void TTarnSaveSettings::ReadColumnSizes(int count, std::vector<int>& widths) {
  // At least one element is needed even for no columns, as widths[0] carries the -1 mark.
  if (static_cast<int>(widths.size()) < std::max(count, 1)) widths.resize(std::max(count, 1), 0);
  const QString text = QString::fromStdString(ReadValue("Columns", "Sizes"));
  if (text.isEmpty()) {
    widths[0] = -1;
    return;
  }
  const QStringList numbers = text.split(QLatin1Char(','));
  for (int i = 0; i < count && i < numbers.size(); ++i) {
    bool ok = false;
    const int width = numbers.at(i).trimmed().toInt(&ok);
    // An unreadable entry keeps the caller's width: "120,x,60" sets only the first and third.
    if (ok) widths[i] = width;
  }
}

void TTarnSaveSettings::StoreCurrentSort(bool ascending, int column) {
  WriteValue("Sort", "Ascending", ascending ? "1" : "0");
  WriteValue("Sort", "SortCol", std::to_string(column));
}

void TTarnSaveSettings::ReadCurrentSort(bool& ascending, int& column) {
  const QString flag = QString::fromStdString(ReadValue("Sort", "Ascending")).trimmed();
  bool ok = false;
  const int number = flag.toInt(&ok);
  // A missing or unreadable flag means ascending, and a missing column means column 0.
  ascending = ok ? number != 0 : true;
  const int sortColumn = QString::fromStdString(ReadValue("Sort", "SortCol")).trimmed().toInt(&ok);
  column = ok ? sortColumn : 0;
}

void TTarnSaveSettings::StoreViewStyle(int style) { WriteValue("ViewStyle", "ViewStyle", std::to_string(style)); }

int TTarnSaveSettings::ReadViewStyle(int current) {
  bool ok = false;
  const int style = QString::fromStdString(ReadValue("ViewStyle", "ViewStyle")).trimmed().toInt(&ok);
  return ok && style >= 0 && style <= 3 ? style : current;
}

}  // namespace plexor
