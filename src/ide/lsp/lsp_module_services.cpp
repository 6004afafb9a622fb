/*
 * Offers the project files in the workspace folders as the host's modules. Constructing
 * TLspModuleServices scans the top level of each folder and wraps the groups and projects it
 * finds, whose constructors read their files at once. Later changes on disk therefore show up only
 * in a newly made object.
 */
#include "ide/lsp/lsp_module_services.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/text.h"
#include "ide/lsp/project_files.h"

namespace plexor::lsp {

namespace fs = std::filesystem;

namespace {

// A project file's text; empty when it cannot be read. Project files are small: a larger
// one is no project.
std::string ReadSmallFile(const std::string& name) {
  constexpr std::uintmax_t limit = 16 * 1024 * 1024;
  std::error_code ec;
  // file_size reports an error as the largest possible value, so a failed query is refused as
  // well. A file of exactly 16 MiB is still read.
  if (!fs::is_regular_file(name, ec) || fs::file_size(name, ec) > limit || ec) return {};
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool HasExtension(const fs::path& path, const char* extension) { return SameText(path.extension().string(), extension); }

}  // namespace

TLspProject::TLspProject(std::string fileName) : fileName_(std::move(fileName)) {
  modules_ = ProjectModuleFiles(ReadSmallFile(fileName_), fileName_);
}

std::string TLspProject::ModuleFileName(int index) const {
  if (index < 0 || index >= ModuleCount()) return {};
  return modules_[static_cast<std::size_t>(index)];
}

TLspProjectGroup::TLspProjectGroup(const std::string& fileName) {
  // Without an active project active_ stays null, and ActiveProject returns nullptr.
  if (auto project = GroupActiveProject(ReadSmallFile(fileName), fileName))
    active_ = std::make_unique<TLspProject>(*project);
}

TLspModuleServices::TLspModuleServices(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    std::vector<fs::path> groups, projects;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      // A separate error code keeps one unreadable entry from ending the loop, which stops on ec.
      std::error_code typeError;
      if (!it->is_regular_file(typeError)) continue;
      if (HasExtension(it->path(), ".bpg")) groups.push_back(it->path());
      if (HasExtension(it->path(), ".dpr")) projects.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the choice repeatable. With a.bpg and b.bpg in
    // one folder, FindCurrentProject meets a.bpg first.
    std::sort(groups.begin(), groups.end());
    std::sort(projects.begin(), projects.end());
    for (const fs::path& g : groups)
      modules_.push_back(std::make_unique<TLspModule>(std::make_unique<TLspProjectGroup>(g.string())));
    for (const fs::path& p : projects)
      modules_.push_back(std::make_unique<TLspModule>(std::make_unique<TLspProject>(p.string())));
  }
}

IModule* TLspModuleServices::Modules(int index) {
  if (index < 0 || index >= ModuleCount()) return nullptr;
  return modules_[static_cast<std::size_t>(index)].get();
}

}  // namespace plexor::lsp
