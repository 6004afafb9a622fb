#pragma once
#include <functional>
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Log".
class TSetLog : public TSetBase {
 public:
  TSetLog() { SetSection("Log"); }

  static constexpr const char* LogFileBaseName = "Plexor.log";
  static constexpr const char* NoLogFileMessage = "No log file found";

  TLogLevel LogLevel = eLogFiles;
  TLogPlace LogPlace = eLogTempDir;
  std::string SpecifiedDirectory;  // empty: the user's log folder
  bool ViewLogAfterRun = false;
  bool LOG_TIME = false;

  // Supplied by the front end: shows the log file (a viewer started without a shell, or the
  // path printed); and shows a message to the user.
  std::function<void(const std::string& fileName)> Viewer;
  std::function<void(const std::string& message)> OnMessage;

  void Read() override;
  void Write() override;
  // The user's own log folder: $XDG_STATE_HOME/VeskPlexor, else ~/.local/state/VeskPlexor,
  // else /tmp/VeskPlexor-UID. Never a name that all users share.
  static std::string UserLogDirectory();
  // The log's directory, ending in '/'.
  std::string LogDirectory() const;
  std::string LogFileName() const;
  // Hands the log file to Viewer and returns true; without a log file, reports
  // NoLogFileMessage through OnMessage and returns false.
  bool ViewLog() const;
};

}  // namespace plexor
