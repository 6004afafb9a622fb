#pragma once
// Formatting in tests: through the real converter and writer, as standard input is formatted,
// or through one pass of the chain; and VerifyFormat, which every formatting case goes through.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/convert/string_converter.h"
#include "engine/settings/settings.h"
#include "engine/tokens/final_end.h"
#include "support/pipeline_harness.h"
#include "support/table.h"
#include "support/test_log.h"

namespace plexor::test {

// What the writer makes of a token stream that no process changed: trailing blanks and line
// breaks go, the final line break comes once in the unit's own style, a byte-order mark
// stays in front; a text without tokens gives nothing; text after the final "end." stays.
inline std::string WriterTrimmed(const std::string& source, int finalReturns = 1) {
  std::string bom, text = source;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
    bom = text.substr(0, 3);
    text.erase(0, 3);
  }
  if (text.empty()) return "";
  // Text after the final "end." is kept as it stands, its end too.
  if (TextAfterFinalEnd(text) != std::string::npos) return source;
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

// One way of formatting a text; nullopt where it could not be converted.
using TFormatter = std::function<std::optional<std::string>(const std::string&, TSettings&)>;

// One pass of the whole chain, or of the given members: what the processes make of the text,
// without the writer's trimming and without the converter's further passes.
inline TFormatter ThroughChain(TMembers members = nullptr) {
  return [members](const std::string& text, TSettings& settings) -> std::optional<std::string> {
    return RunChain(text, settings, members);
  };
}

// The string converter: the chain again until the text stays, then the writer.
inline TFormatter ThroughConverter() {
  return [](const std::string& text, TSettings& settings) { return Format(text, settings); };
}

struct TVerifyOptions {
  TFormatter format = ThroughChain();
  // Why formatting the expected text again need not give it back; null where it must.
  const char* secondPassDiffers = nullptr;
};

// A text's lines, each with its line break, escaped so that blanks, tabs and carriage returns
// show; numbered from 1.
inline std::string NumberedLines(const std::string& text) {
  std::ostringstream out;
  int number = 1;
  std::string line;
  auto flush = [&] {
    out << "  " << number++ << " |" << line << "|\n";
    line.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      line += "\\r";
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;
      flush();
    } else if (c == '\n') {
      line += "\\n";
      flush();
    } else if (c == '\t') {
      line += "\\t";
    } else {
      line += c;
    }
  }
  if (!line.empty()) flush();
  return out.str();
}

// Equal texts, or where they first part with both texts in full.
inline ::testing::AssertionResult SameText(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const std::string e = NumberedLines(expected), a = NumberedLines(actual);
  std::size_t at = 0;
  while (at < e.size() && at < a.size() && e[at] == a[at]) ++at;
  const std::size_t lineStart = e.rfind('\n', at) == std::string::npos ? 0 : e.rfind('\n', at) + 1;
  auto lineAt = [lineStart](const std::string& s) {
    if (lineStart >= s.size()) return std::string("  (the text ends before)");
    return s.substr(lineStart, s.find('\n', lineStart) - lineStart);
  };
  return ::testing::AssertionFailure() << "first differing line:\n  expected" << lineAt(e)
                                       << "\n  actual  " << lineAt(a) << "\nexpected text:\n"
                                       << e << "actual text:\n" << a;
}

// Formatting the input gives the expected text, and formatting the expected text again gives
// it back (unless the options say why it need not).
inline void VerifyFormat(const std::string& expected, const std::string& input, TSettings& settings,
                         const TVerifyOptions& options = {}) {
  const auto once = options.format(input, settings);
  ASSERT_TRUE(once.has_value()) << "the input could not be converted";
  EXPECT_TRUE(SameText(expected, *once)) << "formatting the input";
  if (options.secondPassDiffers) return;
  const auto twice = options.format(expected, settings);
  ASSERT_TRUE(twice.has_value()) << "the expected text could not be converted";
  EXPECT_TRUE(SameText(expected, *twice)) << "formatting the expected text again";
}

// A row of a formatting table.
struct TFormatCase {
  const char* name;
  std::string input;
  std::string expected;
  std::function<void(TSettings&)> adjust = nullptr;  // on top of the family's settings
  const char* secondPassDiffers = nullptr;           // see TVerifyOptions
};

// Every row formatted with the family's settings and then its own.
inline void VerifyFormatCases(const std::vector<TFormatCase>& cases, void (*family)(TSettings&)) {
  ForEachCase(cases, [family](const TFormatCase& c) {
    TSettings settings("");
    family(settings);
    if (c.adjust) c.adjust(settings);
    VerifyFormat(c.expected, c.input, settings, {.secondPassDiffers = c.secondPassDiffers});
  });
}

// A row of a parameterised formatting table, its settings first.
struct TSettingsCase {
  const char* name;
  std::function<void(TSettings&)> adjust;  // on top of the family's settings
  std::string input;
  std::string expected;
  const char* secondPassDiffers = nullptr;  // see TVerifyOptions
};

inline void PrintTo(const TSettingsCase& c, std::ostream* os) { *os << c.name; }

// The row formatted with the family's settings and then its own.
inline void VerifyFormatRow(const TSettingsCase& c, void (*family)(TSettings&) = nullptr) {
  TSettings settings("");
  if (family) family(settings);
  c.adjust(settings);
  VerifyFormat(c.expected, c.input, settings, {.secondPassDiffers = c.secondPassDiffers});
}

}  // namespace plexor::test
