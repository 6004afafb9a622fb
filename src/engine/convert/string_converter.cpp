/*
 * Feeds a string to the inherited converter as a run with a single unit and hands back what the
 * in-memory writer gathered.
 */
#include "engine/convert/string_converter.h"

namespace plexor {

TStringConverter::TStringConverter() { Init(); }

TStringConverter::~TStringConverter() {
  // The gathered text of an unfinished unit is never delivered.
  if (Writer) Writer->Discard();
}

std::unique_ptr<TCodeReader> TStringConverter::CreateReader() {
  return std::make_unique<TStringReader>();
}

std::unique_ptr<TCodeWriter> TStringConverter::CreateWriter() {
  return std::make_unique<TStringWriter>();
}

void TStringConverter::Convert() {
  BeginRun();
  StringReader().SetText(InputText);
  // Result outlives a run, so without this a unit that delivers nothing would leave the previous
  // text there.
  StringWriter().Reset();
  succeeded_ = DoConvertUnit();
  ++FileCount;
  EndRun();
}

std::optional<std::string> TStringConverter::ConvertText(const std::string& text) {
  InputText = text;
  Convert();
  if (!succeeded_) return std::nullopt;
  return StringWriter().Result;
}

}  // namespace plexor
