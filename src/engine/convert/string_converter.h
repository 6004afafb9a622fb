#pragma once
#include <optional>
#include <string>

#include "engine/convert/converter.h"
#include "engine/convert/string_writer.h"
#include "engine/tokens/string_reader.h"

namespace plexor {

// Converts text held in memory (standard input, tests) through the same engine path as
// files: one run of one unit, with the writer's trimming and final line breaks.
class TStringConverter : public TConverter {
 public:
  TStringConverter();
  ~TStringConverter() override;

  // The name messages give the text ("<stdin>" for standard input).
  std::string FileName;
  std::string InputText;

  // The run: converts InputText; the result is in StringWriter().Result when Succeeded().
  void Convert() override;
  bool Succeeded() const { return succeeded_; }
  // Convert for one text; nullopt when the unit could not be converted.
  std::optional<std::string> ConvertText(const std::string& text);

  std::string OriginalFileName() override { return FileName; }
  std::unique_ptr<TCodeReader> CreateReader() override;
  std::unique_ptr<TCodeWriter> CreateWriter() override;
  const char* ClassName() const override { return "TStringConverter"; }

  TStringReader& StringReader() { return static_cast<TStringReader&>(*Reader); }
  TStringWriter& StringWriter() { return static_cast<TStringWriter&>(*Writer); }

 private:
  bool succeeded_ = false;
};

}  // namespace plexor
