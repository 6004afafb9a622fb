#pragma once
#include <optional>
#include <string>
#include <vector>

namespace plexor::lsp {

// The files a project (.dpr) or package (.dpk) names with "in" in its uses and contains
// clauses, in their order, relative to the project's folder; backslashes become slashes.
std::vector<std::string> ProjectModuleFiles(const std::string& projectFileText, const std::string& projectFileName);

// The first project of a project group (.bpg): its source file as the group's rule for it
// names it, else its name with the extension ".dpr"; relative to the group's folder.
// nullopt when the group lists no project.
std::optional<std::string> GroupActiveProject(const std::string& groupFileText, const std::string& groupFileName);

}  // namespace plexor::lsp
