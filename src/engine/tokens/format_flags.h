#pragma once
#include <string>
#include <string_view>

#include "base/enum_set.h"

namespace plexor {

enum TFormatFlag : unsigned char {
  eAllFormat,
  eAddSpace,
  eRemoveSpace,
  eAddReturn,
  eRemoveReturn,
  eAlignVars,
  eAlignConst,
  eAlignTypeDef,
  eAlignAssign,
  eCapsReservedWord,
  eCapsSpecificWord,
  eIndent,
  eLineBreaking,
  eBlockStyle,
  eWarning,
  eFindReplace,
  eFindReplaceUses,
};
inline constexpr int FormatFlagCount = eFindReplaceUses + 1;
using TFormatFlags = TEnumSet<TFormatFlag, FormatFlagCount>;

// Enumeration value name, as "eAllFormat" (for dumps).
const char* FormatFlagName(TFormatFlag f);

// Reads a control comment: returns the new flag set; error receives a non-empty text
// when the comment carries the prefix but cannot be understood.
TFormatFlags ReadComment(TFormatFlags flags, std::string_view comment, std::string& error);

}  // namespace plexor
