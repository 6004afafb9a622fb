#include "ide/editor_writer.h"

#include "base/engine_error.h"

namespace plexor {

// The editor is let go after every unit, so there is never a buffer left to write to here.
TEditorWriter::~TEditorWriter() = default;

void TEditorWriter::Close() {
  if (SourceEditor == nullptr) return;
  std::unique_ptr<IEditWriter> writer = SourceEditor->CreateUndoableWriter();
  Assert(writer != nullptr, "TEditorWriter.Close: the editor gave no writer");
  BeforeWrite();
  writer->DeleteTo(WholeText);
  // With its length, so that a NUL byte in the text cannot cut it short.
  writer->Insert(OutputText);
  writer.reset();
  SourceEditor = nullptr;
  OutputText.clear();
  Closed = true;
}

}  // namespace plexor
