#include "ide/editor_writer.h"

#include "base/engine_error.h"

namespace plexor {

void TEditorWriter::Write(const std::string& text) {
  if (SourceEditor == nullptr) return;
  std::unique_ptr<IEditWriter> writer = SourceEditor->CreateUndoableWriter();
  Assert(writer != nullptr, "TEditorWriter.Write: the editor gave no writer");
  writer->DeleteTo(WholeText);
  // With its length, so that a NUL byte in the text cannot cut it short.
  writer->Insert(text);
  writer.reset();
  SourceEditor = nullptr;
}

}  // namespace plexor
