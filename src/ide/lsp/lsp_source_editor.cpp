/*
 * Lets one command read and rewrite a document's text while the original text stays as it was.
 * Readers and writers both start from NewText when it is set and from Text otherwise, so a later
 * writer continues from the last one's result. A writer's changes become visible only when it is
 * destroyed.
 */
#include "ide/lsp/lsp_source_editor.h"

#include <algorithm>
#include <cstring>

namespace plexor::lsp {

namespace {

class TLspEditReader : public IEditReader {
 public:
  explicit TLspEditReader(const std::string& text) : text_(text) {}
  int GetText(int position, char* buffer, int count) override {
    if (position < 0 || count <= 0 || static_cast<std::size_t>(position) >= text_.size()) return 0;
    const std::size_t n = std::min(static_cast<std::size_t>(count), text_.size() - static_cast<std::size_t>(position));
    std::memcpy(buffer, text_.data() + position, n);
    return static_cast<int>(n);
  }

 private:
  // The reader looks at the editor's own string, so it must be released before a writer stores a
  // new one.
  const std::string& text_;
};

// Works on a copy; the editor takes the result when the writer goes, as one step.
class TLspEditWriter : public IEditWriter {
 public:
  explicit TLspEditWriter(TLspSourceEditor& editor) : editor_(editor), text_(editor.NewText.value_or(editor.Text)) {}
  ~TLspEditWriter() override { editor_.NewText = std::move(text_); }
  void DeleteTo(int position) override {
    if (position <= 0) return;
    const std::size_t end = std::min(static_cast<std::size_t>(position), text_.size());
    // On "hello world", DeleteTo(5) and then Insert("bye") give "bye world" with position_ at 3.
    if (end > position_) text_.erase(position_, end - position_);
  }
  void Insert(std::string_view text) override {
    text_.insert(position_, text);
    position_ += text.size();
  }

 private:
  TLspSourceEditor& editor_;
  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<IEditReader> TLspSourceEditor::CreateReader() {
  return std::make_unique<TLspEditReader>(NewText ? *NewText : Text);
}

std::unique_ptr<IEditWriter> TLspSourceEditor::CreateUndoableWriter() { return std::make_unique<TLspEditWriter>(*this); }

IOTASourceEditor* TLspBufferIterator::EditBuffers(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  return editors_[static_cast<std::size_t>(index)];
}

}  // namespace plexor::lsp
