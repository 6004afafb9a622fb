#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Log".
class TSetLog : public TSetBase {
 public:
  TSetLog() { SetSection("Log"); }

  TLogLevel LogLevel = eLogFiles;
  TLogPlace LogPlace = eLogTempDir;
  std::string SpecifiedDirectory = "c:\\";
  bool ViewLogAfterRun = false;
  bool LOG_TIME = false;

  void Read() override;
  void Write() override;
  std::string LogDirectory() const;
  std::string LogFileName() const;
  // Returns false when there is no log file (the caller shows "No log file found").
  bool ViewLog() const;
};

}  // namespace plexor
