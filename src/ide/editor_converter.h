#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/callbacks.h"
#include "engine/plexor_engine.h"
#include "ide/editor_reader.h"
#include "ide/editor_writer.h"
#include "ide/host.h"
#include "ide/project_settings.h"

namespace plexor {

class TSettings;

// The editor side of a run: reads a buffer's whole text, has the engine format it, and
// replaces the buffer's text with the result in one undoable edit. Files on disk (a
// project's) go through the same run. Messages name the buffer's file.
class TEditorConverter {
 public:
  TEditorConverter();
  ~TEditorConverter();

  // Progress and remarks; failures too when OnErrorMessage is not set.
  TStatusMessageProc OnStatusMessage;
  // Problems with the request, and the nesting-level remark on a unit.
  TStatusMessageProc OnShowMessage;
  // Failures and skipped files.
  TStatusMessageProc OnErrorMessage;
  // Asked before a file run removes an existing output or backup file.
  TOverwriteQuestionProc OnOverwriteQuestion;

  // The settings of every unit without a project settings file of its own (.plexor.reg,
  // see TProjectSettings); a unit on disk below one is formatted with that file's.
  void SetSettings(TSettings* settings);

  // Starts a run: the engine's, and the run's counts and errors from zero.
  void OnRunStart();
  // Formats one buffer; a read-only buffer is reported and left alone. False when the
  // unit could not be converted: its buffer keeps its text.
  bool ConvertUnit(IOTASourceEditor* editor);
  // Formats one file on disk within the run, as the File settings say.
  void FormatFile(const std::string& fileName);
  // Ends a run: the summary, the log closed, and the log shown when the settings say so.
  void AfterConvert();

  // Units that reached the engine in this run.
  int FileCount() const { return engine_.Totals().Files; }

  TEditorReader& EditorReader() { return reader_; }
  TEditorWriter& EditorWriter() { return writer_; }

  // The errors of this run (units that could not be converted), as reported.
  std::vector<std::string> Errors;

 private:
  TEngineCallbacks Callbacks();
  void Status(const std::string& text);
  void Error(const std::string& text);
  // Puts the settings for fileName in the engine; false when its project settings file
  // cannot be read (reported as the unit's failure).
  bool UseSettingsFor(const std::string& fileName);
  TPlexorEngine engine_;
  TEditorReader reader_;
  TEditorWriter writer_;
  TSettings* settings_ = nullptr;  // not owned
  TProjectSettings projects_;
};

}  // namespace plexor
