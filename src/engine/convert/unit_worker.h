#pragma once
#include <memory>
#include <string>

#include "engine/convert/unit_result.h"

namespace plexor {

class TFileConverter;
class TSettings;

// One worker's converter: converts units into memory and keeps, per unit, every log line
// and message it produced, so that the run can replay them in file order.
class TUnitWorker {
 public:
  // Settings are shared with the run and only read while it lasts.
  explicit TUnitWorker(TSettings* settings);
  ~TUnitWorker();
  TUnitWorker(const TUnitWorker&) = delete;
  TUnitWorker& operator=(const TUnitWorker&) = delete;

  // With settings, the unit is converted with those (read only, as the run's are).
  TUnitResult Convert(const std::string& fileName, TSettings* settings = nullptr);

 private:
  void Record(TUnitEvent::TKind kind, const std::string& text);
  std::unique_ptr<TFileConverter> converter_;
  TUnitResult* current_ = nullptr;
};

}  // namespace plexor
