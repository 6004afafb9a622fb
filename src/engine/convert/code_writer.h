#pragma once
#include <string>

#include "engine/framework/token_source.h"

namespace plexor {

// The sink at the end of a conversion: pulls tokens until the end-of-file token, gathers
// their text and hands the finished text to a destination that subclasses supply in Close.
class TCodeWriter {
 public:
  // The default guard against a runaway chain; the settings' MaxTokens raises it for a run.
  static constexpr int TokenLimit = 100000;

  TCodeWriter() = default;
  // Subclasses call Close in their own destructors (a virtual call from here would not
  // reach them).
  virtual ~TCodeWriter() = default;
  TCodeWriter(const TCodeWriter&) = delete;
  TCodeWriter& operator=(const TCodeWriter&) = delete;

  int TokenCount = 0;
  TTokenSource* TokenSource = nullptr;  // not owned
  bool Closed = true;
  std::string OutputText;
  // Written back in front of the result: the byte-order mark the reader kept aside.
  std::string ByteOrderMark;
  // Ends the result as it stands, in place of the final line breaks: the text after the
  // unit's final "end.", which the tokens never reach. Empty when there is none.
  std::string TextAfterEnd;

  void SetTokenSource(TTokenSource* source) { TokenSource = source; }
  void WriteOut(const std::string& text);
  void WriteOut(const TToken& token);
  bool DoNextToken();
  void WriteAll();
  // Trims the trailing blanks and line breaks, appends the final line breaks and puts the
  // byte-order mark back in front.
  void BeforeWrite();
  // The text BeforeWrite makes of what is gathered, without the byte-order mark.
  std::string FinishedText() const;
  void Clear() {
    OutputText.clear();
    TextAfterEnd.clear();
    nulSkipped_ = false;
  }
  // Drops the gathered text without delivering it (after a failed conversion).
  void Discard();
  virtual void Close();
  virtual const char* ClassName() const { return "TCodeWriter"; }
 private:
  bool nulSkipped_ = false;  // the last token was a lone NUL, which is never written
};

}  // namespace plexor
