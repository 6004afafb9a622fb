#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/convert/converter.h"
#include "ide/editor_reader.h"
#include "ide/editor_writer.h"
#include "ide/host.h"

namespace plexor {

// The converter over editor buffers: reads a buffer's whole text and replaces it with the
// result in one undoable edit. Messages name the buffer's file ("IDE" between units).
class TEditorConverter : public TConverter {
 public:
  TEditorConverter();
  ~TEditorConverter() override;

  std::string OriginalFileName() override { return currentFileName_.empty() ? "IDE" : currentFileName_; }
  std::unique_ptr<TCodeReader> CreateReader() override;
  std::unique_ptr<TCodeWriter> CreateWriter() override;
  const char* ClassName() const override { return "TEditorConverter"; }

  // Starts a run: the tokeniser and every process, and the run's counts from zero.
  void OnRunStart();
  // Formats one buffer; a read-only buffer is reported and left alone. False when the
  // unit could not be converted: its buffer keeps its text.
  bool ConvertUnit(IOTASourceEditor* editor);
  // Ends a run: the summary, the log closed, and the log shown when the settings say so.
  void AfterConvert();

  TEditorReader& EditorReader();
  TEditorWriter& EditorWriter();

  // The errors of this run (units that could not be converted), as reported.
  std::vector<std::string> Errors;

 private:
  std::string currentFileName_;
};

}  // namespace plexor
