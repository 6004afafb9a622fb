// The directives after a heading's semicolon that the word table holds as plain words
// ("static", "final") or reserved words ("inline") go on with the heading as "stdcall" does:
// the next one stays on the heading's line, and a long heading that must break puts them on
// its continuation line, never at the heading's own indentation as if a member began there.
#include <gtest/gtest.h>

#include <string>

#include "support/format.h"

namespace plexor::test {
namespace {

TEST(HeadingDirectives, PlainWordDirectivesGoOnWithTheHeading) {
  TSettings settings("");
  settings.WriteOnDestroy = false;
  VerifyFormat(
      "unit U;\n\ninterface\n\ntype\n  T = class\n"
      "    class function F(A: boolean): integer; static; inline;\n"
      "    class function CreateSelector(ASelectorInstance: CodePointer): TComparerService.TInstance;\n"
      "      static;\n"
      "  end;\n"
      "function G(A: boolean): integer; static; inline;\n\n"
      "implementation\n\n"
      "function G(A: boolean): integer; static; inline;\nbegin\nend;\n\nend.\n",
      "unit U;\ninterface\ntype\n  T = class\n"
      "    class function F(A: Boolean): Integer; static; inline;\n"
      "    class function CreateSelector(ASelectorInstance: CodePointer): TComparerService.TInstance; static;\n"
      "  end;\n"
      "function G(A: Boolean): Integer; static; inline;\n"
      "implementation\n"
      "function G(A: Boolean): Integer; static; inline;\nbegin\nend;\nend.\n",
      settings, {.format = ThroughConverter()});
}

}  // namespace
}  // namespace plexor::test
