#include "engine/settings/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace plexor {

TSettings::TSettings() : TSettings(DefaultFileName()) {}

TSettings::TSettings(const std::string& fileName) : store_(std::make_unique<TRegistryStore>(fileName)) { Init(); }

TSettings::~TSettings() {
  if (!WriteOnDestroy) return;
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
  if (home.empty()) return "";
  return home + "/.config/VeskPlexor/settings.reg";
}

void TSettings::Init() {
  sections_ = {&log_,  &file_,        &obfuscate_, &clarify_, &indent_,  &spaces_, &returns_,
               &caps_, &anyWordCaps_, &align_,     &replace_, &uses_,    &ui_};
  for (TSetBase* s : sections_) s->SetStore(store_.get());
  if (!store_->Load()) {
    loadError_ = store_->LastError();
    WriteOnDestroy = false;
    ReadDefaults();
    return;
  }
  try {
    Read();
  } catch (const std::exception& e) {
    loadError_ = e.what();
    WriteOnDestroy = false;
    ReadDefaults();
  }
}

// Every section at its defaults, leaving the store as it is.
void TSettings::ReadDefaults() {
  TRegistryStore empty;
  for (TSetBase* s : sections_) {
    s->SetStore(&empty);
    s->Read();
    s->SetStore(store_.get());
  }
}

void TSettings::Read() {
  for (TSetBase* s : sections_) s->Read();
}

void TSettings::Write() {
  for (TSetBase* s : sections_) s->Write();
  if (loadError_.empty()) store_->Save();
}

std::string TSettings::ExportText() {
  TRegistryStore fresh;
  for (TSetBase* s : sections_) {
    s->SetStore(&fresh);
    try {
      s->Write();
    } catch (...) {
      s->SetStore(store_.get());
      throw;
    }
    s->SetStore(store_.get());
  }
  return fresh.ExportText();
}

}  // namespace plexor
