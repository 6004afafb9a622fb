#pragma once
#include <string>

#include "engine/convert/code_writer.h"

namespace plexor {

// A writer whose destination is a string in memory (standard input, tests).
class TStringWriter : public TCodeWriter {
 public:
  ~TStringWriter() override;

  // The text delivered by the last Close; Delivered tells whether there was one.
  std::string Result;
  bool Delivered = false;

  // Forgets the last delivered text.
  void Reset() {
    Result.clear();
    Delivered = false;
  }
  void Close() override;
  const char* ClassName() const override { return "TStringWriter"; }
};

}  // namespace plexor
