/*
 * Turns chunks of input, cut anywhere, into whole messages. Feed appends bytes to buffer_, and
 * Next takes them off the front by moving start_ on. Next is in one of three states: dropping an
 * oversized body while skipping_ is above zero, gathering a body while bodyLength_ is set, or else
 * looking for a header block. One chunk may hold several messages, so Next is to be called until
 * it returns nullopt.
 */
#include "ide/lsp/message_reader.h"

#include <charconv>

#include "base/text.h"

namespace plexor::lsp {

namespace {

// A header line: blanks around its parts, and the carriage return of its line end.
std::string_view TrimHeader(std::string_view s) { return TrimRight(TrimLeft(s, " \t"), " \t\r"); }

// The value of Content-Length in a header block; nullopt when it is missing or no number.
std::optional<std::size_t> ContentLength(std::string_view headers) {
  std::optional<std::size_t> length;
  while (!headers.empty()) {
    const std::size_t end = headers.find('\n');
    std::string_view line = headers.substr(0, end);
    headers = end == std::string_view::npos ? std::string_view{} : headers.substr(end + 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    if (!SameText(std::string(TrimHeader(line.substr(0, colon))), "Content-Length")) continue;
    const std::string_view value = TrimHeader(line.substr(colon + 1));
    std::size_t n = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole value must be digits: "12x" stops early at the x, and "-5" fails because the
    // target is unsigned. A repeated header that passes replaces the earlier length.
    if (ec != std::errc() || ptr != value.data() + value.size() || value.empty()) return std::nullopt;
    length = n;
  }
  return length;
}

}  // namespace

void TMessageReader::Feed(std::string_view bytes) {
  // Straight past an oversized body, once nothing read before it is left.
  if (skipping_ > 0 && start_ == buffer_.size()) {
    const std::size_t dropped = std::min(skipping_, bytes.size());
    skipping_ -= dropped;
    bytes.remove_prefix(dropped);
  }
  buffer_.append(bytes);
}

void TMessageReader::Compact() {
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
}

std::optional<TFrame> TMessageReader::Next() {
  for (;;) {
    if (skipping_ > 0) {
      // An oversized body: drop what has arrived of it.
      const std::size_t dropped = std::min(skipping_, buffer_.size() - start_);
      skipping_ -= dropped;
      start_ += dropped;
      Compact();
      if (skipping_ > 0) return std::nullopt;
    }
    if (bodyLength_) {
      if (buffer_.size() - start_ < *bodyLength_) return std::nullopt;
      TFrame frame;
      frame.Body = buffer_.substr(start_, *bodyLength_);
      start_ += *bodyLength_;
      bodyLength_.reset();
      Compact();
      return frame;
    }
    const std::size_t end = buffer_.find("\r\n\r\n", start_);
    if (end == std::string::npos) {
      if (buffer_.size() - start_ > MaxHeader) {
        buffer_.clear();
        start_ = 0;
        return TFrame{true, {}, "a message header longer than " + std::to_string(MaxHeader) + " bytes was dropped"};
      }
      return std::nullopt;
    }
    const std::string_view headers(buffer_.data() + start_, end - start_);
    const std::optional<std::size_t> length = ContentLength(headers);
    // Steps over the header block and the four bytes of CR LF CR LF that end it.
    start_ = end + 4;
    if (!length) {
      Compact();
      return TFrame{true, {}, "a message without a valid Content-Length header was dropped"};
    }
    if (*length > MaxBody) {
      // The error is returned at once, before the body has arrived. With 70000000 announced and
      // 100 bytes already held, the next call drops those 100 and leaves 69999900 for later input.
      skipping_ = *length;
      return TFrame{true, {}, "a message of " + std::to_string(*length) + " bytes (more than " +
                                  std::to_string(MaxBody) + ") was dropped"};
    }
    // The loop goes round again, so a body already in the buffer is returned by this same call;
    // length 0 gives an empty body.
    bodyLength_ = *length;
  }
}

std::string TMessageReader::Frame(std::string_view body) {
  std::string framed = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  framed.append(body);
  return framed;
}

}  // namespace plexor::lsp
