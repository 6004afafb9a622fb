/*
 * Finds source files named in Delphi project text. ProjectModuleFiles cuts the text into pieces
 * and collects the strings that follow "in" inside uses and contains clauses. GroupActiveProject
 * reads a project group as a makefile: first the PROJECTS list, then the rule for its first
 * target. Both pass the names they find through Beside, which makes them paths next to the owning
 * file. Neither checks that a file exists.
 */
#include "ide/lsp/project_files.h"

#include <filesystem>
#include <sstream>

#include "engine/tokens/token.h"

namespace plexor::lsp {

namespace fs = std::filesystem;

namespace {

struct TPiece {
  enum Kind { Word, String, Symbol } kind;
  std::string text;  // a string's value, without its quotes
};

// Just enough of Pascal's lexical rules to find words, quoted strings and symbols
// outside comments.
std::vector<TPiece> Pieces(const std::string& s) {
  std::vector<TPiece> pieces;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    const char c = s[i];
    if (c == '{') {
      // A comment that is not closed swallows the rest of the text, here and in the two branches
      // below.
      const std::size_t end = s.find('}', i + 1);
      i = end == std::string::npos ? n : end + 1;
    } else if (c == '(' && i + 1 < n && s[i + 1] == '*') {
      const std::size_t end = s.find("*)", i + 2);
      i = end == std::string::npos ? n : end + 2;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '/') {
      const std::size_t end = s.find_first_of("\r\n", i);
      i = end == std::string::npos ? n : end;
    } else if (c == '\'') {
      std::string value;
      ++i;
      while (i < n) {
        if (s[i] == '\'') {
          // A doubled quote stands for one quote inside the string: 'It''s' gives It's.
          if (i + 1 < n && s[i + 1] == '\'') {
            value += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        // A string cannot cross a line end, so a missing quote spoils one line at most.
        if (s[i] == '\r' || s[i] == '\n') break;
        value += s[i++];
      }
      pieces.push_back({TPiece::String, value});
    } else if (IsLetterByte(static_cast<unsigned char>(c)) || c == '_') {
      const std::size_t start = i;
      while (i < n && (IsLetterByte(static_cast<unsigned char>(s[i])) || s[i] == '_' ||
                       (s[i] >= '0' && s[i] <= '9')))
        ++i;
      pieces.push_back({TPiece::Word, s.substr(start, i - start)});
    } else if (static_cast<unsigned char>(c) <= ' ') {
      ++i;
    } else {
      // Everything else becomes a symbol of one byte, digits outside words included.
      pieces.push_back({TPiece::Symbol, std::string(1, c)});
      ++i;
    }
  }
  return pieces;
}

// With the owner /p/app/x.dpr, the name ..\lib\a.pas becomes /p/lib/a.pas. The path is worked out
// as text alone, without looking at the disk, so symbolic links are not followed.
std::string Beside(const std::string& ownerFileName, std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  fs::path path(name);
  if (path.is_relative()) path = fs::path(ownerFileName).parent_path() / path;
  return path.lexically_normal().string();
}

}  // namespace

std::vector<std::string> ProjectModuleFiles(const std::string& text, const std::string& projectFileName) {
  std::vector<std::string> files;
  const std::vector<TPiece> pieces = Pieces(text);
  bool inClause = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const TPiece& p = pieces[i];
    if (p.kind == TPiece::Word && (SameText(p.text, "uses") || SameText(p.text, "contains"))) {
      inClause = true;
    } else if (p.kind == TPiece::Symbol && p.text == ";") {
      inClause = false;
    } else if (inClause && p.kind == TPiece::Word && SameText(p.text, "in") && i + 1 < pieces.size() &&
               pieces[i + 1].kind == TPiece::String && !pieces[i + 1].text.empty()) {
      // For "uses A in 'A.pas' {Form}, B;" this adds the path of A.pas; B has no "in" and adds
      // nothing. The clause ends at the semicolon, so an "in" within ordinary code is not taken
      // for a file name.
      files.push_back(Beside(projectFileName, pieces[i + 1].text));
    }
  }
  return files;
}

std::optional<std::string> GroupActiveProject(const std::string& text, const std::string& groupFileName) {
  // Joined continuation lines, then "PROJECTS = a.exe b.bpl" and rules "a.exe: a.dpr".
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line, joined;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.back() == '\\') {
      line.pop_back();
      // The backslash gives way to a blank, so words on either side of the break stay apart.
      joined += line + ' ';
      continue;
    }
    lines.push_back(joined + line);
    joined.clear();
  }
  // The text ended on a continued line; what was joined so far still counts.
  if (!joined.empty()) lines.push_back(joined);

  auto words = [](const std::string& s) {
    std::vector<std::string> list;
    std::istringstream w(s);
    std::string word;
    while (w >> word) list.push_back(word);
    return list;
  };
  std::string first;
  for (const std::string& l : lines) {
    const std::vector<std::string> w = words(l);
    if (w.size() >= 2 && SameText(w[0], "PROJECTS") && w[1] == "=") {
      if (w.size() > 2) first = w[2];
      break;
    }
    // "PROJECTS=" has 9 characters; this is the form with no blank before the first name, as in
    // "PROJECTS=a.exe b.bpl", which gives a.exe.
    if (!w.empty() && w[0].size() > 9 && SameText(w[0].substr(0, 9), "PROJECTS=")) {
      first = w[0].substr(9);
      break;
    }
  }
  if (first.empty()) return std::nullopt;
  for (const std::string& l : lines) {
    const std::size_t colon = l.find(':');
    // Lines that start with a blank are a rule's commands, and those with # are comments; a colon
    // in them makes no rule.
    if (colon == std::string::npos || l.empty() || l[0] == ' ' || l[0] == '\t' || l[0] == '#') continue;
    const std::vector<std::string> target = words(l.substr(0, colon));
    const std::vector<std::string> sources = words(l.substr(colon + 1));
    if (target.size() == 1 && SameText(target[0], first) && !sources.empty()) return Beside(groupFileName, sources[0]);
  }
  // No rule names a source, so a.exe becomes a.dpr.
  fs::path name(first);
  name.replace_extension(".dpr");
  return Beside(groupFileName, name.string());
}

}  // namespace plexor::lsp
