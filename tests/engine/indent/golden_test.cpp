// An example unit formatted with the default settings gives the checked expected text, and
// formatting that text again changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/format.h"

namespace plexor::test {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(PLEXOR_FIXTURES) + "/golden/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Golden, SampleUnitWithDefaultSettings) {
  TSettings settings("");
  VerifyFormat(Fixture("sample.expected.pas"), Fixture("sample.pas"), settings,
               {.format = ThroughConverter()});
}

}  // namespace
}  // namespace plexor::test
