/*
 * Converts between "file:" URIs and local paths. FileUriToPath strips the scheme, host, query and
 * fragment and then decodes percent escapes; PathToFileUri encodes each byte outside a small plain
 * set. Both work on bytes, so UTF-8 names need no special handling.
 */
#include "ide/lsp/file_uri.h"

#include "base/text.h"

namespace plexor::lsp {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The slash is included so that path separators stay readable in the URI.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

}  // namespace

std::optional<std::string> FileUriToPath(const std::string& uri) {
  if (uri.size() < 5 || !SameText(uri.substr(0, 5), "file:")) return std::nullopt;
  std::string rest = uri.substr(5);
  if (rest.compare(0, 2, "//") == 0) {
    rest.erase(0, 2);
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string host = rest.substr(0, slash);
    if (!host.empty() && !SameText(host, "localhost")) return std::nullopt;
    rest.erase(0, slash);
  }
  if (rest.empty() || rest[0] != '/') return std::nullopt;
  // Query and fragment are no part of a file's name.
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // An incomplete or non-hex escape such as "%zz" is kept as it stands.
    if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 && HexValue(rest[i + 2]) >= 0) {
      path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
      i += 2;
    } else {
      path += rest[i];
    }
  }
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return path;
}

std::string PathToFileUri(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  // The unsigned type keeps the shift below within the table: byte 0xC3 gives "%C3".
  for (unsigned char c : path) {
    if (Unreserved(c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
}

}  // namespace plexor::lsp
