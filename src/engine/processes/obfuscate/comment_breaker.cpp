#include "engine/processes/obfuscate/comment_breaker.h"

namespace plexor {

void TCommentBreaker::OnProcessToken(TokenPtr& token) {
  // The unit's own line break is the split point; a lone line feed in a file of
  // carriage-return pairs stays inside the comment.
  const std::string& lineBreak = UnitLineBreak();
  std::size_t pos = token->SourceCode.find(lineBreak);
  if (pos == std::string::npos) return;

  std::string rest = token->SourceCode.substr(pos + lineBreak.size());
  // A unit written with line feeds from a source of carriage-return pairs: the pair is the
  // line break, so that the comment's lines end as all others do.
  std::string ending = lineBreak;
  if (lineBreak == "\n" && pos > 0 && token->SourceCode[pos - 1] == '\r') {
    --pos;
    ending = "\r\n";
  }
  token->SourceCode.resize(pos);
  // The line break is the comment's own text: taking it out or turning it into a blank would
  // change the comment, so no process may remove it (obfuscation joins the lines itself).
  TokenPtr lineEnd = NewToken(ttReturn);
  lineEnd->SourceCode = ending;
  lineEnd->CopyContextFrom(*token);
  lineEnd->FormatFlags.Include(eRemoveReturn);
  InsertTokenInBuffer(0, std::move(lineEnd));
  if (!rest.empty()) {
    // The remainder comes through here again and is split further if it still spans lines.
    TokenPtr piece = NewToken(ttComment);
    piece->SourceCode = std::move(rest);
    piece->CopyContextFrom(*token);
    InsertTokenInBuffer(1, std::move(piece));
  }
}

}  // namespace plexor
