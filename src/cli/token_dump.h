#pragma once
#include <cstdio>
#include <functional>
#include <string>

#include "engine/tokens/token.h"

namespace plexor {

class TSettings;

namespace cli {

// Bytes as a JSON string. Valid UTF-8 stays as it is; any other byte of 0x80 and above is
// taken as the Latin-1 character of the same number, so every input gives valid JSON.
std::string JsonString(const std::string& bytes);

// One token as a JSON object: every field under its own name, enumerations by value name,
// FormatFlags as a list of flag names.
std::string TokenJson(const TToken& token);

// Writes the tokens of the text, as they leave the token context, one JSON object a line.
// Messages of the context (a block level below zero) go to onMessage.
void DumpTokens(const std::string& text, const std::string& fileName, TSettings& settings, std::FILE* out,
                const std::function<void(const std::string&)>& onMessage);

}  // namespace cli
}  // namespace plexor
