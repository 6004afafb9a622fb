/*
 * Sends each Free Pascal source through the reader and the tokeniser, joins the token texts and
 * compares the result with the bytes of the file. The callback given to CheckEveryFile builds one
 * set of objects and takes files from its queue. For each file it returns an empty text on success
 * or a message about the first difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/settings/settings.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/tokeniser.h"
#include "support/corpus_files.h"
#include "support/pipeline_harness.h"

namespace plexor {
namespace {

const char* const kCorpus = "/usr/share/fpcsrc/3.2.2";

std::vector<std::filesystem::path> CorpusFiles() { return plexor::test::FreePascalSourceFiles(); }

// Every Free Pascal source comes back byte for byte from its tokens.
TEST(TokeniserCorpus, JoiningTheTokensGivesEveryFileBack) {
  if (!std::filesystem::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  const auto files = CorpusFiles();
  ASSERT_FALSE(files.empty());

  std::atomic<std::uintmax_t> bytes{0};
  test::ReportFailures(test::CheckEveryFile(files, [&](test::TFileQueue& queue) {
    // One reader and tokeniser serve many units, as in a converter.
    TSettings settings("");
    test::TTestLog log(settings);
    TStringReader reader;
    TTokeniser tokeniser;
    tokeniser.SetReader(&reader);
    tokeniser.SetLog(log.Get());
    tokeniser.SetSettings(&settings);
    queue.Each([&](const std::filesystem::path&, const std::string& source) -> std::string {
      reader.SetText(source);
      std::string joined;
      joined.reserve(source.size());
      for (;;) {
        auto t = tokeniser.GetNextToken();
        if (t->TokenType == ttEOF) break;
        joined += t->SourceCode;
      }
      tokeniser.OnFileEnd();
      // The reader keeps the mark out of the text it hands to the tokeniser, so no token holds it.
      // Without this line a file with a mark would come out three bytes short.
      joined.insert(0, reader.ByteOrderMark);
      bytes += source.size();
      if (joined == source) return {};
      // Giving both ends stops the comparison at the shorter text. If the joined text is merely
      // cut short, the reported offset is its length.
      const auto diff = std::mismatch(source.begin(), source.end(), joined.begin(), joined.end());
      std::ostringstream msg;
      msg << source.size() << " bytes in, " << joined.size() << " bytes out, first difference at byte "
          << (diff.first - source.begin());
      return msg.str();
    });
  }));
  std::cout << "tokenised " << files.size() << " files, " << bytes.load() << " bytes\n";
}

}  // namespace
}  // namespace plexor
