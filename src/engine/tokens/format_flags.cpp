/*
 * Turns control comments in the source into changes to a set of format flags. A flag in the set
 * means that its kind of formatting is switched off, so "off" adds flags and "on" removes them.
 * ReadComment splits the comment into a setting name and a state, looks the name up in FlagNames
 * and returns the changed set; the caller carries that set on to the next comment.
 */
#include "engine/tokens/format_flags.h"

#include "engine/tokens/token.h"

namespace plexor {

namespace {

// One setting name and the flags it switches together; several names may cover the same flag, as
// "space" and "add" both do with eAddSpace.
struct TRFlagNameData {
  const char* Name;
  TFormatFlags Flags;
};

// Setting names of the control comments; the first match wins.
constexpr TRFlagNameData FlagNames[] = {
    {"format", {eAllFormat}},
    {"space", {eAddSpace, eRemoveSpace}},
    {"addspace", {eAddSpace}},
    {"removespace", {eRemoveSpace}},
    {"return", {eAddReturn, eRemoveReturn}},
    {"addreturn", {eAddReturn}},
    {"removereturn", {eRemoveReturn}},
    {"add", {eAddSpace, eAddReturn}},
    {"remove", {eRemoveSpace, eRemoveReturn}},
    {"align", {eAlignVars, eAlignConst, eAlignTypeDef, eAlignAssign}},
    {"aligndef", {eAlignVars, eAlignConst, eAlignTypeDef}},
    {"alignfn", {eAlignVars, eAlignAssign}},
    {"alignvars", {eAlignVars}},
    {"alignconst", {eAlignConst}},
    {"aligntypedef", {eAlignTypeDef}},
    {"alignassign", {eAlignAssign}},
    {"indent", {eIndent}},
    {"caps", {eCapsReservedWord, eCapsSpecificWord}},
    {"capsreservedwords", {eCapsReservedWord}},
    {"capsspecificword", {eCapsSpecificWord}},
    {"linebreaking", {eLineBreaking}},
    {"blockstyle", {eBlockStyle}},
    {"warnings", {eWarning}},
    {"findreplace", {eFindReplace}},
    {"findreplaceuses", {eFindReplaceUses}},
};
// Adding or removing a setting fails to compile until this count is changed too.
static_assert(sizeof(FlagNames) / sizeof(FlagNames[0]) == 25);

constexpr const char* OnValues[] = {"y", "yes", "on", "1", "true", "t"};
constexpr const char* OffValues[] = {"n", "no", "off", "0", "false", "f"};

constexpr std::string_view Prefix = "//kiv:";

template <std::size_t N>
bool InList(std::string_view value, const char* const (&list)[N]) {
  for (const char* item : list)
    if (SameText(value, item)) return true;
  return false;
}

std::string Quoted(std::string_view s) {
  std::string r;
  r.reserve(s.size() + 2);
  r += '"';
  r += s;
  r += '"';
  return r;
}

}  // namespace

const char* FormatFlagName(TFormatFlag f) {
  // In enumerator order. A flag added without its name here would leave a null pointer at the end
  // of the array, not a compile error.
  static constexpr const char* Names[FormatFlagCount] = {
      "eAllFormat",     "eAddSpace",        "eRemoveSpace",      "eAddReturn",
      "eRemoveReturn",  "eAlignVars",       "eAlignConst",       "eAlignTypeDef",
      "eAlignAssign",   "eCapsReservedWord", "eCapsSpecificWord", "eIndent",
      "eLineBreaking",  "eBlockStyle",      "eWarning",          "eFindReplace",
      "eFindReplaceUses"};
  const auto i = static_cast<std::size_t>(f);
  return i < static_cast<std::size_t>(FormatFlagCount) ? Names[i] : "";
}

TFormatFlags ReadComment(TFormatFlags flags, std::string_view comment, std::string& error) {
  error.clear();

  // The bracketed pair is the short form of switching everything off and on.
  std::string_view text = comment;
  // Only these exact texts count as the short form; a blank inside makes them ordinary comments.
  if (text == "{(*}")
    text = "//kiv:format=off";
  else if (text == "{*)}")
    text = "//kiv:format=on";

  // An ordinary comment leaves the flags as they are and error empty, which tells it apart from a
  // control comment that failed.
  if (text.size() < Prefix.size() || !SameText(text.substr(0, Prefix.size()), Prefix)) return flags;

  const std::string_view rest = Trim(text.substr(Prefix.size()));
  const auto eq = rest.find('=');
  const std::string_view name = Trim(rest.substr(0, eq));
  // Without "=" the state must be set empty by hand: npos + 1 wraps to 0 and would take the whole
  // text as the state. So "//kiv:space" ends in the error below.
  const std::string_view state = eq == std::string_view::npos ? std::string_view() : Trim(rest.substr(eq + 1));
  if (name.empty() || state.empty()) {
    error = "Comment " + Quoted(text) + " has prefix but cannot be parsed";
    return flags;
  }

  const bool on = InList(state, OnValues);
  if (!on && !InList(state, OffValues)) {
    error = "In comment " + Quoted(text) + " , " + " state " + Quoted(state) +
            " cannot be parsed to either on or off";
    return flags;
  }

  // This clears every flag at once, while "format=on" takes out just eAllFormat and leaves an
  // earlier "space=off" in force.
  if (on && SameText(name, "all")) return TFormatFlags{};

  for (const TRFlagNameData& entry : FlagNames) {
    // With eAddSpace and eIndent in the set, "space=on" leaves eIndent; "space=off" would add
    // eRemoveSpace to both.
    if (SameText(name, entry.Name)) return on ? flags - entry.Flags : flags + entry.Flags;
  }
  error = "In comment " + Quoted(text) + " , " + " setting " + Quoted(name) + " is not known";
  return flags;
}

}  // namespace plexor
