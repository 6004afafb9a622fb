/*
 * Recases a text in place, byte by byte, so its length never changes.
 */
#include "engine/processes/caps/case_change.h"

#include "engine/tokens/token.h"

namespace plexor {

void ApplyCapitalisation(std::string& text, TCapitalisationType caps) {
  switch (caps) {
    case ctUpper:
      for (char& c : text) c = AsciiUpper(c);
      break;
    case ctLower:
      for (char& c : text) c = AsciiLower(c);
      break;
    case ctMixed: {
      bool startOfWord = true;
      for (char& c : text) {
        if (startOfWord) c = AsciiUpper(c);
        // Only a space starts a new word: "ab cd" becomes "Ab Cd", but "ab_cd" becomes "Ab_cd".
        startOfWord = c == ' ';
      }
      break;
    }
    case ctLeaveAlone:
      break;
  }
}

}  // namespace plexor
