/*
 * Turns tokens into JSON text, one object on each line. DumpTokens hands the engine a callback
 * that runs TokenJson on each token it receives and writes the line at once, so no list of tokens
 * is built up here. TokenJson assembles its object through the Field overloads, which place the
 * commas and pass strings and enumeration names through JsonString for quoting and escaping.
 */
#include "cli/token_dump.h"

#include <memory>

#include "base/text.h"
#include "engine/plexor_engine.h"
#include "engine/tokens/token.h"

namespace plexor::cli {

namespace {

// Appends one member to an object that already holds its opening brace: a size of 1 means nothing
// follows the "{" yet, so no comma is due. jsonValue goes in as it stands and must already be
// valid JSON, and name is not escaped either.
void Field(std::string& out, const char* name, const std::string& jsonValue) {
  if (out.size() > 1) out += ',';
  out += '"';
  out += name;
  out += "\":";
  out += jsonValue;
}
void Field(std::string& out, const char* name, const char* enumName) {
  Field(out, name, JsonString(enumName));
}
// The explicit std::string picks the overload that writes the value raw. A bare "true" would go to
// the const char* overload and come out as a quoted string.
void Field(std::string& out, const char* name, bool value) { Field(out, name, std::string(value ? "true" : "false")); }
void Field(std::string& out, const char* name, int value) { Field(out, name, std::to_string(value)); }

}  // namespace

std::string JsonString(const std::string& bytes) {
  static const char* const hex = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < bytes.size();) {
    // As an unsigned char, a byte of 0x80 and above compares as such even where char is signed,
    // and can be shifted to index hex.
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80) {
      // A length of 0 means that no valid sequence starts here. Otherwise the whole sequence is
      // copied, and i moves past it in one step.
      if (std::size_t n = Utf8SequenceLength(bytes, i)) {
        out.append(bytes, i, n);
        i += n;
      } else {
        // U+0080..U+00FF in UTF-8.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
        ++i;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
  return out;
}

std::string TokenJson(const TToken& t) {
  std::string out = "{";
  Field(out, "SourceCode", JsonString(t.SourceCode));
  Field(out, "TokenType", TokenTypeName(t.TokenType));
  Field(out, "Word", WordName(t.Word));
  Field(out, "AtCaseLevel", t.AtCaseLevel);
  Field(out, "BlockNestingLevel", t.BlockNestingLevel);
  Field(out, "BareNestingLevel", t.BareNestingLevel);
  Field(out, "ProcedureNestingLevel", t.ProcedureNestingLevel);
  Field(out, "RoundBracketLevel", t.RoundBracketLevel);
  Field(out, "SquareBracketLevel", t.SquareBracketLevel);
  Field(out, "TokenIndex", t.TokenIndex);
  Field(out, "XPosition", t.XPosition);
  Field(out, "YPosition", t.YPosition);
  Field(out, "SolidTokenOnLineIndex", t.SolidTokenOnLineIndex);
  Field(out, "FileSection", FileSectionName(t.FileSection));
  Field(out, "ProcedureSection", ProcedureSectionName(t.ProcedureSection));
  Field(out, "DeclarationSection", DeclarationSectionName(t.DeclarationSection));
  Field(out, "ClassDefinitionSection", ClassDefinitionSectionName(t.ClassDefinitionSection));
  Field(out, "StructuredType", StructuredTypeName(t.StructuredType));
  Field(out, "InUsesClause", t.InUsesClause);
  Field(out, "HasContext", t.HasContext);
  Field(out, "RHSEquals", t.RHSEquals);
  Field(out, "RHSAssign", t.RHSAssign);
  Field(out, "InUsesFileName", t.InUsesFileName);
  Field(out, "AfterOperand", t.AfterOperand);
  Field(out, "InAsm", t.InAsm);
  Field(out, "ProcedureIsForward", t.ProcedureIsForward);
  Field(out, "ProcedureIsExternal", t.ProcedureIsExternal);
  Field(out, "IsClassMethod", t.IsClassMethod);
  Field(out, "RHSExpressionWord", WordName(t.RHSExpressionWord));
  Field(out, "RHSColon", t.RHSColon);
  Field(out, "InProperty", t.InProperty);
  Field(out, "InExports", t.InExports);
  std::string flags = "[";
  // Walks the flags by number, so the names come out in enumeration order, and a token without
  // flags gives "[]". The size test places commas as in Field, with "[" as the one character
  // already there.
  for (int f = 0; f < FormatFlagCount; ++f) {
    if (!t.FormatFlags.Contains(static_cast<TFormatFlag>(f))) continue;
    if (flags.size() > 1) flags += ',';
    flags += JsonString(FormatFlagName(static_cast<TFormatFlag>(f)));
  }
  Field(out, "FormatFlags", flags + "]");
  Field(out, "CommentStyle", CommentStyleName(t.CommentStyle));
  Field(out, "RecordNestingLevel", t.RecordNestingLevel);
  Field(out, "RecordCaseCount", t.RecordCaseCount);
  out += '}';
  return out;
}

void DumpTokens(const std::string& text, const std::string& fileName, TSettings& settings, std::FILE* out,
                const std::function<void(const std::string&)>& onMessage) {
  TPlexorEngine::DumpTokens(
      text, fileName, settings,
      [out](const TToken& token) {
        // Line breaks inside SourceCode are escaped by JsonString, so the newline added here is
        // the only one in the record, and a reader can split the output by lines. The stream stays
        // the caller's: it is neither flushed nor closed here.
        const std::string line = TokenJson(token) + "\n";
        std::fwrite(line.data(), 1, line.size(), out);
      },
      onMessage);
}

}  // namespace plexor::cli
