#pragma once
#include "engine/convert/code_writer.h"
#include "ide/host.h"

namespace plexor {

// Replaces the whole text of an editor buffer with the result, in one undoable step.
class TEditorWriter : public TCodeWriter {
 public:
  // The writer's "delete to the end" position.
  static constexpr int WholeText = 2147483647;

  ~TEditorWriter() override;

  IOTASourceEditor* SourceEditor = nullptr;  // not owned; set only while a unit converts

  void SetEditorUnit(IOTASourceEditor* editor) { SourceEditor = editor; }
  // Without an editor, does nothing.
  void Close() override;
  const char* ClassName() const override { return "TEditorWriter"; }
};

}  // namespace plexor
