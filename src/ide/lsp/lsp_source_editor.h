#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ide/host.h"

namespace plexor::lsp {

// An open document as a source editor, for one command: it reads the document's text
// and keeps what an undoable writer made of it, for the server to send as one edit.
class TLspSourceEditor : public IOTASourceEditor, public IEditBufferView {
 public:
  TLspSourceEditor(std::string uri, std::string fileName, std::string text, std::int64_t version, bool readOnly)
      : Uri(std::move(uri)), Name(std::move(fileName)), Text(std::move(text)), Version(version), ReadOnly(readOnly) {}

  const std::string Uri;
  const std::string Name;
  const std::string Text;
  const std::int64_t Version;
  const bool ReadOnly;
  // The text after the last writer was released; unset while nothing was written.
  std::optional<std::string> NewText;

  std::string FileName() const override { return Name; }
  std::unique_ptr<IEditReader> CreateReader() override;
  std::unique_ptr<IEditWriter> CreateUndoableWriter() override;
  IEditBufferView* EditBufferView() override { return this; }
  bool IsReadOnly() const override { return ReadOnly; }
};

// The command's editors, in the order the documents were opened.
class TLspBufferIterator : public IEditBufferIterator {
 public:
  explicit TLspBufferIterator(std::vector<TLspSourceEditor*> editors) : editors_(std::move(editors)) {}
  int Count() const override { return static_cast<int>(editors_.size()); }
  IOTASourceEditor* EditBuffers(int index) override;

 private:
  std::vector<TLspSourceEditor*> editors_;
};

}  // namespace plexor::lsp
