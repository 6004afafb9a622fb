// Every .pas and .pp file of the Free Pascal sources through the whole engine, as a user
// would run it: clarify and obfuscate with the defaults, and both again with every optional
// process switched on and every word list filled. For each file and pass: the conversion
// raises nothing and ends; the result keeps what it must (see invariants.h); and the result
// converted once more is compared with itself. One table sums the passes up. Files beyond
// the writer's token limit are reported; everything else that goes wrong fails the suite,
// a second pass that differs or a unit whose layout never settles too.
//
// PLEXOR_CORPUS_DIR names another folder of sources; PLEXOR_CORPUS_THREADS (else
// PLEXOR_TEST_THREADS, as CTest bounds the family corpus tests) the number of converters run
// side by side (one per thread; the default is one per core). PLEXOR_CORPUS_SYMPTOMS names a
// file that takes the marks found and the units left as they were, one a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "corpus/invariants.h"
#include "corpus/symptoms.h"
#include "engine/convert/string_converter.h"
#include "support/format.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;

const char* const kFreePascalSources = "/usr/share/fpcsrc/3.2.2";
// A conversion still running after this long is taken for a hang.
constexpr auto kHangLimit = std::chrono::seconds(180);
const std::string kTokenLimitText = "Could not convert the unit: Too many tokens (";
const std::string kUnsettledText = "Could not convert the unit: its layout still changes after ";

// Units whose layout cannot settle until another part is mended, by their path in the Free
// Pascal sources, with the cause. They are counted apart and fail nothing.
struct TKnownUnsettled {
  const char* path;
  const char* cause;
};
// Empty now: every unit of the sources settles. A unit that cannot settle until another part
// is mended goes here, with its cause.
const std::vector<TKnownUnsettled> kKnownUnsettled = {};

bool IsKnownUnsettled(const std::string& root, const std::string& path) {
  for (const auto& known : kKnownUnsettled)
    if (path == root + "/" + known.path) return true;
  return false;
}

std::string CorpusDir() {
  const char* dir = std::getenv("PLEXOR_CORPUS_DIR");
  return dir && *dir ? dir : kFreePascalSources;
}

unsigned ThreadCount() {
  for (const char* name : {"PLEXOR_CORPUS_THREADS", "PLEXOR_TEST_THREADS"})
    if (const char* n = std::getenv(name); n && std::atoi(n) > 0) return static_cast<unsigned>(std::atoi(n));
  return std::max(2u, std::thread::hardware_concurrency());
}

struct TSource {
  std::string path;
  std::uintmax_t size = 0;
};

// Largest first, so that no thread is left with a big file at the end.
std::vector<TSource> CorpusFiles(const std::string& root) {
  std::vector<TSource> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const auto ext = it->path().extension();
    if (it->is_regular_file(ec) && (ext == ".pas" || ext == ".pp"))
      files.push_back({it->path().string(), it->file_size(ec)});
  }
  std::sort(files.begin(), files.end(), [](const TSource& a, const TSource& b) {
    return a.size != b.size ? a.size > b.size : a.path < b.path;
  });
  return files;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every optional process on and every word list filled; the mode is set by the pass.
void EveryProcessOn(TSettings& s) {
  auto& r = s.Returns();
  r.RebreakLines = r.RemoveBadReturns = r.AddGoodReturns = r.RemoveExpressionReturns = true;
  r.RemoveVarReturns = r.NoReturnsInProperty = r.RemoveProcedureDefReturns = true;
  r.RemoveReturns = r.RemoveVarBlankLines = r.RemoveProcHeaderBlankLines = true;
  r.Block = r.BlockBegin = r.Label = r.LabelBegin = r.EndElse = eAlways;
  r.ReturnChars = rcLinefeed;
  r.NumReturnsAfterFinalEnd = 2;
  auto& sp = s.Spaces();
  sp.TabsToSpaces = sp.SpacesToTabs = sp.FixSpacing = sp.SpaceBeforeClassHeritage = true;
  sp.SpacesBeforeColonVar = sp.SpacesBeforeColonParam = sp.SpacesBeforeColonFn = 1;
  sp.SpacesBeforeColonClass = sp.SpacesBeforeColonCaseLabel = sp.SpacesBeforeColonLabel = 1;
  auto& i = s.Indent();
  i.IndentGlobals = i.IndentClasses = i.IndentProcedures = i.IndentBeginEnd = true;
  i.HasFirstLevelIndent = true;
  i.FirstLevelIndent = 4;
  auto& a = s.Align();
  a.AlignAssign = a.AlignConst = a.AlignTypedef = a.AlignVars = true;
  auto& c = s.Capitalisation();
  c.Enabled = true;
  c.ReservedWords = c.Constants = ctUpper;
  c.Operators = c.Directives = c.Types = ctMixed;
  s.SpecificWordCaps().Enabled = true;
  s.SpecificWordCaps().Words.push_back("WriteLn");
  s.SpecificWordCaps().Words.push_back("Integer");
  s.Replace().Enabled = true;
  s.Replace().Words = {"i;ii", "s;ss", "unix;UnixX"};
  s.Replace().SplitWords();
  auto& u = s.Uses();
  u.RemoveEnabled = u.InsertInterfaceEnabled = u.InsertImplementationEnabled = true;
  u.FindReplaceEnabled = true;
  u.Remove = {"strings", "objpas", "baseunix"};
  u.InsertInterface = {"SysUtils", "Classes"};
  u.InsertImplementation = {"Math", "StrUtils"};
  u.Find = {"dos", "windows"};
  u.Replace = {"SysUtils", "Types"};
  s.Clarify().Warnings = true;
  s.Obfuscate().Caps = ctUpper;
}

struct TPass {
  const char* name;
  std::function<void(TSettings&)> adjust;
};

const TPass kPasses[] = {
    {"clarify", [](TSettings&) {}},
    {"obfuscate", [](TSettings& s) { s.Obfuscate().Enabled = true; }},
    {"clarify, every process", [](TSettings& s) { EveryProcessOn(s); }},
    {"obfuscate, every process",
     [](TSettings& s) {
       EveryProcessOn(s);
       s.Obfuscate().Enabled = true;
       s.Returns().MaxLineLength = 60;
     }},
};
constexpr std::size_t kPassCount = std::size(kPasses);

struct TRow {
  std::atomic<long long> files{0}, bytes{0}, tokens{0}, overLimit{0}, secondDiffers{0}, failures{0};
  std::atomic<long long> knownUnsettled{0};  // listed in kKnownUnsettled, apart from secondDiffers
  // Sum of the per-file digests of the first pass's output: compare it before and after a change
  // that must keep every output byte.
  std::atomic<unsigned long long> digest{0};
  // Units by the passes the converter needed for them; the last counts those it gave up on.
  std::atomic<long long> passes[TConverter::kDefaultMaxPasses + 1]{};
  // Units left as they were (a block nesting the context cannot follow), and units with
  // each mark of a derailed nesting.
  std::atomic<long long> leftAsTheyWere{0};
  std::atomic<long long> symptoms[symptoms::SymptomCount] = {};
};

// FNV-1a of the file's name and its result; summed, so the order of the threads does not count.
unsigned long long OutputDigest(const std::string& path, const std::string& output) {
  unsigned long long h = 14695981039346656037ull;
  auto add = [&h](const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xff) * 1099511628211ull;
  };
  add(path);
  add(output);
  return h;
}

// One converter per pass, with its own settings and a log in this thread's folder.
class TWorker {
 public:
  TWorker() {
    for (std::size_t p = 0; p < kPassCount; ++p) {
      auto& lane = lanes_[p];
      lane.settings = std::make_unique<TSettings>("");
      lane.settings->WriteOnDestroy = false;
      kPasses[p].adjust(*lane.settings);
      lane.place = std::make_unique<test::TTestLogPlace>(*lane.settings);
      lane.converter = std::make_unique<TStringConverter>();
      lane.converter->SetSettings(lane.settings.get());
      auto note = [&lane](const std::string& text) {
        if (text.rfind("Could not convert the unit: ", 0) == 0) lane.failure = text;
      };
      lane.converter->OnStatusMessage = note;
      lane.converter->OnErrorMessage = note;
      lane.converter->GuiMessages = false;
    }
    checkSettings_.WriteOnDestroy = false;
    checkLog_ = std::make_unique<test::TTestLog>(checkSettings_);
  }

  enum class TOutcome { Kept, OverLimit, SecondDiffers, Failed, LeftAsItWas };
  std::vector<std::string> found;  // the symptoms of the last result, each empty or its line

  // The source's tokens, for the checks of all its passes.
  std::vector<TokenPtr> Read(const std::string& source) {
    return invariants::SourceTokens(source, checkSettings_, *checkLog_->Get());
  }

  // Converts one file in one pass; a problem text when it fails.
  TOutcome Run(std::size_t pass, const std::string& name, const std::string& source,
               const std::vector<TokenPtr>& sourceTokens, std::string& problem,
               unsigned long long& digest, int& passes) {
    auto& lane = lanes_[pass];
    const auto first = Convert(lane, name, source);
    passes = lane.converter->PassCount;
    digest = OutputDigest(name, first ? *first : "\x01no result");
    found.assign(symptoms::SymptomCount, std::string());
    if (!first) {
      if (lane.failure.rfind(kTokenLimitText, 0) == 0) return TOutcome::OverLimit;
      if (lane.failure.rfind(kUnsettledText, 0) == 0) {
        passes = TConverter::kDefaultMaxPasses + 1;
        problem = "never settles: " + lane.failure;
        return TOutcome::SecondDiffers;
      }
      if (lane.failure.find("; the unit is left as it was") != std::string::npos) {
        problem = lane.failure;
        return TOutcome::LeftAsItWas;
      }
      problem = lane.failure.empty() ? "no result and no message" : lane.failure;
      return TOutcome::Failed;
    }
    problem = invariants::Check(sourceTokens, invariants::StartsWithByteOrderMark(source), *first,
                                *lane.settings, *checkLog_->Get());
    if (problem.empty()) problem = invariants::TailKept(sourceTokens, *first);
    if (!problem.empty()) return TOutcome::Failed;
    found = symptoms::Find(sourceTokens, Read(*first));
    // Obfuscation takes indentation away and breaks lines anywhere: only tokens run
    // together mean something there.
    if (lane.settings->Obfuscate().Enabled) found[symptoms::sFinalEndIndented] = found[symptoms::sHeadingIndented] = "";
    const auto second = Convert(lane, name, *first);
    if (!second && lane.failure.rfind(kTokenLimitText, 0) != 0) {
      problem = "the second pass: " + lane.failure;
      return TOutcome::Failed;
    }
    if (second == first) return TOutcome::Kept;
    problem = "the second pass differs";
    return TOutcome::SecondDiffers;
  }

 private:
  struct TLane {
    std::unique_ptr<TSettings> settings;
    std::unique_ptr<test::TTestLogPlace> place;
    std::unique_ptr<TStringConverter> converter;
    std::string failure;
  };

  static std::optional<std::string> Convert(TLane& lane, const std::string& name, const std::string& text) {
    lane.failure.clear();
    lane.converter->FileName = name;
    return lane.converter->ConvertText(text);
  }

  TLane lanes_[kPassCount];
  TSettings checkSettings_{""};
  std::unique_ptr<test::TTestLog> checkLog_;
};

// Watches the conversions under way; one that runs past the limit ends the suite, naming it.
class TWatchdog {
 public:
  explicit TWatchdog(unsigned workers) : started_(workers), what_(workers) {}
  ~TWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  void Start() {
    thread_ = std::thread([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
        const auto now = std::chrono::steady_clock::now();
        for (std::size_t w = 0; w < started_.size(); ++w)
          if (!what_[w].empty() && now - started_[w] > kHangLimit) {
            std::fprintf(stderr, "HANG: %s has been converting for more than %lld s\n", what_[w].c_str(),
                         static_cast<long long>(kHangLimit.count()));
            std::fflush(stderr);
            std::abort();
          }
      }
    });
  }
  void Begin(unsigned worker, std::string what) {
    std::lock_guard<std::mutex> lock(mutex_);
    started_[worker] = std::chrono::steady_clock::now();
    what_[worker] = std::move(what);
  }
  void End(unsigned worker) {
    std::lock_guard<std::mutex> lock(mutex_);
    what_[worker].clear();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::vector<std::chrono::steady_clock::time_point> started_;
  std::vector<std::string> what_;
  std::thread thread_;
};

void PrintTable(const TRow (&rows)[kPassCount], double seconds, unsigned threads) {
  std::ostringstream out;
  out << "\n"
      << std::left << std::setw(26) << "pass" << std::right << std::setw(7) << "files" << std::setw(12)
      << "bytes" << std::setw(11) << "tokens" << std::setw(12) << "over limit" << std::setw(15)
      << "second differs" << std::setw(10) << "failures" << std::setw(18) << "output digest"
      << std::setw(11) << "left as is";
  for (int s = 0; s < symptoms::SymptomCount; ++s) out << std::setw(18) << symptoms::SymptomName(s);
  out << "\n";
  for (std::size_t p = 0; p < kPassCount; ++p) {
    const TRow& r = rows[p];
    out << std::left << std::setw(26) << kPasses[p].name << std::right << std::setw(7) << r.files
        << std::setw(12) << r.bytes << std::setw(11) << r.tokens << std::setw(12) << r.overLimit
        << std::setw(15) << r.secondDiffers << std::setw(10) << r.failures << "  " << std::hex
        << std::setw(16) << std::setfill('0') << r.digest.load() << std::setfill(' ') << std::dec
        << std::setw(11) << r.leftAsTheyWere;
    for (int s = 0; s < symptoms::SymptomCount; ++s) out << std::setw(18) << r.symptoms[s];
    out << "\n";
  }
  out << "\nunits by passes needed (the last column: never settled); listed as unsettled\n";
  for (std::size_t p = 0; p < kPassCount; ++p) {
    out << std::left << std::setw(26) << kPasses[p].name << std::right;
    for (const auto& n : rows[p].passes) out << std::setw(7) << n.load();
    out << std::setw(7) << rows[p].knownUnsettled.load() << "\n";
  }
  out << std::fixed << std::setprecision(1) << seconds << " s on " << threads << " threads\n";
  std::cout << out.str() << std::flush;
}

TEST(Corpus, EveryFileInEveryPassKeepsItsProgram) {
  const std::string root = CorpusDir();
  if (!fs::is_directory(root)) GTEST_SKIP() << root << " is not installed";
  const auto files = CorpusFiles(root);
  ASSERT_FALSE(files.empty()) << "no sources in " << root;

  const unsigned threads = ThreadCount();
  TRow rows[kPassCount];
  std::mutex failuresLock;
  std::vector<std::string> failures;
  std::vector<std::string> symptomFiles;
  std::vector<std::string> leftFiles;  // "pass: the converter's message"
  std::atomic<std::size_t> next{0};
  TWatchdog watchdog(threads);
  watchdog.Start();
  const auto start = std::chrono::steady_clock::now();

  auto work = [&](unsigned id) {
    TWorker worker;
    // Each file once per pass; the passes of one file stay together so it is read once.
    for (std::size_t i; (i = next++) < files.size();) {
      const std::string source = ReadFile(files[i].path);
      const auto sourceTokens = worker.Read(source);
      const auto tokens = static_cast<long long>(sourceTokens.size());
      for (std::size_t p = 0; p < kPassCount; ++p) {
        watchdog.Begin(id, files[i].path + " (" + kPasses[p].name + ")");
        std::string problem;
        unsigned long long digest = 0;
        int passes = 0;
        const auto outcome = worker.Run(p, files[i].path, source, sourceTokens, problem, digest, passes);
        watchdog.End(id);
        TRow& row = rows[p];
        row.digest += digest;
        for (int s = 0; s < symptoms::SymptomCount; ++s)
          if (!worker.found[static_cast<std::size_t>(s)].empty()) {
            ++row.symptoms[s];
            std::lock_guard<std::mutex> lock(failuresLock);
            symptomFiles.push_back(std::string(kPasses[p].name) + ": " + files[i].path + ": " +
                                   symptoms::SymptomName(s) + ": " + worker.found[static_cast<std::size_t>(s)]);
          }
        ++row.files;
        row.bytes += static_cast<long long>(source.size());
        row.tokens += tokens;
        if (passes > 0) ++row.passes[std::min(passes, TConverter::kDefaultMaxPasses + 1) - 1];
        switch (outcome) {
          case TWorker::TOutcome::Kept:
            break;
          case TWorker::TOutcome::LeftAsItWas: {
            ++row.leftAsTheyWere;
            std::lock_guard<std::mutex> lock(failuresLock);
            leftFiles.push_back(std::string(kPasses[p].name) + ": left as is: " + problem);
            break;
          }
          case TWorker::TOutcome::OverLimit:
            ++row.overLimit;
            break;
          case TWorker::TOutcome::SecondDiffers: {
            if (IsKnownUnsettled(root, files[i].path)) {
              ++row.knownUnsettled;
              break;
            }
            ++row.secondDiffers;
            std::lock_guard<std::mutex> lock(failuresLock);
            failures.push_back(std::string(kPasses[p].name) + ": " + files[i].path + ": " + problem);
            break;
          }
          case TWorker::TOutcome::Failed: {
            ++row.failures;
            std::lock_guard<std::mutex> lock(failuresLock);
            failures.push_back(std::string(kPasses[p].name) + ": " + files[i].path + ": " + problem);
            break;
          }
        }
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t);
  for (auto& t : pool) t.join();

  PrintTable(rows, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), threads);
  // A file whose second pass differs is a failure of its own (above), so no pass has a ceiling.
  std::sort(failures.begin(), failures.end());
  for (std::size_t i = 0; i < failures.size() && i < 40; ++i) ADD_FAILURE() << failures[i];
  EXPECT_TRUE(failures.empty()) << failures.size() << " conversions failed";
  // A formatted unit never shows the marks of a derailed block nesting. Units that showed
  // them when this check came are listed in tests/fixtures/corpus/known_symptoms.txt (pass,
  // path, symptom): each is a fault still to mend, and the list may only shrink.
  std::sort(symptomFiles.begin(), symptomFiles.end());
  if (const char* list = std::getenv("PLEXOR_CORPUS_SYMPTOMS"); list && *list) {
    std::ofstream out(list);
    for (const auto& line : symptomFiles) out << line << "\n";
    std::sort(leftFiles.begin(), leftFiles.end());
    for (const auto& line : leftFiles) out << line << "\n";
  }
  std::vector<std::string> known;
  {
    std::ifstream in(std::string(PLEXOR_FIXTURES) + "/corpus/known_symptoms.txt");
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') known.push_back(line);
  }
  // A line of the list is a found mark without its line text.
  const auto isKnown = [&](const std::string& found) {
    for (const auto& k : known)
      if (found.rfind(k + ": ", 0) == 0) return true;
    return false;
  };
  std::size_t knownFound = 0;
  std::vector<std::string> unknown;
  for (const auto& found : symptomFiles) {
    if (isKnown(found))
      ++knownFound;
    else
      unknown.push_back(found);
  }
  std::cout << knownFound << " marks of a derailed nesting in units listed as known, " << unknown.size()
            << " elsewhere\n";
  symptomFiles = unknown;
  for (std::size_t i = 0; i < symptomFiles.size() && i < 40; ++i) ADD_FAILURE() << symptomFiles[i];

  EXPECT_TRUE(symptomFiles.empty()) << symptomFiles.size() << " units show a derailed nesting";
}

}  // namespace
}  // namespace plexor
