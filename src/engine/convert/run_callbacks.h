#pragma once
#include <functional>
#include <string>

namespace plexor {

class TSettings;

// The answers to the overwrite question; Closed is a question dismissed without an answer.
enum class TOverwriteAnswer { Yes, No, Abort, All, Closed };
using TOverwriteQuestionProc = std::function<TOverwriteAnswer(const std::string& question)>;
// Receives a converted file's text instead of a file being written.
using TResultProc = std::function<void(const std::string& fileName, const std::string& text)>;
// The settings that govern the files of a folder (its name ends in a slash); nullptr keeps
// those of the folder above.
using TFolderSettingsProc = std::function<TSettings*(const std::string& folder)>;

}  // namespace plexor
