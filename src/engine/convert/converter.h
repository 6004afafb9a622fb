#pragma once
#include <memory>
#include <string>

#include "engine/convert/code_writer.h"
#include "base/callbacks.h"
#include "engine/log/log.h"
#include "engine/process_pipeline.h"
#include "engine/tokens/code_reader.h"
#include "engine/tokens/tokeniser.h"

namespace plexor {

class TSettings;
class TStringConverter;
class TTokenContext;

// One complete conversion engine: reader, tokeniser, the process chain, writer and log.
// Subclasses say where the text comes from and goes to (CreateReader, CreateWriter), what
// the current file is called and what a run is. Every subclass constructor ends with Init(),
// which creates the reader and writer through the subclass's overrides and wires everything.
//
// A converter keeps all its state in itself (the unit's line-break style is per thread), so
// several converters may run on several threads, one converter each.
class TConverter {
 public:
  TConverter();
  virtual ~TConverter();
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  std::unique_ptr<TTokenProcessPipeline> Pipeline;
  std::unique_ptr<TLog> Log;
  std::unique_ptr<TTokeniser> Tokeniser;
  std::unique_ptr<TCodeWriter> Writer;
  std::unique_ptr<TCodeReader> Reader;
  TSettings* Settings = nullptr;  // not owned

  bool YesToAll = false;
  // When true, DoShowMessage goes to OnShowMessage (the front end's message box);
  // otherwise, or without one, it becomes a status message.
  bool GuiMessages = true;
  // A unit whose block nesting cannot be followed is left as it was and reported. Off, it is
  // formatted all the same: for the robustness tests, which feed the chain any bytes.
  bool LeaveUnbalancedUnits = true;
  bool Aborted = false;
  int FileCount = 0;
  // Units of this run whose conversion failed ("Could not convert the unit: ").
  int FailedCount = 0;
  // The chain runs again on its own result until that comes back unchanged, at most this
  // many passes in all; a unit still changing then fails. 1 gives the first pass as it is.
  int MaxPasses = kDefaultMaxPasses;
  static constexpr int kDefaultMaxPasses = 8;
  // The passes the last unit took, the one that found nothing more to change included.
  int PassCount = 0;

  // Progress, warnings and failures.
  TStatusMessageProc OnStatusMessage;
  // Problems with the request itself, and the context's nesting-level message.
  TStatusMessageProc OnShowMessage;
  // Errors and skipped files the user must see even when progress is hidden; status
  // messages without it.
  TStatusMessageProc OnErrorMessage;

  virtual std::string OriginalFileName();
  virtual std::unique_ptr<TCodeReader> CreateReader();
  virtual std::unique_ptr<TCodeWriter> CreateWriter();
  virtual void Convert();
  virtual const char* ClassName() const { return "TConverter"; }

  void SetSettings(TSettings* settings);
  // Other settings for the rest of a run (a folder with settings of its own): the chain
  // starts on them as it starts a run, keeping the run's counts; the log keeps the run's.
  void ChangeSettings(TSettings* settings);
  void SendStatusMessage(const std::string& text);
  void SendErrorMessage(const std::string& text);
  void DoShowMessage(const std::string& text);
  void OnRunStart();
  // The run protocol, written here once for every kind of run. BeginRun: the tokeniser and
  // the chain told that a run starts, the run's counts from zero, and every member asking
  // its settings (ReadEnabled, which a run asks again when the settings may have changed).
  // EndRun: the summary, and the log closed.
  void BeginRun();
  void ReadEnabled();
  void EndRun();
  // The same start for a tokeniser and a pipeline of one's own.
  static void StartRun(TTokeniser& tokeniser, TPipeline& pipeline);
  // The token context's remark on a unit's block nesting goes to proc rather than to
  // DoShowMessage; ContextMessage sends one as the context would.
  void SetOnContextMessage(TStatusMessageProc proc);
  void ContextMessage(const std::string& text);
  // The processes' warnings go to proc rather than to the status messages.
  void SetOnWarning(TStatusMessageProc proc);
  void OnFileStart();
  void OnFileEnd();
  void FlushConverter();
  // Converts the unit the reader and writer are set up for. False when it failed: then
  // nothing was delivered and the failure was reported.
  bool DoConvertUnit();
  void FinalSummary();

  // The line break new returns and the final line breaks of a unit take: the text's own
  // first line break, unless the Returns section's ReturnChars asks for one.
  static std::string LineBreakFor(const std::string& source, TSettings& settings);

 protected:
  void Init();

 private:
  // Runs the chain again on the writer's text until it stops changing and leaves the
  // settled text in the writer; raises when it does not settle within MaxPasses.
  void Settle();
  TTokenContext* Context() const;
  // The later passes: the same chain with the same settings, its own state, and no log,
  // messages or counts of its own reaching the run.
  std::unique_ptr<TStringConverter> settler_;
};

}  // namespace plexor
