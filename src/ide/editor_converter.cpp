#include "ide/editor_converter.h"

#include "base/engine_error.h"
#include "engine/settings/settings.h"

namespace plexor {

TEditorConverter::TEditorConverter() { Init(); }

TEditorConverter::~TEditorConverter() {
  // The gathered text of an unfinished unit is never delivered.
  if (Writer) Writer->Discard();
}

std::unique_ptr<TCodeReader> TEditorConverter::CreateReader() { return std::make_unique<TEditorReader>(); }
std::unique_ptr<TCodeWriter> TEditorConverter::CreateWriter() { return std::make_unique<TEditorWriter>(); }

TEditorReader& TEditorConverter::EditorReader() {
  auto* reader = dynamic_cast<TEditorReader*>(Reader.get());
  Assert(reader != nullptr, "TEditorConverter.EditorReader: the reader is no editor reader");
  return *reader;
}

TEditorWriter& TEditorConverter::EditorWriter() {
  auto* writer = dynamic_cast<TEditorWriter*>(Writer.get());
  Assert(writer != nullptr, "TEditorConverter.EditorWriter: the writer is no editor writer");
  return *writer;
}

void TEditorConverter::OnRunStart() {
  TConverter::OnRunStart();
  Aborted = false;
  FileCount = 0;
  FailedCount = 0;
  Errors.clear();
}

bool TEditorConverter::ConvertUnit(IOTASourceEditor* editor) {
  Assert(editor != nullptr, "TEditorConverter.ConvertUnit: no editor");
  IEditBufferView* buffer = editor->EditBufferView();
  Assert(buffer != nullptr, "TEditorConverter.ConvertUnit: the editor has no edit buffer");
  const std::string fileName = buffer->FileName();
  if (buffer->IsReadOnly()) {
    SendStatusMessage("Unit is read only. Cannot format " + fileName);
    return true;
  }
  Pipeline->SetIsEnabled();

  // The editor is held only while its unit converts, whatever happens.
  struct TEditorLease {
    TEditorReader& reader;
    TEditorWriter& writer;
    std::string& fileName;
    ~TEditorLease() {
      reader.SetEditorUnit(nullptr);
      writer.SetEditorUnit(nullptr);
      fileName.clear();
    }
  } lease{EditorReader(), EditorWriter(), currentFileName_};
  currentFileName_ = fileName;
  lease.reader.SetEditorUnit(editor);
  lease.writer.SetEditorUnit(editor);
  const bool converted = DoConvertUnit();
  ++FileCount;
  // The failure itself was reported by DoConvertUnit.
  if (converted) SendStatusMessage("Formatted unit " + fileName);
  return converted;
}

void TEditorConverter::AfterConvert() {
  FinalSummary();
  Log->CloseLog();
  if (Settings != nullptr && Settings->Log().ViewLogAfterRun) Settings->Log().ViewLog();
}

}  // namespace plexor
