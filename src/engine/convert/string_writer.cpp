#include "engine/convert/string_writer.h"

namespace plexor {

TStringWriter::~TStringWriter() {
  try {
    Close();
  } catch (...) {
    // Nothing sensible to deliver while being destroyed.
  }
}

void TStringWriter::Close() {
  if (Closed) return;
  BeforeWrite();
  Result = std::move(OutputText);
  OutputText.clear();
  Delivered = true;
  Closed = true;
}

}  // namespace plexor
