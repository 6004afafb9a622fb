#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plexor::lsp {

// One thing read from the stream: a message body, or a framing error to report.
struct TFrame {
  bool IsError = false;
  std::string Body;   // the JSON text of a message
  std::string Error;  // what was wrong, for an error
};

// Cuts a byte stream into messages framed by "Content-Length" headers (the base protocol
// of the Language Server Protocol). Bytes are fed as they arrive; a header block without
// a usable length is reported and skipped, and a body above MaxBody is skipped unread, so
// no input can make the reader hold more than about MaxBody bytes.
class TMessageReader {
 public:
  static constexpr std::size_t MaxHeader = 64 * 1024;
  static constexpr std::size_t MaxBody = 64 * 1024 * 1024;

  void Feed(std::string_view bytes);
  // The next complete frame, or nullopt until more bytes arrive.
  std::optional<TFrame> Next();
  // Bytes held that do not yet make a frame (a message cut off by the end of input).
  bool HasPartialMessage() const { return !buffer_.empty() || bodyLength_ || skipping_ > 0; }

  // A body with its header.
  static std::string Frame(std::string_view body);

 private:
  std::string buffer_;
  std::size_t start_ = 0;                   // consumed bytes at the front of buffer_
  std::optional<std::size_t> bodyLength_;   // set while a body is being gathered
  std::size_t skipping_ = 0;                // bytes of an oversized body still to drop
  void Compact();
};

}  // namespace plexor::lsp
