#pragma once
#include <string>

#include "ide/host.h"

namespace plexor {

// Replaces the whole text of an editor buffer with a result, in one undoable step.
class TEditorWriter {
 public:
  // The writer's "delete to the end" position.
  static constexpr int WholeText = 2147483647;

  IOTASourceEditor* SourceEditor = nullptr;  // not owned; set only while a unit converts

  void SetEditorUnit(IOTASourceEditor* editor) { SourceEditor = editor; }
  // Without an editor, does nothing.
  void Write(const std::string& text);
};

}  // namespace plexor
