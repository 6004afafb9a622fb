/*
 * Takes one unit of text from the reader through the tokeniser and the process chain into the
 * writer, and turns a failure into a message and a false result. Init wires the members once;
 * after that, BeginRun and EndRun frame a run and DoConvertUnit does a unit in between. The writer
 * drives the flow by pulling tokens, Settle then repeats the formatting until the text stands
 * still, and FlushConverter delivers it last. Settings must be set before a unit is converted.
 */
#include "engine/convert/converter.h"

#include <exception>
#include <optional>

#include "engine/convert/run_counts.h"
#include "engine/convert/string_converter.h"
#include "base/engine_error.h"
#include "engine/framework/token_context.h"
#include "engine/settings/settings.h"
#include "engine/tokens/final_end.h"
#include "engine/tokens/token.h"

namespace plexor {

// The reader and writer are not made here: during this constructor a virtual call would not reach
// a subclass's CreateReader or CreateWriter, so they wait for Init.
TConverter::TConverter()
    : Pipeline(std::make_unique<TTokenProcessPipeline>()),
      Log(std::make_unique<TLog>()),
      Tokeniser(std::make_unique<TTokeniser>()) {}

// Members go in the order reader, writer, tokeniser, log, pipeline (reverse declaration).
TConverter::~TConverter() = default;

void TConverter::Init() {
  Reader = CreateReader();
  Assert(Reader != nullptr, std::string(ClassName()) + ": CreateReader returned no reader");
  Writer = CreateWriter();
  Assert(Writer != nullptr, std::string(ClassName()) + ": CreateWriter returned no writer");

  Pipeline->SetLog(Log.get());
  Pipeline->SetOnLogWarning([this](const std::string& text) { SendStatusMessage(text); });
  // Asks for the name at the time of each call, so wiring it once is enough although the current
  // file changes during a run.
  TStringProc fileName = [this] { return OriginalFileName(); };
  Tokeniser->SetGetFileName(fileName);
  Pipeline->SetGetFileName(fileName);
  Tokeniser->SetReader(Reader.get());
  Tokeniser->SetLog(Log.get());
  Pipeline->SetTokenSource(Tokeniser.get());
  Writer->SetTokenSource(Pipeline.get());
  SetOnContextMessage([this](const std::string& text) { DoShowMessage(text); });
}

// Looks at the first place of the chain only; null when the chain is empty or another kind of
// process stands there, so callers test the result.
TTokenContext* TConverter::Context() const {
  return Pipeline->Count() > 0 ? dynamic_cast<TTokenContext*>(Pipeline->Get_Item(0)) : nullptr;
}

void TConverter::SetOnContextMessage(TStatusMessageProc proc) {
  if (TTokenContext* context = Context()) context->SetOnShowMessage(std::move(proc));
}

void TConverter::ContextMessage(const std::string& text) {
  TTokenContext* context = Context();
  if (context && context->OnShowMessage)
    context->OnShowMessage(text);
  else
    Log->LogError(text);
}

void TConverter::SetOnWarning(TStatusMessageProc proc) {
  if (!proc) proc = [this](const std::string& text) { SendStatusMessage(text); };
  Pipeline->SetOnLogWarning(std::move(proc));
}

std::string TConverter::OriginalFileName() {
  throw EngineError(std::string(ClassName()) + " Must override TCOnverter.OriginalFileName");
}
std::unique_ptr<TCodeReader> TConverter::CreateReader() {
  throw EngineError(std::string(ClassName()) + " Must override TConverter.CreateReader");
}
std::unique_ptr<TCodeWriter> TConverter::CreateWriter() {
  throw EngineError(std::string(ClassName()) + " Must override TCOnverter.CreateWriter");
}
void TConverter::Convert() {
  throw EngineError(std::string(ClassName()) + " Must override TCOnverter.Convert");
}

void TConverter::SetSettings(TSettings* settings) {
  Settings = settings;
  Pipeline->SetSettings(settings);
  Tokeniser->SetSettings(settings);
  Log->SetSettings(settings);
}

void TConverter::ChangeSettings(TSettings* settings) {
  if (settings == Settings) return;
  // Taken before OnRunStart and added back after it, so that what the run has counted so far
  // outlives the restart. Settings are compared by address above, so the same object costs no
  // restart.
  const TRunCounts counts = TRunCounts::Of(*Pipeline);
  Settings = settings;
  Pipeline->SetSettings(settings);
  Tokeniser->SetSettings(settings);
  OnRunStart();
  counts.AddTo(*Pipeline);
  ReadEnabled();
}

void TConverter::SendStatusMessage(const std::string& text) {
  if (OnStatusMessage) OnStatusMessage(text);
}

void TConverter::SendErrorMessage(const std::string& text) {
  if (OnErrorMessage)
    OnErrorMessage(text);
  else
    SendStatusMessage(text);
}

void TConverter::DoShowMessage(const std::string& text) {
  if (GuiMessages && OnShowMessage)
    OnShowMessage(text);
  else
    SendStatusMessage(text);
}

void TConverter::OnRunStart() {
  Assert(Tokeniser != nullptr, "TConverter.OnRunStart: no tokeniser");
  Assert(Pipeline != nullptr, "TConverter.OnRunStart: no pipeline");
  StartRun(*Tokeniser, *Pipeline);
}

void TConverter::StartRun(TTokeniser& tokeniser, TPipeline& pipeline) {
  tokeniser.OnRunStart();
  pipeline.OnRunStart();
}

void TConverter::BeginRun() {
  OnRunStart();
  Aborted = false;
  FileCount = 0;
  FailedCount = 0;
  ReadEnabled();
}

void TConverter::ReadEnabled() { Pipeline->SetIsEnabled(); }

void TConverter::EndRun() {
  FinalSummary();
  Log->CloseLog();
}

void TConverter::OnFileStart() {
  Assert(Tokeniser != nullptr, "TConverter.OnFileStart: no tokeniser");
  Assert(Pipeline != nullptr, "TConverter.OnFileStart: no pipeline");
  Tokeniser->OnFileStart();
  Pipeline->OnFileStart();
}

void TConverter::OnFileEnd() {
  Assert(Tokeniser != nullptr, "TConverter.OnFileEnd: no tokeniser");
  Assert(Pipeline != nullptr, "TConverter.OnFileEnd: no pipeline");
  Tokeniser->OnFileEnd();
  Pipeline->OnFileEnd();
}

// Close comes last because it delivers: if the pipeline's flush raises, the text has not yet left
// the writer.
void TConverter::FlushConverter() {
  Reader->Clear();
  Pipeline->Flush();
  Writer->Close();
}

std::string TConverter::LineBreakFor(const std::string& source, TSettings& settings) {
  if (!settings.Obfuscate().Enabled) {
    if (settings.Returns().ReturnChars == rcLinefeed) return "\n";
    if (settings.Returns().ReturnChars == rcCrLf) return "\r\n";
  }
  return DetectLineBreak(source);
}

// The two checks at the top stand outside the try block, so a converter that is not set up raises
// to the caller. From there on a std::exception ends in a report, a higher FailedCount and false.
bool TConverter::DoConvertUnit() {
  Assert(Settings != nullptr, "TConverter.DoConvertUnit: no settings");
  Assert(Reader != nullptr && Writer != nullptr,
         std::string(ClassName()) + ": the converter was not initialised");
  PassCount = 0;
  try {
    Writer->Clear();
    // The text is read before the tokens start, so that new line breaks take its style.
    if (!Reader->SourceRead) Reader->ReadFromSource();
    SetUnitLineBreak(LineBreakFor(Reader->Source, *Settings));
    Writer->ByteOrderMark = Reader->ByteOrderMark;
    if (const std::size_t tail = TextAfterFinalEnd(Reader->Source); tail != std::string::npos) {
      Writer->TextAfterEnd = Reader->Source.substr(tail);
      Reader->EndSourceAt(tail);
    }
    OnFileStart();
    Writer->WriteAll();
    // A unit whose block nesting could not be followed is left as it was.
    if (const TTokenContext* context = Context(); context && LeaveUnbalancedUnits && !context->NestingFault.empty())
      throw EngineError(context->NestingFault + "; the unit is left as it was");
    // Settle must come before FlushConverter: it compares with Reader->Source, which the flush
    // clears, and may replace the writer's text, which the flush delivers.
    Settle();
    FlushConverter();
    OnFileEnd();
    return true;
  } catch (const std::exception& e) {
    // Nothing of this unit may reach its destination, and nothing of it may be left in
    // the reader or the look-ahead buffers for the next unit.
    Writer->Discard();
    Reader->Clear();
    // A second failure while flushing is swallowed, so that the first one is what gets reported.
    try {
      Pipeline->Flush();
    } catch (const std::exception&) {
    }
    Tokeniser->TokenCount = 0;
    ++FailedCount;
    SendErrorMessage(std::string("Could not convert the unit: ") + e.what());
    return false;
  }
}

void TConverter::Settle() {
  PassCount = 1;
  if (MaxPasses <= 1) return;
  std::string text = Writer->FinishedText();
  // Text that comes back as it went in is settled already: that is formatted code.
  if (text == Reader->Source) return;
  // Made on first need and kept for later units. Its MaxPasses of 1 makes its own Settle return at
  // once; otherwise each pass would start a settler inside the settler.
  if (!settler_) {
    settler_ = std::make_unique<TStringConverter>();
    settler_->MaxPasses = 1;
    settler_->GuiMessages = false;
    settler_->Log->LineSink = [](const std::string&) {};
  }
  std::string failure;
  // Bound again on each call, since it writes to this call's local variable.
  settler_->OnErrorMessage = [&failure](const std::string& message) { failure = message; };
  settler_->SetSettings(Settings);
  settler_->LeaveUnbalancedUnits = LeaveUnbalancedUnits;
  settler_->FileName = OriginalFileName();
  // The settler sets the style of its own text, which is this unit's.
  const std::string lineBreak = UnitLineBreak();
  // Counting starts at 2 because the writer already holds the first pass. If that pass gave B,
  // pass 2 gives C and pass 3 gives C again, the loop ends with PassCount 3. With MaxPasses 8, a
  // result that still differs at pass 8 raises.
  for (int pass = 2;; ++pass) {
    std::optional<std::string> next = settler_->ConvertText(text);
    if (!next) {
      SetUnitLineBreak(lineBreak);
      // DoConvertUnit puts this prefix in front of whatever is raised here, so the settler's own
      // copy is taken off to keep it from appearing twice.
      const std::string prefix = "Could not convert the unit: ";
      if (failure.rfind(prefix, 0) == 0) failure.erase(0, prefix.size());
      throw EngineError(failure.empty() ? "its formatted text could not be formatted again" : failure);
    }
    PassCount = pass;
    if (*next == text) break;
    if (pass >= MaxPasses) {
      SetUnitLineBreak(lineBreak);
      throw EngineError("its layout still changes after " + std::to_string(MaxPasses) +
                        " passes; it is left as it was");
    }
    text = std::move(*next);
  }
  SetUnitLineBreak(lineBreak);
  // Close trims and ends it as it would the first pass's text; the text after the final
  // "end." came back as it went in, and the writer puts it back once.
  const std::string& tail = Writer->TextAfterEnd;
  // With a text of 9 characters ending in a tail of 5, 4 are kept and the writer appends the 5
  // again. If the text does not end in the tail, TextAfterEnd is emptied so that FinishedText adds
  // nothing but the final line breaks.
  if (!tail.empty() && text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
    text.resize(text.size() - tail.size());
  else
    Writer->TextAfterEnd.clear();
  Writer->OutputText = std::move(text);
}

void TConverter::FinalSummary() {
  const std::string text = (Aborted ? "Aborted after " : "Finished processing ") +
                           std::to_string(FileCount) + " files";
  SendStatusMessage(text);
  Tokeniser->FinalSummary();
  Pipeline->FinalSummary();
  Log->EmptyLine();
  Log->LogPriorityMessage(text);
}

}  // namespace plexor
