/*
 * Checks how ReadComment turns one comment and a set of format flags into a new set, and what
 * error text it leaves. Each row of a table pairs the flags before with the flags after, and one
 * loop compares both results, the flags as text through FlagsText. A second test pins some of the
 * names that such texts are made of.
 */
#include <gtest/gtest.h>

#include <string>

#include "context_fields.h"
#include "engine/tokens/format_flags.h"

namespace plexor::test {
namespace {

struct CommentCase {
  // A flag in the set means that this kind of formatting is switched off, so `=off` adds flags and
  // `=on` takes them away.
  TFormatFlags before;
  const char* comment;
  TFormatFlags after;
  // Empty when the comment is accepted, and also when it is no control comment at all.
  const char* error;
};

// Must stay above CommentCases, which uses it: objects in one source file are initialised in the
// order they are written.
const TFormatFlags AllAlign{eAlignVars, eAlignConst, eAlignTypeDef, eAlignAssign};

// `format=on` takes out only eAllFormat, so {eAllFormat, eIndent} leaves {eIndent}, whereas
// `all=on` empties the whole set, eWarning included. A name for several kinds touches just those:
// `remove=1` drops the two remove flags and keeps the two add flags.
const CommentCase CommentCases[] = {
    // Letter case and blanks around the name, "=" and the state do not matter.
    {{}, "//KIV: Space = OFF", {eAddSpace, eRemoveSpace}, ""},
    {{}, "//kiv:\tindent\t=\toff\t", {eIndent}, ""},
    {{eIndent, eFindReplaceUses}, "//kiv:FindReplaceUses=T", {eIndent}, ""},
    {{}, "//kiv:format=off", {eAllFormat}, ""},
    {{eAllFormat, eIndent}, "//kiv:format=on", {eIndent}, ""},
    {{eAllFormat, eIndent, eWarning}, "//kiv:all=on", {}, ""},
    // Names that stand for several kinds.
    {{}, "//kiv:add=n", {eAddSpace, eAddReturn}, ""},
    {{eAddSpace, eRemoveSpace, eAddReturn, eRemoveReturn}, "//kiv:remove=1", {eAddSpace, eAddReturn}, ""},
    {{}, "//kiv:return=false", {eAddReturn, eRemoveReturn}, ""},
    {{}, "//kiv:aligndef=0", {eAlignVars, eAlignConst, eAlignTypeDef}, ""},
    {{}, "//kiv:alignfn=NO", {eAlignVars, eAlignAssign}, ""},
    {AllAlign + TFormatFlags{eIndent}, "//kiv:align=yes", {eIndent}, ""},
    {{}, "//kiv:caps=f", {eCapsReservedWord, eCapsSpecificWord}, ""},
    {{}, "//kiv:capsreservedwords=off", {eCapsReservedWord}, ""},
    {{}, "//kiv:linebreaking=off", {eLineBreaking}, ""},
    {{eWarning}, "//kiv:warnings=y", {}, ""},
    // The bracketed pair, only when the comment is exactly that.
    {{}, "{(*}", {eAllFormat}, ""},
    {{eAllFormat, eIndent}, "{*)}", {eIndent}, ""},
    {{}, "{ (*}", {}, ""},
    {{eAllFormat}, "{*) }", {eAllFormat}, ""},
    // Not control comments at all: never errors.
    {{eIndent}, "// kiv:format=off", {eIndent}, ""},
    {{}, "{//kiv:format=off}", {}, ""},
    {{}, "//kiv", {}, ""},
    {{}, "", {}, ""},
    // Malformed control comments change nothing.
    {{eIndent}, "//kiv:all=off", {eIndent}, "In comment \"//kiv:all=off\" ,  setting \"all\" is not known"},
    {{}, "//kiv:spaces=off", {}, "In comment \"//kiv:spaces=off\" ,  setting \"spaces\" is not known"},
    {{}, "//kiv:indent", {}, "Comment \"//kiv:indent\" has prefix but cannot be parsed"},
    {{}, "//kiv:=on", {}, "Comment \"//kiv:=on\" has prefix but cannot be parsed"},
    {{}, "//kiv:indent=  ", {}, "Comment \"//kiv:indent=  \" has prefix but cannot be parsed"},
    {{}, "//kiv:", {}, "Comment \"//kiv:\" has prefix but cannot be parsed"},
    {{eIndent}, "//kiv:indent=maybe", {eIndent},
     "In comment \"//kiv:indent=maybe\" ,  state \"maybe\" cannot be parsed to either on or off"},
    {{}, "//kiv:indent=off=on", {},
     "In comment \"//kiv:indent=off=on\" ,  state \"off=on\" cannot be parsed to either on or off"},
};

TEST(ReadComment, SwitchesKindsOrReportsTheComment) {
  for (const CommentCase& c : CommentCases) {
    // Starts with some text so that the rows expecting "" prove that ReadComment clears the
    // message itself.
    std::string error = "left over";
    const TFormatFlags result = ReadComment(c.before, c.comment, error);
    EXPECT_EQ(FlagsText(c.after), FlagsText(result)) << c.comment;
    EXPECT_EQ(c.error, error) << c.comment;
  }
}

TEST(ReadComment, FlagNamesAreTheEnumerationNames) {
  // The table renders both sides with FlagsText, so a wrong name would appear on both and go
  // unnoticed there; only literal names catch it.
  EXPECT_STREQ("eAllFormat", FormatFlagName(eAllFormat));
  EXPECT_STREQ("eCapsSpecificWord", FormatFlagName(eCapsSpecificWord));
  EXPECT_STREQ("eFindReplaceUses", FormatFlagName(eFindReplaceUses));
}

}  // namespace
}  // namespace plexor::test
