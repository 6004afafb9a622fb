#pragma once
// One table case of the return and blank-line processes, and the settings helpers the
// tables use.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/returns/returns_settings.h"
#include "support/format.h"

namespace plexor::test {

using ReturnsCase = TSettingsCase;

using ReturnsFlag = bool TSetReturns::*;
using ReturnsStyle = TBlockNewLineStyle TSetReturns::*;

// Only the named return keys on; the block styles leave everything alone.
inline std::function<void(TSettings&)> With(std::initializer_list<ReturnsFlag> flags) {
  std::vector<ReturnsFlag> on(flags);
  return [on](TSettings& s) {
    NoReturnRules(s);
    for (ReturnsFlag f : on) s.Returns().*f = true;
  };
}

// No return keys on; the named block styles set.
inline std::function<void(TSettings&)> Styles(
    std::initializer_list<std::pair<ReturnsStyle, TBlockNewLineStyle>> styles) {
  std::vector<std::pair<ReturnsStyle, TBlockNewLineStyle>> set(styles);
  return [set](TSettings& s) {
    NoReturnRules(s);
    for (const auto& [key, style] : set) s.Returns().*key = style;
  };
}

inline void RunCase(const ReturnsCase& c) { VerifyFormatRow(c); }

}  // namespace plexor::test
