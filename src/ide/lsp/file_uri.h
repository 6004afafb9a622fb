#pragma once
#include <optional>
#include <string>

namespace plexor::lsp {

// The local path of a "file:" URI; nullopt for any other URI, a remote host, or a path
// that holds a NUL.
std::optional<std::string> FileUriToPath(const std::string& uri);
// The "file:" URI of an absolute path.
std::string PathToFileUri(const std::string& path);

}  // namespace plexor::lsp
