// The text after a unit's final "end." is no program: it is kept byte for byte, and the unit
// before it is formatted.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/convert/string_converter.h"
#include "engine/tokens/final_end.h"
#include "support/test_log.h"
#include "support/table.h"

namespace plexor {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

struct TTailCase {
  const char* name;
  std::string text;
  std::string tail;  // empty: no text to keep apart
};

TEST(FinalEnd, FindsTheTextAfterTheFinalEnd) {
  const TTailCase cases[] = {
      {"no end", "unit a;\n", ""},
      {"blanks after", "begin\nend.\n\n  \n", ""},
      {"comments after", "begin\nend.\n{ notes }\n// more\n(* and *)\n", ""},
      {"code after", "begin\nend.\n\nprocedure P;\nbegin\nend;\n", "\n\nprocedure P;\nbegin\nend;\n"},
      {"a letter after", "begin\nend.\nk\n", "\nk\n"},
      {"a second end", "begin\nend.\n\nend.\n", "\n\nend.\n"},
      {"blank before the dot", "begin\nEND  .x", "x"},
      {"inside a comment or string", "begin\n{ end. x }\nWriteLn('end. x');\nend.\n", ""},
      {"part of a longer word", "begin\nfriend.x := 1;\nend.\n", ""},
      {"an asm label", "begin\nasm\n@end.\nend;\nend.\n", ""},
      // One build ends the unit early; the other goes on after "{$else}".
      {"inside a conditional", "{$ifdef A}\nbegin end.\n{$else}\nbegin P; end.\n{$endif}\n", ""},
      {"after a closed conditional", "{$ifdef A}\nx;\n{$endif}\nbegin end.\nold code\n", "\nold code\n"},
      {"a lone NUL after", std::string("begin\nend.\n\0\n", 12), ""},
  };
  test::ForEachCase(cases, [](const TTailCase& c) {
    const std::size_t at = TextAfterFinalEnd(c.text);
    if (c.tail.empty()) {
      EXPECT_EQ(at, kNone);
    } else {
      ASSERT_NE(at, kNone);
      EXPECT_EQ(c.text.substr(at), c.tail);
    }
  });
}

struct TModeCase {
  const char* name;
  std::function<void(TSettings&)> adjust;
};

std::optional<std::string> Convert(const std::string& text, TSettings& settings) {
  test::TTestLogPlace place(settings);
  TStringConverter converter;
  converter.FileName = "tail.pas";
  converter.SetSettings(&settings);
  converter.GuiMessages = false;
  return converter.ConvertText(text);
}

TEST(FinalEnd, TheTextAfterItIsKeptAndTheUnitFormatted) {
  // The old code after "end." would take the block nesting below zero; its long line, CR LF
  // and trailing blanks must all come back as they were.
  const std::string tail = "\r\n\r\n{old}\r\nEnd; {" + std::string(120, '-') + "}  \r\nend;\r\n  ";
  const std::string unit = "program p;\r\nbegin\r\nif a then b:=1;\r\nend." + tail;
  const TModeCase modes[] = {
      {"clarify", [](TSettings&) {}},
      {"clarify, line feeds", [](TSettings& s) { s.Returns().ReturnChars = rcLinefeed; }},
      {"obfuscate", [](TSettings& s) { s.Obfuscate().Enabled = true; }},
      {"obfuscate, short lines",
       [](TSettings& s) {
         s.Obfuscate().Enabled = true;
         s.Returns().RebreakLines = true;
         s.Returns().MaxLineLength = 20;
       }},
  };
  test::ForEachCase(modes, [&](const TModeCase& m) {
    TSettings settings("");
    settings.WriteOnDestroy = false;
    m.adjust(settings);
    const auto first = Convert(unit, settings);
    ASSERT_TRUE(first.has_value());
    ASSERT_GE(first->size(), tail.size());
    EXPECT_EQ(first->substr(first->size() - tail.size()), tail);
    const std::string head = first->substr(0, first->size() - tail.size());
    EXPECT_NE(head, unit.substr(0, unit.size() - tail.size())) << "the unit was not formatted";
    EXPECT_EQ(head.substr(head.size() - 4), "end.");
    EXPECT_EQ(Convert(*first, settings), first) << "a second run changes it";
  });
}

}  // namespace
}  // namespace plexor
