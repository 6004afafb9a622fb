#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/framework/token_processor.h"

namespace plexor {

// A listed word lower-cased, and its listed spelling (the last of equal words wins).
struct TListedWord {
  std::string_view lower;
  std::string_view spelling;
};

// Gives every word on the user's word list the exact letter case the list spells it with.
class TSpecificWordCaps : public TTokenProcessor {
 public:
  TSpecificWordCaps();
  // Lookup may point into the object's own OwnLookup.
  TSpecificWordCaps(const TSpecificWordCaps&) = delete;
  TSpecificWordCaps& operator=(const TSpecificWordCaps&) = delete;

  int ChangeCount = 0;
  std::string LastChange;
  TRunCount RunCount() override { return {&ChangeCount, &LastChange}; }

  void OnRunStart() override;
  void FinalSummary() override;
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TSpecificWordCaps"; }

  bool Excluded(const TToken& token) const;

 private:
  // Sorted by length, then by the lower-cased word, so that each token costs a short binary
  // search rather than a scan of the list. The built-in words, the default list, are a table
  // the compiler builds; any other list is built at run start into OwnLookup.
  std::span<const TListedWord> Lookup;
  std::vector<TListedWord> OwnLookup;
  std::vector<std::string> OwnText;  // each word lower-cased, then as listed
  // Bit n: a listed word has n letters (bit 63: 63 or more), so that most tokens are passed
  // over without a look-up.
  std::uint64_t Lengths = 0;
};

}  // namespace plexor
