#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ide/lsp/text_positions.h"

namespace plexor::lsp {

// Old lines [FirstLine, EndLine) give way to NewText (whole lines, their breaks included).
// An insertion has FirstLine == EndLine.
struct TLineEdit {
  int FirstLine = 0;
  int EndLine = 0;
  std::string NewText;
  // Where the replaced lines start and end in the old text.
  TTextPosition Start, End;
};

// The fewest runs of whole lines that turn oldText into newText, in text order and apart
// from each other. Lines end at CR LF, LF or CR, as the protocol counts them.
std::vector<TLineEdit> LineDiff(std::string_view oldText, std::string_view newText);

}  // namespace plexor::lsp
