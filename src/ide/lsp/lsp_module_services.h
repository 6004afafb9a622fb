#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ide/host.h"

namespace plexor::lsp {

// A project file (.dpr or .dpk) and the modules it names.
class TLspProject : public IProject {
 public:
  explicit TLspProject(std::string fileName);
  std::string FileName() const override { return fileName_; }
  int ModuleCount() const override { return static_cast<int>(modules_.size()); }
  std::string ModuleFileName(int index) const override;

 private:
  std::string fileName_;
  std::vector<std::string> modules_;
};

// A project group file (.bpg): its first project is the active one.
class TLspProjectGroup : public IProjectGroup {
 public:
  explicit TLspProjectGroup(const std::string& fileName);
  IProject* ActiveProject() override { return active_.get(); }

 private:
  std::unique_ptr<TLspProject> active_;
};

class TLspModule : public IModule {
 public:
  explicit TLspModule(std::unique_ptr<TLspProjectGroup> group) : group_(std::move(group)) {}
  explicit TLspModule(std::unique_ptr<TLspProject> project) : project_(std::move(project)) {}
  IProjectGroup* AsProjectGroup() override { return group_.get(); }
  IProject* AsProject() override { return project_.get(); }

 private:
  std::unique_ptr<TLspProjectGroup> group_;
  std::unique_ptr<TLspProject> project_;
};

// The modules of the workspace: every project group (.bpg) and every project (.dpr) at the
// top of each workspace folder, in name order.
class TLspModuleServices : public IModuleServices {
 public:
  explicit TLspModuleServices(const std::vector<std::string>& folders);
  int ModuleCount() const override { return static_cast<int>(modules_.size()); }
  IModule* Modules(int index) override;

 private:
  std::vector<std::unique_ptr<TLspModule>> modules_;
};

}  // namespace plexor::lsp
