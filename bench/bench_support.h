#pragma once
// What the chain benchmarks share: the units they run over, and settings whose log goes to a
// private folder that is removed afterwards.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/settings/settings.h"

namespace plexor::bench {

inline const char* const kFreePascalSources = "/usr/share/fpcsrc/3.2.2";

// A unit with the given number of routines, each using every common kind of token: the
// stand-in when the Free Pascal sources are missing.
inline std::string MakeUnit(int routines) {
  std::string s = "unit Generated;\r\n\r\ninterface\r\n\r\nuses SysUtils, Classes;\r\n\r\n"
                  "type\r\n  TThing = class(TObject)\r\n  private\r\n    FValue: Integer;\r\n"
                  "  public\r\n    property Value: Integer read FValue write FValue;\r\n  end;\r\n\r\n"
                  "implementation\r\n\r\n";
  for (int i = 0; i < routines; ++i) {
    const std::string n = std::to_string(i);
    s += "{ Routine " + n + " adds, compares and formats. }\r\n"
         "function Routine" + n + "(const AValue: Integer; var AText: string): Boolean;\r\n"
         "var\r\n  i, j: Integer;\r\n  r: Double;\r\n"
         "begin\r\n"
         "  (* a block comment\r\n     over two lines *)\r\n"
         "  r := 1.5e-3 * AValue + $FF; // trailing comment\r\n"
         "  for i := 0 to 10 do\r\n"
         "    if (i mod 2 = 0) and (AText <> '') then\r\n"
         "      AText := AText + 'it''s ' + IntToStr(i) + #13#10\r\n"
         "    else\r\n"
         "      case i of 1: AText := ''; 2, 3: j := i; else j := 0; end;\r\n"
         "  try j := Length(AText) div 2; except on E: Exception do j := -1; end;\r\n"
         "  Result := (j >= 0) or (r <= 0.5);\r\n"
         "end;\r\n\r\n";
  }
  s += "end.\r\n";
  return s;
}

struct TUnit {
  std::string name;
  std::string text;
};

// Every .pas and .pp file of the Free Pascal sources (or of the folder PLEXOR_BENCH_SOURCES
// names), in name order; generated units of about 60 kB each, 4 MB in all, when there are
// none.
inline std::vector<TUnit> LoadUnits() {
  namespace fs = std::filesystem;
  std::vector<TUnit> units;
  std::error_code ec;
  const char* chosen = std::getenv("PLEXOR_BENCH_SOURCES");
  const fs::path root = chosen && *chosen ? chosen : kFreePascalSources;
  if (fs::is_directory(root, ec)) {
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end;
         it.increment(ec)) {
      const auto ext = it->path().extension();
      if (!it->is_regular_file(ec) || (ext != ".pas" && ext != ".pp")) continue;
      std::ifstream in(it->path(), std::ios::binary);
      units.push_back({it->path().string(), std::string(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>())});
    }
    std::sort(units.begin(), units.end(),
              [](const TUnit& a, const TUnit& b) { return a.name < b.name; });
  }
  if (units.empty())
    for (int i = 0; i < 64; ++i)
      units.push_back({"generated" + std::to_string(i) + ".pas", MakeUnit(60 + i % 8)});
  return units;
}

inline std::int64_t TotalBytes(const std::vector<TUnit>& units) {
  std::int64_t bytes = 0;
  for (const auto& u : units) bytes += static_cast<std::int64_t>(u.text.size());
  return bytes;
}

// Default settings in memory, with the log in a folder of this process.
class TBenchSettings {
 public:
  TBenchSettings() : settings_("") {
    dir_ = std::filesystem::temp_directory_path() /
           ("plexor-bench-" + std::to_string(static_cast<long>(::getpid())) + "-" +
            std::to_string(next_++));
    std::filesystem::create_directories(dir_);
    settings_.WriteOnDestroy = false;
    settings_.Log().LogPlace = eLogSpecifiedDir;
    settings_.Log().SpecifiedDirectory = dir_.string();
  }
  ~TBenchSettings() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TBenchSettings(const TBenchSettings&) = delete;
  TBenchSettings& operator=(const TBenchSettings&) = delete;
  TSettings& operator*() { return settings_; }
  TSettings* operator->() { return &settings_; }
  TSettings* get() { return &settings_; }

 private:
  static inline int next_ = 0;
  std::filesystem::path dir_;
  TSettings settings_;
};

}  // namespace plexor::bench
