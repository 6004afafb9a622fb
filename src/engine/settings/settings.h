#pragma once
#include <memory>
#include <string>
#include <vector>

#include "store/registry_store.h"
#include "engine/settings/set_align.h"
#include "engine/settings/set_any_word_caps.h"
#include "engine/settings/set_caps.h"
#include "engine/settings/set_clarify.h"
#include "engine/settings/set_file.h"
#include "engine/settings/set_indent.h"
#include "engine/settings/set_log.h"
#include "engine/settings/set_obfuscate.h"
#include "engine/settings/set_replace.h"
#include "engine/settings/set_returns.h"
#include "engine/settings/set_spaces.h"
#include "engine/settings/set_ui.h"
#include "engine/settings/set_uses.h"

namespace plexor {

// The settings root: owns the store and the thirteen sections; loads at creation,
// stores at destruction.
class TSettings {
 public:
  static constexpr const char* RootKey = "\\Software\\Vesk\\VeskPlexor";

  // The user's settings file ($XDG_CONFIG_HOME/VeskPlexor/settings.reg).
  TSettings();
  // A settings file of the caller's choice; an empty path keeps everything in memory.
  explicit TSettings(const std::string& fileName);
  ~TSettings();
  TSettings(const TSettings&) = delete;
  TSettings& operator=(const TSettings&) = delete;

  static std::string DefaultFileName();

  // The project settings file (.plexor.reg) that governs the files of folder, an absolute
  // path: the one in folder or in the nearest folder above it, searched up to the root or
  // the first folder that holds .git; empty when there is none. Every front end finds it so.
  static std::string ProjectFileFor(const std::string& folder);
  // One step of that search: folder's own .plexor.reg, or empty with stop saying whether the
  // search ends at folder (for a caller that remembers the folders it has searched).
  static std::string ProjectFileIn(const std::string& folder, bool& stop);

  // Every section, in the fixed order.
  void Read();
  // Every section, then the file (unless the file failed to load).
  void Write();

  TSetLog& Log() { return log_; }
  TSetObfuscate& Obfuscate() { return obfuscate_; }
  TSetClarify& Clarify() { return clarify_; }
  TSetReturns& Returns() { return returns_; }
  TSetSpaces& Spaces() { return spaces_; }
  TSetIndent& Indent() { return indent_; }
  TSetFile& File() { return file_; }
  TSetCaps& Capitalisation() { return caps_; }
  TSetAnyWordCaps& SpecificWordCaps() { return anyWordCaps_; }
  TSetAlign& Align() { return align_; }
  TSetUses& Uses() { return uses_; }
  TSetReplace& Replace() { return replace_; }
  TSetUi& UI() { return ui_; }

  TRegistryStore& Store() { return *store_; }
  // The load error, naming the file; empty when the file loaded or did not exist. After a
  // load error every section holds its defaults, Write leaves the file alone until
  // ClearLoadError is called, and WriteOnDestroy is false.
  const std::string& LoadError() const { return loadError_; }
  void ClearLoadError() { loadError_.clear(); }
  // Destruction stores nothing when false.
  bool WriteOnDestroy = true;

  // What the last Read found stored that did not fit its key, one message a value naming
  // the file and the key; those keys hold their defaults, and the file is left as it is.
  const std::vector<std::string>& BadValues() const { return badValues_; }

  // For this run only, never stored: the most tokens the writer takes from one unit, and
  // the option that raises it, named in the message when a unit has more.
  int MaxTokens = 100000;
  std::string MaxTokensOption;

  // The sections in read and write order.
  const std::vector<TSetBase*>& Sections() const { return sections_; }
  // The settings in effect, every key of every section, as a settings file's text; each
  // enumeration's value is followed by a comment line with its name.
  std::string ExportText();

 private:
  void Init();
  void ReadDefaults();
  std::unique_ptr<TRegistryStore> store_;
  std::string loadError_;
  std::vector<std::string> badValues_;
  std::vector<TSetBase*> sections_;
  TSetLog log_;
  TSetObfuscate obfuscate_;
  TSetClarify clarify_;
  TSetReturns returns_;
  TSetSpaces spaces_;
  TSetIndent indent_;
  TSetFile file_;
  TSetCaps caps_;
  TSetAnyWordCaps anyWordCaps_;
  TSetAlign align_;
  TSetUses uses_;
  TSetReplace replace_;
  TSetUi ui_;
};

}  // namespace plexor
