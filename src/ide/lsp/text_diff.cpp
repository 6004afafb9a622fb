#include "ide/lsp/text_diff.h"

#include <algorithm>

#include "base/text.h"

namespace plexor::lsp {

namespace {

// Beyond this many changed lines the walk's memory grows too large: the lines between
// the common head and tail then make one edit.
constexpr int kMaxDifferences = 2000;

// Myers' greedy O(ND) walk over the lines between the common head and tail; marks every
// old and new line that is kept.
void MarkCommon(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b, int a0, int a1,
                int b0, int b1, std::vector<bool>& keepA, std::vector<bool>& keepB) {
  const int n = a1 - a0, m = b1 - b0;
  if (n == 0 || m == 0) return;
  const int max = std::min(n + m, kMaxDifferences);
  const int offset = max + 1;
  std::vector<int> v(2 * max + 3, 0);
  // For each step, the furthest x of the diagonals -d-1 .. d+1 before it.
  std::vector<std::vector<int>> trace;
  int found = -1;
  for (int d = 0; d <= max && found < 0; ++d) {
    trace.emplace_back(v.begin() + offset - d - 1, v.begin() + offset + d + 2);
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                              : v[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && a[a0 + x] == b[b0 + y]) ++x, ++y;
      v[offset + k] = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
  }
  if (found < 0) return;
  int x = n, y = m;
  for (int d = found; d >= 0; --d) {
    const std::vector<int>& pv = trace[d];
    auto at = [&](int k) { return pv[k + d + 1]; };
    const int k = x - y;
    const int prevK = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
    const int prevX = at(prevK);
    const int prevY = prevX - prevK;
    while (x > prevX && y > prevY) {
      --x, --y;
      keepA[a0 + x] = true;
      keepB[b0 + y] = true;
    }
    x = prevX;
    y = prevY;
  }
}

}  // namespace

std::vector<TLineEdit> LineDiff(std::string_view oldText, std::string_view newText) {
  const std::vector<std::string_view> a = SplitLines(oldText, TLineBreaks::Keep),
                                       b = SplitLines(newText, TLineBreaks::Keep);
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  int head = 0;
  while (head < n && head < m && a[head] == b[head]) ++head;
  int tail = 0;
  while (tail < n - head && tail < m - head && a[n - 1 - tail] == b[m - 1 - tail]) ++tail;

  std::vector<bool> keepA(n, false), keepB(m, false);
  for (int i = 0; i < head; ++i) keepA[i] = keepB[i] = true;
  for (int i = 0; i < tail; ++i) keepA[n - 1 - i] = keepB[m - 1 - i] = true;
  MarkCommon(a, b, head, n - tail, head, m - tail, keepA, keepB);

  std::vector<TLineEdit> edits;
  // Line starts of the old text, for the edits' positions; one past the last line is its end.
  const TTextPosition end = EndPosition(oldText);
  auto lineStart = [&](int line) { return line < n ? TTextPosition{line, 0} : end; };
  int i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && keepA[i] && keepB[j]) {
      ++i, ++j;
      continue;
    }
    TLineEdit edit;
    edit.FirstLine = i;
    while (i < n && !keepA[i]) ++i;
    while (j < m && !keepB[j]) edit.NewText += b[j++];
    edit.EndLine = i;
    edit.Start = lineStart(edit.FirstLine);
    edit.End = lineStart(edit.EndLine);
    edits.push_back(std::move(edit));
  }
  return edits;
}

}  // namespace plexor::lsp
