/*
 * Copies an editor buffer in chunks into one string, then hands it to the base class as the source
 * to read.
 */
#include "ide/editor_reader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/engine_error.h"

namespace plexor {

void TEditorReader::SetEditorUnit(IOTASourceEditor* editor) {
  SourceEditor = editor;
  // The text of one buffer must never be taken for another's.
  Clear();
}

void TEditorReader::ReadFromSource() {
  Assert(SourceEditor != nullptr, "TEditorReader.ReadFromSource: no source editor");
  std::unique_ptr<IEditReader> reader = SourceEditor->CreateReader();
  Assert(reader != nullptr, "TEditorReader.ReadFromSource: the editor gave no reader");
  std::string text;
  std::vector<char> chunk(ChunkSize);
  int position = 0;
  for (;;) {
    const int read = std::clamp(reader->GetText(position, chunk.data(), ChunkSize), 0, ChunkSize);
    text.append(chunk.data(), static_cast<std::size_t>(read));
    position += read;
    // A short chunk marks the end: 25000 characters arrive as 10240, 10240 and 4520, while exactly
    // 20480 take a third read that returns 0.
    if (read < ChunkSize) break;
  }
  reader.reset();
  LoadSource(std::move(text));
}

}  // namespace plexor
