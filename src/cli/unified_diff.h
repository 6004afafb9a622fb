#pragma once
#include <string>

namespace plexor::cli {

// The unified diff (three lines of context) that turns before into after, headed by the two
// names (a name with a blank ends with a tab, for patch); empty when the texts are equal. Lines are compared as they are, carriage returns
// included; a last line without a line break is marked as diff marks it.
std::string UnifiedDiff(const std::string& before, const std::string& after, const std::string& beforeName,
                        const std::string& afterName);

// What a diff or a token dump shows of a file's bytes: a UTF-16 file's text, in UTF-8 like
// the rest; any other bytes as they are.
std::string ReadableText(const std::string& bytes);

// A file's name in a diff header: "./" and "dir/../" taken out, which git apply refuses.
std::string DiffHeaderName(const std::string& name);

}  // namespace plexor::cli
