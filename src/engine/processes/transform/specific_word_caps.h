#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/framework/token_processor.h"

namespace plexor {

// Gives every word on the user's word list the exact letter case the list spells it with.
class TSpecificWordCaps : public TTokenProcessor {
 public:
  TSpecificWordCaps();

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
  // Lower-cased word to its listed spelling (the last of equal words wins), built at run start
  // from the settings so each token costs one look-up rather than a scan of the list.
  // Looked up by string_view, so that a token's lower-cased text needs no string of its own.
  struct THash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::string, THash, std::equal_to<>> Lookup;
  // Bit n: a listed word has n letters (bit 63: 63 or more), so that most tokens are passed
  // over without a look-up.
  std::uint64_t Lengths = 0;
};

}  // namespace plexor
