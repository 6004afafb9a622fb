#pragma once
// A test with a working folder and a home of its own, running the real plexor in that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/convert/temp_tree.h"
#include "engine/settings/settings.h"
#include "run_cli.h"
#include "support/format.h"

namespace plexor::test {

// A unit every default layout changes.
inline const std::string kMessy = "unit Messy;\ninterface\nprocedure  P ( a:integer ) ;\nimplementation\n"
                                  "procedure P(a:integer);\nBEGIN\nif a=1 then a:=2;\nEND;\nend.\n";

class TWorkFolderTest : public testing::Test {
 public:
  TWorkFolderTest() { std::filesystem::create_directories(tree.Path("work")); }
  TTempTree tree;
  TCliEnvironment env{tree.Path("home")};

  TCliResult Run(const std::vector<std::string>& args, const std::string& input = "") {
    return env.Run(args, input, tree.Path("work"));
  }
  std::string Work(const std::string& name) { return tree.Path("work/" + name); }
  std::string WriteWork(const std::string& name, const std::string& text) { return tree.Write("work/" + name, text); }
  // The engine's own result for the text, as standard input gives it.
  static std::string Formatted(const std::string& text) {
    TSettings settings("");
    return Format(text, settings).value();
  }
};

}  // namespace plexor::test
