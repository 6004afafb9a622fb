#pragma once
#include <string>

#include "engine/tokens/code_reader.h"

namespace plexor {

// A reader over text held in memory (tests, standard input).
class TStringReader : public TCodeReader {
 public:
  TStringReader() = default;
  explicit TStringReader(std::string text) : text_(std::move(text)) {}

  // Replaces the text; the next read starts over with it.
  void SetText(std::string text) {
    text_ = std::move(text);
    Clear();
  }
  const std::string& Text() const { return text_; }

  void ReadFromSource() override { LoadSource(text_); }
  const char* ClassName() const override { return "TStringReader"; }

 private:
  std::string text_;
};

}  // namespace plexor
