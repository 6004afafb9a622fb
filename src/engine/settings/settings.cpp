/*
 * Ties the settings sections to one store: finds the settings file, loads the sections from it and
 * writes them back. Init gives each section the store and the shared list for bad values, then
 * loads; if that fails, the error is kept, the sections take their defaults and Write leaves the
 * file alone. Project files are found by walking up the folders. ReadDefaults and ExportText lend
 * the sections a temporary store and then put the real one back.
 */
#include "engine/settings/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/settings/settings_keys.h"

namespace plexor {

TSettings::TSettings() : TSettings(DefaultFileName()) {}

TSettings::TSettings(const std::string& fileName) : store_(std::make_unique<TRegistryStore>(fileName)) { Init(); }

TSettings::~TSettings() {
  if (!WriteOnDestroy) return;
  // An exception leaving a destructor would end the program, so a failed write is only reported.
  try {
    Write();
  } catch (const std::exception& e) {
    std::cerr << "Could not store the settings: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "Could not store the settings\n";
  }
}

std::string TSettings::DefaultFileName() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // The XDG convention treats relative paths as invalid, so only an absolute one is taken.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/VeskPlexor/settings.reg";
  std::string home;
  if (const char* h = std::getenv("HOME"); h && h[0]) home = h;
  if (home.empty()) {
    struct passwd pw {};
    struct passwd* result = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &result) == 0 && result && result->pw_dir)
      home = result->pw_dir;
  }
  // With an empty name the settings live in memory only.
  if (home.empty()) return "";
  return home + "/.config/VeskPlexor/settings.reg";
}

std::string TSettings::ProjectFileIn(const std::string& folder, bool& stop) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir(folder);
  // symlink_status does not follow links, so a .plexor.reg that is a broken link still ends the
  // search here.
  if (const fs::path candidate = dir / ".plexor.reg"; fs::exists(fs::symlink_status(candidate, ec))) {
    stop = true;
    return candidate.string();
  }
  // The root is its own parent, hence the last comparison. As the project file is tested first,
  // one that sits beside .git is still found.
  stop = fs::exists(fs::symlink_status(dir / ".git", ec)) || !dir.has_parent_path() || dir.parent_path() == dir;
  return {};
}

std::string TSettings::ProjectFileFor(const std::string& folder) {
  bool stop = false;
  // From "/p/src", with .git in "/p" and no project file, this looks in "/p/src", then in "/p",
  // and returns empty.
  for (std::filesystem::path dir(folder);; dir = dir.parent_path())
    if (std::string file = ProjectFileIn(dir.string(), stop); !file.empty() || stop) return file;
}

void TSettings::Init() {
  sections_ = {&log_,  &file_,        &obfuscate_, &clarify_, &indent_,  &spaces_, &returns_,
               &caps_, &anyWordCaps_, &align_,     &replace_, &uses_,    &ui_};
  for (TSetBase* s : sections_) {
    // Must happen before the first Read, because the sections assert that they have a store.
    s->SetStore(store_.get());
    s->BadValues = &badValues_;
  }
  if (!store_->Load()) {
    loadError_ = store_->LastError();
    // Otherwise the destructor would try to store defaults in place of settings that could not be
    // read.
    WriteOnDestroy = false;
    ReadDefaults();
    return;
  }
  try {
    Read();
  } catch (const std::exception& e) {
    loadError_ = e.what();
    WriteOnDestroy = false;
    // Read may have stopped partway, so the sections already loaded are reset along with the rest.
    ReadDefaults();
  }
}

// Every section at its defaults, leaving the store as it is.
void TSettings::ReadDefaults() {
  TRegistryStore empty;
  for (TSetBase* s : sections_) {
    s->SetStore(&empty);
    s->Read();
    // The temporary store dies with this method, so no section may keep its address.
    s->SetStore(store_.get());
  }
}

void TSettings::Read() {
  // The sections share this list, so it is emptied once, before the first of them reads.
  badValues_.clear();
  for (TSetBase* s : sections_) s->Read();
}

void TSettings::Write() {
  for (TSetBase* s : sections_) s->Write();
  // After a load error the sections still write to the store object, but the file is not saved.
  if (loadError_.empty()) store_->Save();
}

namespace {

// After each enumeration's value line, a comment line with the value's name, so that a
// dumped file reads without the ordinals by heart. Readers skip comment lines.
std::string WithEnumerationNames(const std::string& text) {
  const std::string root = std::string(TRegistryStore::RootPath) + "\\";
  std::string out, section;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    // The newline is part of the line, so text is copied unchanged; a last line without one ends
    // at the end of the text.
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(from, end - from);
    from = end;
    out += line;
    if (line.rfind("[" + root, 0) == 0) {
      // Keeps what follows the root up to the closing bracket, such as "Align", for the key lines
      // below this header.
      section = line.substr(root.size() + 1);
      section = section.substr(0, section.find(']'));
      continue;
    }
    if (line.empty() || line[0] != '"') continue;
    // Finds the quote, equals sign and quote between key and value, so the key ends at close and
    // the value starts three characters on.
    const std::size_t close = line.find("\"=\"", 1);
    if (close == std::string::npos) continue;
    const TKeyInfo* info = FindKeyInfo(section, line.substr(1, close - 1));
    if (!info || info->Kind != TKeyKind::Enumeration) continue;
    // Text that is no number, or an ordinal without a name, adds no comment line.
    const auto ordinal = TSetBase::TextToInteger(line.substr(close + 3, line.find('"', close + 3) - close - 3));
    if (ordinal && *ordinal >= 0 && static_cast<std::size_t>(*ordinal) < info->ValueNames.size())
      out += "; " + info->ValueNames[static_cast<std::size_t>(*ordinal)] + "\n";
  }
  return out;
}

}  // namespace

std::string TSettings::ExportText() {
  TRegistryStore fresh;
  for (TSetBase* s : sections_) {
    s->SetStore(&fresh);
    try {
      s->Write();
    } catch (...) {
      // The real store must be back before the exception leaves, since fresh is destroyed on the
      // way out.
      s->SetStore(store_.get());
      throw;
    }
    s->SetStore(store_.get());
  }
  return WithEnumerationNames(fresh.ExportText());
}

}  // namespace plexor
