/*
 * Copies a text while leaving out authorization entries, both quoted ones as in JSON or printed
 * dictionaries and plain header lines. One forward scan finds the name in any letter case.
 * `copied` marks the end of the input already dealt with, so the text between two removals is
 * appended in one piece.
 */
#include "VellomarMobile/Controllers/LogRedaction.h"

#include <cctype>

namespace {

constexpr std::string_view headerName = "authorization";

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

bool startsHeaderName(std::string_view text, std::size_t at) {
  // Needs `at` to be no greater than the size, as the subtraction is unsigned.
  if (text.size() - at < headerName.size()) return false;
  for (std::size_t i = 0; i < headerName.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != headerName[i]) return false;
  }
  return true;
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

// The end of a quoted entry's value starting at `at`: past its closing quote
// for a quoted value, else at the next separator.
std::size_t valueEnd(std::string_view text, std::size_t at) {
  if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
    char quote = text[at];
    for (std::size_t i = at + 1; i < text.size(); ++i) {
      if (text[i] == '\\') {
        // Skips the escaped character, so an escaped quote does not end the value. A value with no
        // closing quote runs to the end of the text.
        ++i;
      } else if (text[i] == quote) {
        return i + 1;
      }
    }
    return text.size();
  }
  while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']' &&
         text[at] != '\n') {
    ++at;
  }
  return at;
}

}  // namespace

std::string removingAuthorizationHeaders(std::string_view text) {
  std::string result;
  std::size_t copied = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    if (!startsHeaderName(text, at)) {
      ++at;
      continue;
    }
    std::size_t nameEnd = at + headerName.size();
    char before = at > 0 ? text[at - 1] : '\0';
    bool quoted =
        (before == '"' || before == '\'') && nameEnd < text.size() && text[nameEnd] == before;
    if (quoted) {
      std::size_t separator = skipBlanks(text, nameEnd + 1);
      if (separator < text.size() && (text[separator] == ':' || text[separator] == '=')) {
        std::size_t start = at - 1;
        std::size_t end = valueEnd(text, skipBlanks(text, separator + 1));
        std::size_t afterEntry = skipBlanks(text, end);
        if (afterEntry < text.size() && text[afterEntry] == ',') {
          // Takes the comma after the entry too: {"Authorization": "x", "a": 1} becomes {"a": 1}.
          end = skipBlanks(text, afterEntry + 1);
        } else {
          // The last entry: take the comma before it instead.
          std::size_t back = start;
          while (back > copied && isBlank(text[back - 1])) --back;
          // Here {"a": 1, "Authorization": "x"} becomes {"a": 1}. Stopping at `copied` keeps the
          // length passed to `substr` from wrapping below zero.
          if (back > copied && text[back - 1] == ',') start = back - 1;
        }
        result.append(text.substr(copied, start - copied));
        copied = at = end;
        continue;
      }
    } else {
      std::size_t colon = skipBlanks(text, nameEnd);
      // A letter or digit just before means the name is the tail of a longer word, which is left
      // alone.
      bool wordStart = at == 0 || !std::isalnum(static_cast<unsigned char>(before));
      if (wordStart && colon < text.size() && text[colon] == ':') {
        // A header: drop it to the end of its line, and a line of its own
        // with its line break.
        std::size_t start = at;
        while (start > copied && isBlank(text[start - 1])) --start;
        bool ownLine = start == 0 || text[start - 1] == '\n';
        std::size_t end = text.find('\n', colon);
        if (end == std::string_view::npos) {
          end = text.size();
          // "Host: h" followed by a last line "Authorization: x" leaves "Host: h" with no trailing
          // break.
          if (ownLine && start > copied) --start;  // the break before the last line
        } else if (ownLine) {
          ++end;
        } else if (end > colon && text[end - 1] == '\r') {
          // A header that follows other text on its line leaves the whole "\r\n" in place to end
          // that line.
          --end;
        }
        result.append(text.substr(copied, start - copied));
        copied = at = end;
        continue;
      }
    }
    // No entry here, so the name stays in the text and the scan resumes after it.
    at = nameEnd;
  }
  result.append(text.substr(copied));
  return result;
}
