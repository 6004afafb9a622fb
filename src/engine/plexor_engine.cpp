/*
 * Puts a small interface over one TFileConverter: settings, callbacks and run requests are
 * forwarded to it, and the totals are read back from it. Texts go through ConvertText, which hands
 * the string to the converter's reader and catches the writer's result in memory. FormatText wraps
 * that in a whole run, while FormatUnit and FormatFile belong between BeginRun and EndRun.
 * DumpTokens stays apart from the converter and drives a tokeniser and a one-member pipeline of
 * its own.
 */
#include "engine/plexor_engine.h"

#include "engine/convert/file_converter.h"
#include "engine/framework/pipeline.h"
#include "engine/framework/token_context.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/tokeniser.h"

namespace plexor {

TPlexorEngine::TPlexorEngine(TEngineCallbacks callbacks)
    : callbacks_(std::move(callbacks)), converter_(std::make_unique<TFileConverter>()) {
  TFileConverter& c = *converter_;
  c.OnStatusMessage = callbacks_.OnStatus;
  c.OnErrorMessage = callbacks_.OnError;
  c.OnShowMessage = callbacks_.OnRequestMessage;
  c.OnOverwriteQuestion = callbacks_.OnOverwriteQuestion;
  c.OnResult = callbacks_.OnResult;
  c.OnFolderSettings = callbacks_.OnFolderSettings;
  // Tested first so that an empty callback does not overwrite a handler the log already has; a
  // TLog with none raises std::runtime_error on failure.
  if (callbacks_.OnLogFailure) c.Log->OnFailure = callbacks_.OnLogFailure;
  if (callbacks_.OnUnitMessage) c.SetOnContextMessage(callbacks_.OnUnitMessage);
  if (callbacks_.OnWarning) c.SetOnWarning(callbacks_.OnWarning);
}

// Defined here because unique_ptr needs the complete TFileConverter to delete it, and the header
// only declares that class.
TPlexorEngine::~TPlexorEngine() = default;

void TPlexorEngine::SetSettings(TSettings* settings) { converter_->SetSettings(settings); }
TSettings* TPlexorEngine::Settings() const { return converter_->Settings; }
void TPlexorEngine::SetJobs(int jobs) { converter_->Jobs = jobs; }
void TPlexorEngine::SetGuiMessages(bool on) { converter_->GuiMessages = on; }
void TPlexorEngine::SetKeepRunMemory(bool on) { converter_->KeepRunMemory = on; }

void TPlexorEngine::Run() { converter_->Convert(); }
void TPlexorEngine::RememberSources() { converter_->RememberSources(); }
void TPlexorEngine::Abort() { converter_->Aborted = true; }

TRunTotals TPlexorEngine::Totals() const {
  const TFileConverter& c = *converter_;
  // Filled by position, so this order must match the fields of TRunTotals; swapped counts would
  // still compile.
  return {c.FileCount, c.ChangedCount, c.UnchangedCount, c.SkippedCount, c.FailedCount, c.Aborted};
}

namespace {

// One text through the converter as a unit of the run under way.
std::optional<std::string> ConvertText(TFileConverter& c, const std::string& text, const std::string& name) {
  std::optional<std::string> result;
  // Undoes the unit's setup on every way out, an exception included. Deliver holds a reference to
  // the local result, so it must be cleared before result goes; being declared later, unit is
  // destroyed first.
  struct TUnit {
    TFileConverter& c;
    ~TUnit() {
      c.FileWriter().Deliver = nullptr;
      c.CurrentFileName.clear();
    }
  } unit{c};
  c.CurrentFileName = name;
  c.FileReader().SetSourceFileName(name);
  c.FileReader().SetText(text);
  c.FileWriter().Deliver = [&result](const std::string& finished) { result = finished; };
  const bool converted = c.DoConvertUnit();
  // A unit that fails to convert is counted too, since the result is tested only afterwards.
  ++c.FileCount;
  if (!converted) return std::nullopt;
  // A unit of nothing but NUL bytes comes back empty.
  return result.value_or(std::string());
}

}  // namespace

std::optional<std::string> TPlexorEngine::FormatText(const std::string& text, const std::string& name) {
  BeginRun();
  std::optional<std::string> result = ConvertText(*converter_, text, name);
  converter_->EndRun();
  return result;
}

void TPlexorEngine::BeginRun() {
  converter_->BeginRun();
  converter_->SkippedCount = 0;
  converter_->ChangedCount = 0;
  converter_->UnchangedCount = 0;
}

void TPlexorEngine::ChangeSettings(TSettings* settings) { converter_->ChangeSettings(settings); }

std::optional<std::string> TPlexorEngine::FormatUnit(const std::string& text, const std::string& name) {
  converter_->ReadEnabled();
  return ConvertText(*converter_, text, name);
}

void TPlexorEngine::FormatFile(const std::string& fileName) {
  converter_->ReadEnabled();
  converter_->ProcessFile(fileName);
}

void TPlexorEngine::EndRun(bool viewLog) {
  converter_->EndRun();
  TSettings* settings = converter_->Settings;
  // Comes after the converter's EndRun, which closes the log, so that the viewer is given the
  // finished file.
  if (viewLog && settings != nullptr && settings->Log().ViewLogAfterRun) settings->Log().ViewLog();
}

void TPlexorEngine::LogError(const std::string& text) { converter_->Log->LogError(text); }

std::vector<std::string> TPlexorEngine::PlanRun(TSettings& settings) {
  std::vector<std::string> names;
  for (TPlannedFile& planned : TFileConverter::PlanDirectory(settings, nullptr)) names.push_back(std::move(planned.Name));
  return names;
}

bool TPlexorEngine::IsSourceFileName(const std::string& name) { return TFileConverter::IsSourceFileName(name); }
bool TPlexorEngine::IsReadOnly(const std::string& name) { return TFileConverter::IsReadOnly(name); }

void TPlexorEngine::DumpTokens(const std::string& text, const std::string& name, TSettings& settings,
                               const std::function<void(const TToken&)>& onToken,
                               const TStatusMessageProc& onMessage) {
  TLog log;
  log.SetSettings(&settings);
  TStringReader reader(text);
  TTokeniser tokeniser;
  TStringProc fileName = [name] { return name; };
  tokeniser.SetReader(&reader);
  tokeniser.SetLog(&log);
  tokeniser.SetSettings(&settings);
  tokeniser.SetGetFileName(fileName);
  TPipeline pipeline;
  auto context = std::make_unique<TTokenContext>();
  context->SetOnShowMessage(onMessage);
  // The message callback had to be set before this, as context is null once moved into the
  // pipeline.
  pipeline.Add(std::move(context));
  pipeline.SetSettings(&settings);
  pipeline.SetLog(&log);
  pipeline.SetGetFileName(fileName);
  pipeline.SetTokenSource(&tokeniser);
  TConverter::StartRun(tokeniser, pipeline);
  // GetIsEnabled may depend on the settings, so this follows SetSettings and the run start, and
  // precedes the first token pulled.
  pipeline.SetIsEnabled();
  tokeniser.OnFileStart();
  pipeline.OnFileStart();
  for (;;) {
    TokenPtr token = pipeline.GetNextToken();
    // The end token stops the loop and is not passed to onToken.
    if (token->TokenType == ttEOF) break;
    onToken(*token);
  }
  pipeline.Flush();
  pipeline.OnFileEnd();
  tokeniser.OnFileEnd();
  // Closed by hand because the destructor swallows exceptions: this log has no OnFailure, so a
  // failed last write raises here. If no line was logged, no file was opened and nothing is
  // closed.
  log.CloseLog();
}

}  // namespace plexor
