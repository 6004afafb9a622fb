// Layouts that real units derailed, each a small unit through the whole converter at the
// defaults, with the text a user would expect; formatting that text again leaves it as it is.
#include <gtest/gtest.h>

#include <string>

#include "support/format.h"
#include "support/table.h"

namespace plexor::test {
namespace {

struct TLayoutRow {
  const char* name;
  std::string input;
  std::string expected;
};

TEST(LeftoverLayouts, AsAUserWouldLayThemOut) {
  const TLayoutRow rows[] = {
      // The directives after a heading's semicolon that the word table holds as plain words
      // ("static") or reserved words ("inline") go on with the heading as "stdcall" does: the
      // next one stays on the heading's line, and a long heading puts them on its continuation
      // line, never at the heading's own indentation as if a member began there.
      {"static and inline go on with the heading",
       "unit U;\ninterface\ntype\n  T = class\n"
       "    class function F(A: Boolean): Integer; static; inline;\n"
       "    class function CreateSelector(ASelectorInstance: CodePointer): TComparerService.TInstance; static;\n"
       "  end;\n"
       "function G(A: Boolean): Integer; static; inline;\n"
       "implementation\n"
       "function G(A: Boolean): Integer; static; inline;\nbegin\nend;\nend.\n",
       "unit U;\n\ninterface\n\ntype\n  T = class\n"
       "    class function F(A: boolean): integer; static; inline;\n"
       "    class function CreateSelector(ASelectorInstance: CodePointer): TComparerService.TInstance;\n"
       "      static;\n"
       "  end;\n"
       "function G(A: boolean): integer; static; inline;\n\n"
       "implementation\n\n"
       "function G(A: boolean): integer; static; inline;\nbegin\nend;\n\nend.\n"},
      // An attribute stays with the routine it stands before: no blank line between them, and
      // after a type section (which the heading ends) at the heading's column.
      {"an attribute before a global routine",
       "unit U;\ninterface\nimplementation\n[Test]\nprocedure P;\nbegin\nend;\n"
       "type\n  [Attr]\n  T = class\n  end;\n\n  [A] [B]\nclass procedure T.M;\nbegin\nend;\nend.\n",
       "unit U;\n\ninterface\n\nimplementation\n\n[Test]\nprocedure P;\nbegin\nend;\n\n"
       "type\n  [Attr]\n  T = class\n  end;\n\n[A] [B]\nclass procedure T.M;\nbegin\nend;\n\nend.\n"},
      // A long method pointer type breaks in its parameters, never inside "of object".
      {"of object stays together",
       "unit U;\ninterface\ntype\n"
       "  TTranslateEvent = function(Dbf: TDbf; Src, Dest: PChar; ToOem: Boolean): Integer of object;\n"
       "implementation\nend.\n",
       "unit U;\n\ninterface\n\ntype\n  TTranslateEvent = function(Dbf: TDbf; Src, Dest: PChar;\n"
       "    ToOem: boolean): integer of object;\n\nimplementation\n\nend.\n"},
      // A nested forward heading leaves its routine's declarations going on
      // (pastojs/pas2jsfiler.pp was left as it was).
      {"a nested forward heading",
       "unit U;\ninterface\nimplementation\nprocedure Outer;\nprocedure Inner; forward;\nprocedure Other;\n"
       "begin\nInner;\nend;\nprocedure Inner;\nbegin\nend;\nbegin\nOther;\nend;\nend.\n",
       "unit U;\n\ninterface\n\nimplementation\n\nprocedure Outer;\n  procedure Inner; forward;\n  procedure Other;\n"
       "  begin\n    Inner;\n  end;\n  procedure Inner;\n  begin\n  end;\nbegin\n  Other;\nend;\n\nend.\n"},
      // A program may leave out its "program" heading; its main block is a block all the same
      // (a shaken packages/gtk2/examples/gtkglext/gears.pas kept " end." indented).
      {"the main block of a program without a heading",
       "uses a;\nprocedure P;\nbegin\n  x;\nend;\n  begin\n      P;\n    end.\n",
       "uses a;\n\nprocedure P;\nbegin\n  x;\nend;\n\nbegin\n  P;\nend.\n"},
  };
  ForEachCase(rows, [](const TLayoutRow& row) {
    TSettings settings("");
    settings.WriteOnDestroy = false;
    VerifyFormat(row.expected, row.input, settings, {.format = ThroughConverter()});
  });
}

}  // namespace
}  // namespace plexor::test
