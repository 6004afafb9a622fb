// The --diff output: a patch that turns the original into the result.
#include "cli/unified_diff.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace plexor::cli {
namespace {

// Applies a unified diff as patch would, checking every context and removed line.
std::string Apply(const std::string& before, const std::string& diff) {
  // Lines keep their breaks, and a last line without one is kept as it is: "a\nb" gives "a\n" and
  // "b".
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < before.size();) {
    std::size_t nl = before.find('\n', from);
    if (nl == std::string::npos) nl = before.size() - 1;
    lines.push_back(before.substr(from, nl - from + 1));
    from = nl + 1;
  }
  std::istringstream in(diff);
  std::string line, out;
  std::getline(in, line);
  EXPECT_EQ(line.rfind("--- ", 0), 0u);
  std::getline(in, line);
  EXPECT_EQ(line.rfind("+++ ", 0), 0u);
  // Index of the first original line not yet copied or removed. It moves forward only, so hunks
  // must come in ascending order without overlap.
  std::size_t next = 0;
  std::vector<std::string> body;
  while (std::getline(in, line)) body.push_back(line);
  for (std::size_t i = 0; i < body.size(); ++i) {
    const std::string& l = body[i];
    // The marker speaks of the line above it, so the loop looks one line ahead before giving that
    // line its break back.
    const bool noBreak = i + 1 < body.size() && body[i + 1] == "\\ No newline at end of file";
    const std::string text = l.empty() ? "" : l.substr(1) + (noBreak ? "" : "\n");
    if (l.rfind("@@ -", 0) == 0) {
      std::size_t start = std::stoul(l.substr(4));
      const std::size_t comma = l.find(',');
      const std::size_t space = l.find(' ', 4);
      // The comma must stand before the space to belong to the old side; in "@@ -1 +1,2 @@" it
      // belongs to the new one. With a count of 0 the start names the line before the insertion,
      // so "-0,0" gives index 0, while "-15,6" gives 14.
      const bool empty = comma != std::string::npos && comma < space && std::stoul(l.substr(comma + 1)) == 0;
      const std::size_t first = empty ? start : start - 1;
      EXPECT_GE(first, next);
      for (; next < first; ++next) out += lines[next];
    } else if (l[0] == ' ' || l[0] == '-') {
      EXPECT_LT(next, lines.size());
      if (next < lines.size()) EXPECT_EQ(lines[next], text) << "line " << next + 1;
      if (l[0] == ' ') out += text;
      ++next;
    } else if (l[0] == '+') {
      out += text;
    } else {
      EXPECT_EQ(l, "\\ No newline at end of file");
    }
  }
  // Lines after the last hunk are unchanged and not in the diff.
  for (; next < lines.size(); ++next) out += lines[next];
  return out;
}

TEST(UnifiedDiff, EqualTextsGiveNothingAndHeadersNameBoth) {
  EXPECT_EQ(UnifiedDiff("a\nb\n", "a\nb\n", "x", "y"), "");
  EXPECT_EQ(UnifiedDiff("a\n", "b\n", "old.pas", "new.pas"), "--- old.pas\n+++ new.pas\n@@ -1 +1 @@\n-a\n+b\n");
  EXPECT_EQ(UnifiedDiff("", "a\n", "x", "x"), "--- x\n+++ x\n@@ -0,0 +1 @@\n+a\n");
  EXPECT_EQ(UnifiedDiff("a", "a\n", "x", "x"), "--- x\n+++ x\n@@ -1 +1 @@\n-a\n\\ No newline at end of file\n+a\n");
}

TEST(UnifiedDiff, HunksKeepThreeLinesOfContextAndSplitBetweenFarChanges) {
  std::string before, after;
  for (int i = 1; i <= 20; ++i) {
    before += std::to_string(i) + "\n";
    after += (i == 2 || i == 18 ? "x" : std::to_string(i)) + "\n";
  }
  EXPECT_EQ(UnifiedDiff(before, after, "f", "f"),
            "--- f\n+++ f\n@@ -1,5 +1,5 @@\n 1\n-2\n+x\n 3\n 4\n 5\n@@ -15,6 +15,6 @@\n 15\n 16\n 17\n-18\n+x\n 19\n 20\n");
}

// Random texts of few distinct lines (many equal lines, the hard case) and their edits: the
// diff always applies back to the result.
TEST(UnifiedDiff, EveryDiffTurnsTheOriginalIntoTheResult) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(17);
  const char* const words[] = {"begin", "end;", "", "x := 1;", "  y", "\r"};
  for (int round = 0; round < 400; ++round) {
    std::string before, after;
    const int n = static_cast<int>(random() % 40), m = static_cast<int>(random() % 40);
    for (int i = 0; i < n; ++i) before += std::string(words[random() % 6]) + "\n";
    if (random() % 2) {
      after = before;
      // Runs one to five times. The insertion point is any byte, so an edit can also split a line
      // in two.
      for (int e = static_cast<int>(random() % 5); e >= 0; --e) {
        const std::size_t at = after.empty() ? 0 : random() % after.size();
        after.insert(at, std::string(words[random() % 6]) + "\n");
      }
    } else {
      for (int i = 0; i < m; ++i) after += std::string(words[random() % 6]) + "\n";
    }
    // Takes off the final line break, which brings the "No newline" marker into play on either
    // side independently.
    if (random() % 4 == 0 && !before.empty()) before.pop_back();
    if (random() % 4 == 0 && !after.empty()) after.pop_back();
    const std::string diff = UnifiedDiff(before, after, "a", "b");
    EXPECT_EQ(diff.empty(), before == after);
    if (before != after) EXPECT_EQ(Apply(before, diff), after) << "round " << round << "\n" << diff;
  }
}

}  // namespace
}  // namespace plexor::cli
