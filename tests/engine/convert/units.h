#pragma once
// Units the converter tests hand to a converter.
#include <string>

#include "engine/convert/code_writer.h"

namespace plexor::test {

// The smallest unit, already formatted.
inline const std::string kUnit = "unit a;\ninterface\nimplementation\nend.\n";

// A unit with more tokens than the writer takes.
inline std::string TooManyTokens() {
  std::string s = "unit big;\n";
  for (int i = 0; i < TCodeWriter::TokenLimit / 3 + 10; ++i) s += "a;\n";
  return s;
}

}  // namespace plexor::test
