#pragma once
// Formats text through the real converter and writer, as standard input is formatted.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/convert/string_converter.h"
#include "engine/settings/settings.h"
#include "support/pipeline_harness.h"

namespace plexor::test {

// Points the settings' log at this process's test directory for its lifetime.
class TTestLogPlace {
 public:
  explicit TTestLogPlace(TSettings& settings)
      : settings_(settings), place_(settings.Log().LogPlace), directory_(settings.Log().SpecifiedDirectory) {
    settings_.Log().LogPlace = eLogSpecifiedDir;
    settings_.Log().SpecifiedDirectory = TestLogDirectory();
  }
  ~TTestLogPlace() {
    settings_.Log().LogPlace = place_;
    settings_.Log().SpecifiedDirectory = directory_;
  }
  TTestLogPlace(const TTestLogPlace&) = delete;
  TTestLogPlace& operator=(const TTestLogPlace&) = delete;

 private:
  TSettings& settings_;
  TLogPlace place_;
  std::string directory_;
};

// What the writer makes of a token stream that no process changed: trailing blanks and line
// breaks go, the final line break comes once in the unit's own style, a byte-order mark
// stays in front; a text without tokens gives nothing.
inline std::string WriterTrimmed(const std::string& source, int finalReturns = 1) {
  std::string bom, text = source;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
    bom = text.substr(0, 3);
    text.erase(0, 3);
  }
  if (text.empty()) return "";
  const std::string lineBreak = DetectLineBreak(text);
  std::size_t end = text.size();
  while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  std::string out = bom + text.substr(0, end);
  for (int i = 0; i < finalReturns; ++i) out += lineBreak;
  return out;
}

// The writer's result for the input; nullopt when the unit could not be converted.
inline std::optional<std::string> Format(const std::string& input, TSettings& settings) {
  TTestLogPlace place(settings);
  TStringConverter converter;
  converter.FileName = "test.pas";
  converter.SetSettings(&settings);
  return converter.ConvertText(input);
}

// Formatting the input gives the expected text; in clarify mode formatting the expected
// text again changes nothing.
inline void verifyFormat(const std::string& expected, const std::string& input, TSettings& settings) {
  const auto once = Format(input, settings);
  ASSERT_TRUE(once.has_value()) << "the input could not be converted";
  EXPECT_EQ(expected, *once) << "formatting the input";
  if (!settings.Obfuscate().Enabled) {
    const auto twice = Format(expected, settings);
    ASSERT_TRUE(twice.has_value()) << "the expected text could not be converted";
    EXPECT_EQ(expected, *twice) << "formatting the expected text again";
  }
}

}  // namespace plexor::test
