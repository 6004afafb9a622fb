#pragma once
// Tables of cases: every row checked in turn, a failure naming its row; and the names a
// parameterised suite gives its rows.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace plexor::test {

// Calls check with every row of the table; a failure says which row it came from.
template <typename Rows, typename Check>
void ForEachCase(const Rows& rows, Check check) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    check(row);
  }
}

// A row's name as a test name: every character but a letter or a digit becomes '_'.
inline std::string CaseName(std::string_view name) {
  std::string n(name);
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

// For INSTANTIATE_TEST_SUITE_P: each row is named by its name field.
struct TRowName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return CaseName(info.param.name);
  }
};

}  // namespace plexor::test
