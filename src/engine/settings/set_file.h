/*
 * Holds the options of section "File" and answers questions about file names from them. As
 * BackupMode starts as cmSeperateOutput, GetOutputFileName uses OutputExt unless another mode is
 * set or passed.
 */
#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "File".
class TSetFile : public TSetBase {
 public:
  TSetFile() { SetSection("File"); }

  TBackupMode BackupMode = cmSeperateOutput;
  TSourceMode SourceMode = fmSingleFile;
  std::string Input = "";
  // Both extensions go without a leading dot, because GetOutputFileName adds one.
  std::string BackupExt = "bak";
  std::string OutputExt = "out";
  TStringList ExclusionsFiles;
  TStringList ExclusionsDirs;

  void Read() override;
  void Write() override;
  std::string GetOutputFileName(const std::string& fileName) const;
  std::string GetOutputFileName(const std::string& fileName, TBackupMode mode) const;
  bool FileIsExcluded(const std::string& name) const;
  bool DirIsExcluded(const std::string& name) const;
};

}  // namespace plexor
