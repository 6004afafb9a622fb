#pragma once
#include <stdexcept>
#include <string>

namespace plexor {

// An internal consistency check failed; ends the conversion of the current unit.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Assert(bool condition, const char* text) {
  if (!condition) throw EngineError(text);
}
inline void Assert(bool condition, const std::string& text) {
  if (!condition) throw EngineError(text);
}

}  // namespace plexor
