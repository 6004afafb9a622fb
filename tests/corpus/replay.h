#pragma once
// One fuzz input through the engine in one mode, with every check the fuzzer makes: what
// the fuzzer runs, and what the regression tests replay.
#include <string>

#include "corpus/fuzz_input.h"
#include "corpus/invariants.h"
#include "engine/convert/string_converter.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace plexor::fuzz {

// An empty text when the conversion succeeds and its result keeps what it must; otherwise
// what went wrong. The logs go to logDirectory. Strict: the known faults are not tolerated.
inline std::string Replay(const TFuzzInput& input, bool obfuscate, const std::string& logDirectory,
                          bool strict = false) {
  TSettings settings("");
  settings.WriteOnDestroy = false;
  ApplyHeader(input.header, settings);
  settings.Obfuscate().Enabled = obfuscate;
  settings.Log().LogPlace = eLogSpecifiedDir;
  settings.Log().SpecifiedDirectory = logDirectory;

  std::string failure;
  TStringConverter converter;
  converter.FileName = "fuzz.pas";
  converter.GuiMessages = false;
  // Any bytes go through the whole chain, balanced or not.
  converter.LeaveUnbalancedUnits = false;
  converter.SetSettings(&settings);
  auto note = [&failure](const std::string& text) {
    if (text.rfind("Could not convert the unit: ", 0) == 0) failure = text;
  };
  converter.OnStatusMessage = note;
  converter.OnErrorMessage = note;
  const auto result = converter.ConvertText(input.source);
  // Fuzz inputs stay far below the token limit, so every failure is a fault, but for a layout
  // that does not settle within the bound of passes: that unit is reported and left as it was.
  if (!result && failure.find("its layout still changes after") != std::string::npos) return "";
  if (!result) return failure.empty() ? "no result and no message" : failure;

  // Indentation grows with the nesting depth, so a result may grow with the square of its
  // source, but no faster.
  const double n = static_cast<double>(input.source.size());
  if (static_cast<double>(result->size()) > 1024 * (n + 64) + 16 * n * n)
    return "the result has " + std::to_string(result->size()) + " bytes";

  TLog log;
  log.SetSettings(&settings);
  std::string problem = invariants::Check(input.source, *result, settings, log, strict);
  if (problem.empty())
    problem = invariants::TailKept(invariants::SourceTokens(input.source, settings, log), *result);
  log.CloseLog();
  return problem;
}

}  // namespace plexor::fuzz
