#include "cli/unified_diff.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/convert/file_reader.h"

namespace plexor::cli {

namespace {

// Each line with its line break, so that a last line without one differs from the same
// text with one.
std::vector<std::string_view> SplitLines(const std::string& text) {
  std::vector<std::string_view> lines;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t nl = text.find('\n', from);
    const std::size_t end = nl == std::string::npos ? text.size() : nl + 1;
    lines.emplace_back(text.data() + from, end - from);
    from = end;
  }
  return lines;
}

// Myers' difference in linear space: marks the lines of a to delete and of b to insert.
class TDiff {
 public:
  TDiff(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b)
      : a_(a), b_(b), deleted_(a.size()), inserted_(b.size()) {
    const std::size_t size = 2 * (a.size() + b.size()) + 4;
    forward_.resize(size);
    backward_.resize(size);
    Compare(0, static_cast<long>(a.size()), 0, static_cast<long>(b.size()));
  }
  std::vector<bool> deleted_, inserted_;

 private:
  void Compare(long aLo, long aHi, long bLo, long bHi) {
    while (aLo < aHi && bLo < bHi && a_[aLo] == b_[bLo]) ++aLo, ++bLo;
    while (aLo < aHi && bLo < bHi && a_[aHi - 1] == b_[bHi - 1]) --aHi, --bHi;
    if (aLo == aHi) {
      for (long j = bLo; j < bHi; ++j) inserted_[j] = true;
      return;
    }
    if (bLo == bHi) {
      for (long i = aLo; i < aHi; ++i) deleted_[i] = true;
      return;
    }
    long xs, ys, xe, ye;
    MiddleSnake(aLo, aHi, bLo, bHi, xs, ys, xe, ye);
    Compare(aLo, aLo + xs, bLo, bLo + ys);
    Compare(aLo + xe, aHi, bLo + ye, bHi);
  }

  // The middle snake of the box, from (xs, ys) to (xe, ye) relative to its corner.
  void MiddleSnake(long aLo, long aHi, long bLo, long bHi, long& xs, long& ys, long& xe, long& ye) {
    const long n = aHi - aLo, m = bHi - bLo, delta = n - m;
    const long offset = n + m + 1;
    const bool odd = (delta & 1) != 0;
    long* vf = forward_.data() + offset;
    long* vb = backward_.data() + offset;
    vf[1] = 0;
    vb[1] = 0;
    for (long d = 0; d <= (n + m + 1) / 2; ++d) {
      for (long k = -d; k <= d; k += 2) {
        long x = (k == -d || (k != d && vf[k - 1] < vf[k + 1])) ? vf[k + 1] : vf[k - 1] + 1;
        long y = x - k;
        const long x0 = x, y0 = y;
        while (x < n && y < m && a_[aLo + x] == b_[bLo + y]) ++x, ++y;
        vf[k] = x;
        const long c = delta - k;
        if (odd && c >= -(d - 1) && c <= d - 1 && vf[k] + vb[c] >= n) {
          xs = x0, ys = y0, xe = x, ye = y;
          return;
        }
      }
      for (long k = -d; k <= d; k += 2) {
        long x = (k == -d || (k != d && vb[k - 1] < vb[k + 1])) ? vb[k + 1] : vb[k - 1] + 1;
        long y = x - k;
        const long x0 = x, y0 = y;
        while (x < n && y < m && a_[aHi - 1 - x] == b_[bHi - 1 - y]) ++x, ++y;
        vb[k] = x;
        const long c = delta - k;
        if (!odd && c >= -d && c <= d && vb[k] + vf[c] >= n) {
          xs = n - x, ys = m - y, xe = n - x0, ye = m - y0;
          return;
        }
      }
    }
    xs = ys = 0, xe = n, ye = m;  // not reached: the paths always meet
  }

  const std::vector<std::string_view>& a_;
  const std::vector<std::string_view>& b_;
  std::vector<long> forward_, backward_;
};

struct TOp {
  char Kind;  // ' ', '-', '+'
  std::size_t A, B;  // the line's index in before and after (the next one for an insertion or deletion)
};

std::string Range(std::size_t start, std::size_t count) {
  // Unified diff counts from 1; an empty range names the line before it.
  const std::size_t first = count == 0 ? start : start + 1;
  return count == 1 ? std::to_string(first) : std::to_string(first) + "," + std::to_string(count);
}

}  // namespace

std::string UnifiedDiff(const std::string& before, const std::string& after, const std::string& beforeName,
                        const std::string& afterName) {
  if (before == after) return "";
  const std::vector<std::string_view> aItems = SplitLines(before), bItems = SplitLines(after);
  const TDiff diff(aItems, bItems);

  std::vector<TOp> ops;
  for (std::size_t i = 0, j = 0; i < aItems.size() || j < bItems.size();) {
    if (i < aItems.size() && diff.deleted_[i])
      ops.push_back({'-', i++, j});
    else if (j < bItems.size() && diff.inserted_[j])
      ops.push_back({'+', i, j++});
    else
      ops.push_back({' ', i++, j++});
  }

  const std::size_t context = 3;
  // patch takes a header's name up to a tab: a name with a blank in it gets one after it,
  // as git writes it.
  auto header = [](const std::string& name) {
    return name.find_first_of(" \t") == std::string::npos ? name + "\n" : name + "\t\n";
  };
  std::string out = "--- " + header(beforeName) + "+++ " + header(afterName);
  auto line = [&](char kind, const TOp& op) {
    const std::string_view text = kind == '+' ? bItems[op.B] : aItems[op.A];
    out += kind;
    out += text;
    if (text.empty() || text.back() != '\n') out += "\n\\ No newline at end of file\n";
  };
  for (std::size_t k = 0; k < ops.size();) {
    if (ops[k].Kind == ' ') {
      ++k;
      continue;
    }
    // A hunk: from context lines before the change to context lines after the last change
    // that lies within twice the context of the one before.
    std::size_t start = k >= context ? k - context : 0;
    std::size_t end = k;
    for (std::size_t last = k; end < ops.size(); ++end) {
      if (ops[end].Kind != ' ') last = end;
      else if (end - last > 2 * context) break;
    }
    while (end > k && ops[end - 1].Kind == ' ') --end;
    end = std::min(ops.size(), end + context);
    std::size_t aCount = 0, bCount = 0;
    for (std::size_t t = start; t < end; ++t) {
      if (ops[t].Kind != '+') ++aCount;
      if (ops[t].Kind != '-') ++bCount;
    }
    out += "@@ -" + Range(ops[start].A, aCount) + " +" + Range(ops[start].B, bCount) + " @@\n";
    for (std::size_t t = start; t < end; ++t) line(ops[t].Kind, ops[t]);
    k = end;
  }
  return out;
}

std::string ReadableText(const std::string& bytes) {
  const auto encoding = TFileReader::EncodingOf(bytes);
  if (encoding == TFileReader::TEncoding::Bytes) return bytes;
  std::string why;
  std::string text = TFileReader::DecodeUtf16(bytes, encoding, why);
  return why.empty() ? text : bytes;
}

std::string DiffHeaderName(const std::string& name) {
  const std::string normal = std::filesystem::path(name).lexically_normal().string();
  return normal.empty() ? name : normal;
}

}  // namespace plexor::cli
