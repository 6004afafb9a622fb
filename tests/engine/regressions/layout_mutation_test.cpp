// Real units with their layout shaken: lines joined, lines broken, blanks, blank lines and
// comments put between tokens, never anything the compiler would read differently. Such a
// change must never change the program, and the result must settle: formatted once more it
// stays as it is. A unit the converter formats as it stands must not be refused once shaken.
//
// The suite shakes a fixed share of the Free Pascal sources with a fixed seed, so it gives the
// same answer on every run. By hand: PLEXOR_MUTATION_SEED=N for another shake,
// PLEXOR_MUTATION_EVERY=1 for every unit (the default takes one in 16),
// PLEXOR_MUTATION_KEEP=DIR to keep each failing unit's shaken text there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "corpus/invariants.h"
#include "corpus/symptoms.h"
#include "engine/convert/string_converter.h"
#include "engine/tokens/lexeme_rule.h"
#include "support/corpus_files.h"
#include "support/test_log.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;

unsigned long long EnvNumber(const char* name, unsigned long long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

// A small generator of our own: the same numbers on every platform.
class TShaker {
 public:
  explicit TShaker(unsigned long long seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  unsigned Next(unsigned n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<unsigned>(state_ % n);
  }

 private:
  unsigned long long state_;
};

unsigned long long PathSeed(const std::string& path, unsigned long long seed) {
  unsigned long long h = 1469598103934665603ull ^ seed;
  for (unsigned char c : path) h = (h ^ c) * 1099511628211ull;
  return h;
}

bool IsLineComment(const TToken& t) { return t.TokenType == ttComment && t.SourceCode.rfind("//", 0) == 0; }
// Inside an asm block line breaks end instructions; and "asm" and its "end" are left alone.
bool InAsmBlock(const TToken& t) { return t.InAsm || t.Word == wAsm; }

// The text with its layout shaken between the tokens the context read from it.
std::string Shake(const std::vector<TokenPtr>& tokens, TShaker& shaker) {
  std::string out;
  const TToken* before = nullptr;  // the last token written that is no blank
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const TToken& t = *tokens[i];
    const TToken* next = i + 1 < tokens.size() ? tokens[i + 1].get() : nullptr;
    const bool asmNear = InAsmBlock(t) || (before && InAsmBlock(*before)) || (next && InAsmBlock(*next));
    const bool afterLineComment = before && IsLineComment(*before);
    if (t.TokenType == ttReturn && !asmNear) {
      // An unclosed string before it would run on into the next line.
      const bool mayJoin = !afterLineComment && !t.FormatFlags.Contains(eRemoveReturn);
      switch (shaker.Next(10)) {
        case 0:
          if (mayJoin) {
            out += ' ';
            continue;
          }
          break;
        case 1:
          out += t.SourceCode;  // a blank line more
          break;
        case 2:
          if (!afterLineComment) out += "  ";  // blanks at the end of the line
          break;
        case 3:
          if (!afterLineComment) out += " {c}";
          break;
        default:
          break;
      }
      out += t.SourceCode;
      before = &t;
      continue;
    }
    if (t.TokenType == ttWhiteSpace && !asmNear && !afterLineComment) {
      switch (shaker.Next(10)) {
        case 0:
          out += "\n";  // a line broken here
          continue;
        case 1:
          out += t.SourceCode + "{ shaken }" + t.SourceCode;
          continue;
        case 2:
          out += t.SourceCode + t.SourceCode + "   ";
          continue;
        default:
          break;
      }
    }
    out += t.SourceCode;
    if (t.TokenType != ttWhiteSpace) before = &t;
    // Two tokens that touch: a blank or a line break between them where the compiler reads
    // the two apart all the same.
    if (next && t.IsSolid() && next->IsSolid() && !asmNear && !MustStayTogether(t.SourceCode, next->SourceCode)) {
      const unsigned pick = shaker.Next(24);
      if (pick == 0) out += ' ';
      if (pick == 1) out += '\n';
    }
  }
  return out;
}

struct TMode {
  const char* name;
  std::function<void(TSettings&)> adjust;
};

const TMode kModes[] = {
    {"clarify", [](TSettings&) {}},
    {"obfuscate", [](TSettings& s) { s.Obfuscate().Enabled = true; }},
};

// What the converter says when it refuses a unit, and its result otherwise.
struct TConversion {
  std::optional<std::string> text;
  std::string failure;
};

TEST(MutationCorpus, LayoutOnlyChangesKeepTheProgramAndSettle) {
  if (!fs::is_directory(test::kFreePascalSources)) GTEST_SKIP() << "the Free Pascal sources are not installed";
  const unsigned long long seed = EnvNumber("PLEXOR_MUTATION_SEED", 1);
  const unsigned long long every = std::max(1ull, EnvNumber("PLEXOR_MUTATION_EVERY", 16));
  std::vector<fs::path> files;
  const auto all = test::FreePascalSourceFiles();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (i % every == 0) files.push_back(all[i]);

  const auto failures = test::CheckEveryFile(files, [&](test::TFileQueue& queue) {
    struct TLane {
      std::unique_ptr<TSettings> settings;
      std::unique_ptr<test::TTestLogPlace> place;
      std::unique_ptr<TStringConverter> converter;
      std::string failure;
    };
    std::vector<TLane> lanes(std::size(kModes));
    for (std::size_t m = 0; m < lanes.size(); ++m) {
      auto& lane = lanes[m];
      lane.settings = std::make_unique<TSettings>("");
      lane.settings->WriteOnDestroy = false;
      kModes[m].adjust(*lane.settings);
      lane.place = std::make_unique<test::TTestLogPlace>(*lane.settings);
      lane.converter = std::make_unique<TStringConverter>();
      lane.converter->SetSettings(lane.settings.get());
      lane.converter->GuiMessages = false;
      auto note = [&lane](const std::string& text) {
        if (text.rfind("Could not convert the unit: ", 0) == 0) lane.failure = text;
      };
      lane.converter->OnStatusMessage = note;
      lane.converter->OnErrorMessage = note;
    }
    TSettings checkSettings("");
    checkSettings.WriteOnDestroy = false;
    test::TTestLog checkLog(checkSettings);
    auto convert = [&](TLane& lane, const std::string& name, const std::string& text) {
      lane.failure.clear();
      lane.converter->FileName = name;
      TConversion c;
      c.text = lane.converter->ConvertText(text);
      c.failure = lane.failure;
      return c;
    };

    auto check = [&](const fs::path& file, const std::string& source, std::string& shaken) -> std::string {
      const auto sourceTokens = invariants::ContextTokens(source, checkSettings, *checkLog.Get());
      TShaker shaker(PathSeed(file.filename().string(), seed));
      shaken = Shake(sourceTokens, shaker);
      const auto shakenTokens = invariants::SourceTokens(shaken, checkSettings, *checkLog.Get());
      for (std::size_t m = 0; m < lanes.size(); ++m) {
        auto& lane = lanes[m];
        const std::string mode = kModes[m].name;
        const TConversion original = convert(lane, file.string(), source);
        if (!original.text) continue;  // refused as it stands: nothing to compare
        const TConversion once = convert(lane, file.string(), shaken);
        // More tokens than the writer takes: refused by design.
        if (!once.text && once.failure.find("Too many tokens") != std::string::npos) continue;
        if (!once.text) return mode + ": refused once shaken: " + once.failure;
        std::string problem =
            invariants::Check(shakenTokens, invariants::StartsWithByteOrderMark(shaken), *once.text, *lane.settings,
                              *checkLog.Get());
        if (problem.empty()) problem = invariants::TailKept(shakenTokens, *once.text);
        if (!problem.empty()) return mode + ": " + problem;
        const TConversion twice = convert(lane, file.string(), *once.text);
        if (twice.text != once.text) return mode + ": formatted again, it changes";
        if (lane.settings->Obfuscate().Enabled) continue;
        // A mark the unit as it stands does not show.
        const auto marks = symptoms::Find(shakenTokens, invariants::SourceTokens(*once.text, checkSettings,
                                                                                  *checkLog.Get()));
        const auto before = symptoms::Find(
            invariants::SourceTokens(source, checkSettings, *checkLog.Get()),
            invariants::SourceTokens(*original.text, checkSettings, *checkLog.Get()));
        for (int s = 0; s < symptoms::SymptomCount; ++s)
          if (!marks[s].empty() && before[s].empty())
            return mode + ": " + symptoms::SymptomName(s) + " once shaken: " + marks[s];
      }
      return {};
    };
    queue.Each([&](const fs::path& file, const std::string& source) -> std::string {
      std::string shaken;
      const std::string problem = check(file, source, shaken);
      if (const char* keep = std::getenv("PLEXOR_MUTATION_KEEP"); keep && *keep && !problem.empty()) {
        std::ofstream out(fs::path(keep) / file.filename(), std::ios::binary);
        out << shaken;
      }
      return problem;
    });
  });
  std::cout << files.size() << " units shaken (seed " << seed << ", one in " << every << "), " << failures.size()
            << " failed\n";
  test::ReportFailures(failures, 40);
  EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace plexor
