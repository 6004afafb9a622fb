#include "engine/convert/code_writer.h"

#include "base/engine_error.h"
#include "engine/settings/settings.h"

namespace plexor {

void TCodeWriter::WriteOut(const std::string& text) {
  if (text.size() == 1 && text[0] == '\0') {
    nulSkipped_ = true;
    return;
  }
  // A skipped NUL token must not let its neighbours run together ("x\0y" is not "xy").
  if (nulSkipped_ && !text.empty() && !OutputText.empty() &&
      static_cast<unsigned char>(OutputText.back()) > ' ' && static_cast<unsigned char>(text[0]) > ' ')
    OutputText += ' ';
  // Nor may the NULs that stood first let a token that starts with the bytes of a byte-order
  // mark open the text: read back, those bytes would be set aside as the mark ("\0<BOM>7x" is
  // one word; "<BOM>7x" a number and a word).
  if (nulSkipped_ && OutputText.empty() && text.compare(0, 3, "\xEF\xBB\xBF") == 0) OutputText += ' ';
  nulSkipped_ = false;
  OutputText += text;
  Closed = false;
}

void TCodeWriter::WriteOut(const TToken& token) {
  WriteOut(token.SourceCode);
  ++TokenCount;
}

bool TCodeWriter::DoNextToken() {
  TokenPtr token = TokenSource->GetNextToken();
  Assert(token != nullptr, "TCodeWriter.DoNextToken: no token");
  const bool more = token->TokenType != ttEOF;
  if (more) WriteOut(*token);
  token.reset();
  const TSettings* settings = TokenSource->Settings;
  const int limit = settings ? settings->MaxTokens : TokenLimit;
  if (TokenCount > limit) {
    const std::string remedy = settings && !settings->MaxTokensOption.empty()
                                   ? "raise the limit with " + settings->MaxTokensOption + "."
                                   : "raise the limit.";
    throw EngineError("Too many tokens (" + std::to_string(limit) + ") in file " +
                      TokenSource->OriginalFileName() + " Suspected program error. " +
                      "If you are parsing large input files, " + remedy);
  }
  return more;
}

void TCodeWriter::WriteAll() {
  Assert(TokenSource != nullptr, "TCodeWriter.WriteAll: no token source");
  TokenCount = 0;
  while (DoNextToken()) {
  }
}

std::string TCodeWriter::FinishedText() const {
  std::size_t end = OutputText.size();
  while (end > 0 && static_cast<unsigned char>(OutputText[end - 1]) <= ' ') --end;
  std::string text = OutputText.substr(0, end);
  if (!TextAfterEnd.empty()) return text + TextAfterEnd;
  Assert(TokenSource != nullptr, "TCodeWriter.BeforeWrite: no token source");
  Assert(TokenSource->Settings != nullptr, "TCodeWriter.BeforeWrite: no settings");
  // The unit's own line-break style, as the converter set it for this unit.
  const std::string& lineBreak = UnitLineBreak();
  for (int i = 0; i < TokenSource->Settings->Returns().NumReturnsAfterFinalEnd; ++i) text += lineBreak;
  return text;
}

void TCodeWriter::BeforeWrite() {
  OutputText = FinishedText();
  if (!ByteOrderMark.empty()) OutputText.insert(0, ByteOrderMark);
}

void TCodeWriter::Discard() {
  OutputText.clear();
  TextAfterEnd.clear();
  Closed = true;
}

void TCodeWriter::Close() {
  throw EngineError(std::string(ClassName()) + " must override TCodeWriter.Close");
}

}  // namespace plexor
