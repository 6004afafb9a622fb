#pragma once
#include "engine/tokens/code_reader.h"
#include "ide/host.h"

namespace plexor {

// Reads the whole text of an editor buffer, as the editor holds it.
class TEditorReader : public TCodeReader {
 public:
  static constexpr int ChunkSize = 10240;

  IOTASourceEditor* SourceEditor = nullptr;  // not owned; set only while a unit converts

  // Takes the editor whose text the next read gets; nullptr lets it go.
  void SetEditorUnit(IOTASourceEditor* editor);
  void ReadFromSource() override;
  const char* ClassName() const override { return "TEditorReader"; }
};

}  // namespace plexor
