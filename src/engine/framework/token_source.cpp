/*
 * Gives the default pull step, in which GetNextToken retrieves a token, lets ProcessToken change
 * or replace it and returns it, and builds the place prefix for messages.
 */
#include "engine/framework/token_source.h"

#include "base/engine_error.h"

namespace plexor {

TokenPtr TTokenSource::RetrieveToken() {
  throw EngineError(std::string("TTokenSource.RetrieveToken not overriden in") + ClassName());
}

TokenPtr TTokenSource::GetNextToken() {
  TokenPtr token = RetrieveToken();
  Assert(token != nullptr, "GetNextToken: no token retrieved");
  ProcessToken(token);
  Assert(token != nullptr, "GetNextToken: no token processed");
  return token;
}

std::string TTokenSource::OriginalFileName() const { return GetFileName ? GetFileName() : std::string(); }

std::string TTokenSource::FilePlace(const TToken& token) const {
  std::string name = OriginalFileName();
  auto slash = name.find_last_of('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  if (token.YPosition > 0) name += " line " + std::to_string(token.YPosition) + ": ";
  return name;
}

}  // namespace plexor
