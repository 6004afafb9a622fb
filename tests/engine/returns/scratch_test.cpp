/*
 * Formats text taken from a file that an environment variable names and hands the result out for
 * reading, without checking it. Dump splits the file in SCRATCH into cases, sets the return rules
 * from each case's heading and prints the results. File formats the whole of SCRATCHFILE in one go
 * and writes the result to a fixed path. Each test is skipped when its variable is not set.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "engine/returns/returns_settings.h"
#include "support/pipeline_harness.h"
namespace plexor::test {
TEST(Scratch, Dump) {
  const char* f = getenv("SCRATCH");
  if (!f) GTEST_SKIP();
  std::ifstream in(f); std::stringstream ss; ss << in.rdbuf();
  std::string all = ss.str();
  // cases separated by lines "=== key=value ..." 
  std::istringstream lines(all);
  std::string line, cur, hdr;
  auto run = [&]() {
    if (hdr.empty()) return;
    TSettings s("");
    if (hdr.find("iso") != std::string::npos) NoReturnRules(s);
    auto& r = s.Returns();
    // Looks for the key after a blank anywhere in the heading and can only switch it on. With
    // "iso" in the heading, the keys start from off.
    auto set = [&](const char* k, bool& v) { if (hdr.find(std::string(" ")+k) != std::string::npos) v = true; };
    set("AddGoodReturns", r.AddGoodReturns); set("RemoveBadReturns", r.RemoveBadReturns);
    set("RemoveExpressionReturns", r.RemoveExpressionReturns); set("RemoveVarReturns", r.RemoveVarReturns);
    set("NoReturnsInProperty", r.NoReturnsInProperty); set("RemoveProcedureDefReturns", r.RemoveProcedureDefReturns);
    set("RemoveReturns", r.RemoveReturns); set("RemoveVarBlankLines", r.RemoveVarBlankLines);
    set("RemoveProcHeaderBlankLines", r.RemoveProcHeaderBlankLines);
    auto st = [&](const char* k, TBlockNewLineStyle& v) {
      auto p = hdr.find(std::string(" ")+k+"=");
      if (p == std::string::npos) return;
      // p is the blank before the key. In "=== iso Block=a" it is 7, and 7 + 5 + 2 = 14 is the
      // position of the "a".
      char c = hdr[p + strlen(k) + 2];
      v = c=='a'?eAlways:c=='n'?eNever:eLeave; };
    st("Block", r.Block); st("BlockBegin", r.BlockBegin); st("Label", r.Label); st("LabelBegin", r.LabelBegin); st("EndElse", r.EndElse);
    std::string out = RunChain(cur, s);
    std::cout << hdr << "\n" << out << "---\n";
  };
  while (std::getline(lines, line)) {
    // A heading closes the case before it. At the first one hdr is still empty, so run returns at
    // once.
    if (line.rfind("===", 0) == 0) { run(); hdr = line; cur.clear(); }
    else cur += line + "\n";
  }
  // The last case has no heading after it to start it.
  run();
}
}
namespace plexor::test {
TEST(Scratch, File) {
  const char* f = getenv("SCRATCHFILE");
  if (!f) GTEST_SKIP();
  std::ifstream in(f, std::ios::binary); std::stringstream ss; ss << in.rdbuf();
  TSettings s("");
  if (!getenv("FULL")) NoReturnRules(s);
  auto& r = s.Returns();
  if (!getenv("FULL")) { r.RemoveBadReturns = r.AddGoodReturns = r.RemoveVarReturns = r.NoReturnsInProperty = r.RemoveReturns = r.RemoveProcHeaderBlankLines = true; }
  std::string out = RunChain(ss.str(), s);
  std::ofstream o("/tmp/rw/out.pas", std::ios::binary); o << out;
}
}
