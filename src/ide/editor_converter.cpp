/*
 * Takes an editor buffer through one conversion: read the text, refuse binary content, choose the
 * settings, let the engine format it, write the result back. Disk files skip the editor steps and
 * go from the settings straight to the engine. OnRunStart comes before the units of a run and
 * AfterConvert after them. Messages from the engine and from this class leave through the same
 * handlers.
 */
#include "ide/editor_converter.h"

#include <exception>

#include "base/engine_error.h"
#include "engine/convert/file_reader.h"

namespace plexor {

namespace {

// Also the mark by which Error recognises a failed conversion. Text from the engine passes the
// same test, so other wording is shown but not added to Errors.
constexpr const char* kFailurePrefix = "Could not convert the unit: ";

}  // namespace

// Runs while engine_ is being constructed, before the reader and writer exist, so it only captures
// this. The handlers are looked up at each call and may be set later.
TEngineCallbacks TEditorConverter::Callbacks() {
  TEngineCallbacks callbacks;
  callbacks.OnStatus = [this](const std::string& text) { Status(text); };
  callbacks.OnError = [this](const std::string& text) { Error(text); };
  callbacks.OnRequestMessage = [this](const std::string& text) {
    if (OnShowMessage)
      OnShowMessage(text);
    else
      Status(text);
  };
  // With nobody to ask, the answer is No.
  callbacks.OnOverwriteQuestion = [this](const std::string& question) {
    return OnOverwriteQuestion ? OnOverwriteQuestion(question) : TOverwriteAnswer::No;
  };
  return callbacks;
}

TEditorConverter::TEditorConverter() : engine_(Callbacks()) {}

TEditorConverter::~TEditorConverter() = default;

// Kept here as well as in the engine, so that UseSettingsFor can return to them after a unit with
// project settings of its own.
void TEditorConverter::SetSettings(TSettings* settings) {
  settings_ = settings;
  engine_.SetSettings(settings);
}

bool TEditorConverter::UseSettingsFor(const std::string& fileName) {
  TSettings* settings = settings_;
  if (const std::string file = TProjectSettings::FileFor(fileName); !file.empty()) {
    std::string error;
    settings = projects_.Load(file, error, [this](const std::string& remark) {
      if (OnShowMessage)
        OnShowMessage(remark);
      else
        Status(remark);
    });
    if (settings == nullptr) {
      Error(kFailurePrefix + error);
      return false;
    }
  }
  if (settings != nullptr) engine_.ChangeSettings(settings);
  // Comes after ChangeSettings, once the engine has been given the settings for this unit.
  projects_.DropRetired();
  return true;
}

void TEditorConverter::Status(const std::string& text) {
  if (OnStatusMessage) OnStatusMessage(text);
}

void TEditorConverter::OnRunStart() {
  engine_.BeginRun();
  Errors.clear();
}

bool TEditorConverter::ConvertUnit(IOTASourceEditor* editor) {
  Assert(editor != nullptr, "TEditorConverter.ConvertUnit: no editor");
  IEditBufferView* buffer = editor->EditBufferView();
  Assert(buffer != nullptr, "TEditorConverter.ConvertUnit: the editor has no edit buffer");
  const std::string fileName = buffer->FileName();
  if (buffer->IsReadOnly()) {
    Status("Unit is read only. Cannot format " + fileName);
    // A skipped unit is not a failure, so the caller gets true.
    return true;
  }
  // The editor is held only while its unit converts, whatever happens.
  struct TEditorLease {
    TEditorReader& reader;
    TEditorWriter& writer;
    ~TEditorLease() {
      reader.SetEditorUnit(nullptr);
      writer.SetEditorUnit(nullptr);
    }
  } lease{reader_, writer_};
  // The lease already exists here, so each return or exception below lets the editor go.
  reader_.SetEditorUnit(editor);
  writer_.SetEditorUnit(editor);
  std::string text;
  try {
    reader_.ReadFromSource();
    // The reader keeps the byte order mark apart from Source; the engine gets the two joined.
    text = reader_.ByteOrderMark + reader_.Source;
  } catch (const std::exception& e) {
    Error(kFailurePrefix + std::string(e.what()));
    return false;
  }
  // Binary bytes outside comments and strings would come back damaged (a NUL byte is
  // lost): the buffer keeps its text, as such a file does.
  if (const std::string why = TFileReader::NotPascalText(text); !why.empty()) {
    Error(kFailurePrefix + ("The text of " + fileName + " " + why + ": left as it is"));
    return false;
  }
  if (!UseSettingsFor(fileName)) return false;
  // A failure was reported by the engine.
  const std::optional<std::string> result = engine_.FormatUnit(text, fileName);
  if (!result) return false;
  try {
    writer_.Write(*result);
  } catch (const std::exception& e) {
    Error(kFailurePrefix + std::string(e.what()));
    return false;
  }
  Status("Formatted unit " + fileName);
  return true;
}

void TEditorConverter::FormatFile(const std::string& fileName) {
  if (UseSettingsFor(fileName)) engine_.FormatFile(fileName);
}

void TEditorConverter::AfterConvert() { engine_.EndRun(true); }

void TEditorConverter::Error(const std::string& text) {
  // Only a failed conversion is a failure of the run; skipped and read-only files are reported.
  if (text.rfind(kFailurePrefix, 0) == 0) Errors.push_back(text);
  if (OnErrorMessage)
    OnErrorMessage(text);
  else
    Status(text);
}

}  // namespace plexor
