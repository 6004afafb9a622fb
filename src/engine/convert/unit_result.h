#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/convert/run_counts.h"

namespace plexor {

class TSettings;

// One thing a unit's conversion made happen, in the order it happened.
struct TUnitEvent {
  enum TKind {
    LogLine,         // a line of the log, as it stands in the file
    StatusMessage,   // SendStatusMessage
    ErrorMessage,    // SendErrorMessage
    ShowMessage,     // DoShowMessage
    ContextMessage,  // the token context's nesting-level message
    Delivered,       // the writer delivered the text
  };
  TKind Kind;
  std::string Text;
  bool operator==(const TUnitEvent&) const = default;
};

// A unit converted into memory by a worker, to be put in its place by the run.
struct TUnitResult {
  std::string FileName;
  const TSettings* Settings = nullptr;  // those it was converted with
  // Every byte the unit was converted from; the run uses the result only while the file
  // still holds them.
  std::string Source;
  // False when the worker could not convert it the way the run would (the file could
  // not be read, or the worker itself failed): the run converts the unit itself.
  bool Usable = false;
  bool Converted = false;  // DoConvertUnit's answer
  std::optional<std::string> Text;
  std::vector<TUnitEvent> Events;
  TRunCounts Counts;             // the unit's changes
  TRunCounts CountsAtDelivery;   // those made before the text was delivered
};

}  // namespace plexor
