/*
 * Converts files one after another with a single converter and gathers what each one causes into
 * its own result. The constructor routes messages, log lines and the delivered text to callbacks,
 * which file them under the result current_ points to. Convert sets that pointer around
 * DoConvertUnit and compares the counts before and after, so a result holds its own unit's changes
 * only.
 */
#include "engine/convert/unit_worker.h"

#include "engine/convert/file_converter.h"

namespace plexor {

TUnitWorker::TUnitWorker(TSettings* settings) : converter_(std::make_unique<TFileConverter>()) {
  TFileConverter& c = *converter_;
  c.SetSettings(settings);
  c.GuiMessages = true;
  c.OnStatusMessage = [this](const std::string& text) { Record(TUnitEvent::StatusMessage, text); };
  c.OnErrorMessage = [this](const std::string& text) { Record(TUnitEvent::ErrorMessage, text); };
  c.OnShowMessage = [this](const std::string& text) { Record(TUnitEvent::ShowMessage, text); };
  c.SetOnContextMessage([this](const std::string& text) { Record(TUnitEvent::ContextMessage, text); });
  c.Log->LineSink = [this](const std::string& line) { Record(TUnitEvent::LogLine, line); };
  c.FileWriter().Deliver = [this](const std::string& text) {
    Record(TUnitEvent::Delivered, "");
    if (!current_) return;
    current_->Text = text;
    // These are the pipeline's totals so far; Convert subtracts those from before the unit.
    current_->CountsAtDelivery = TRunCounts::Of(*converter_->Pipeline);
  };
  // One run spans all units of this worker. current_ is still null here, so events raised by this
  // call are not recorded.
  c.BeginRun();
}

TUnitWorker::~TUnitWorker() = default;

void TUnitWorker::Record(TUnitEvent::TKind kind, const std::string& text) {
  if (current_) current_->Events.push_back({kind, text});
}

TUnitResult TUnitWorker::Convert(const std::string& fileName, TSettings* settings) {
  TUnitResult result;
  result.FileName = fileName;
  if (settings) converter_->ChangeSettings(settings);
  result.Settings = converter_->Settings;
  try {
    result.Source = TFileReader::ReadBytes(fileName);
  } catch (const std::exception&) {
    // The run reads it again and reports what it finds.
    return result;
  }
  TFileConverter& c = *converter_;
  const TRunCounts before = TRunCounts::Of(*c.Pipeline);
  current_ = &result;
  c.CurrentFileName = fileName;
  c.FileReader().SetSourceFileName(fileName);
  c.FileReader().SetSourceText(result.Source);
  result.Converted = c.DoConvertUnit();
  current_ = nullptr;
  c.CurrentFileName.clear();
  result.Counts = TRunCounts::Of(*c.Pipeline).Since(before);
  // Without a delivery there is no snapshot to subtract from, and all the unit's changes count.
  result.CountsAtDelivery =
      result.Text ? result.CountsAtDelivery.Since(before) : result.Counts;
  result.Usable = true;
  return result;
}

}  // namespace plexor
