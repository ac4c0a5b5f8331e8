/*
 * Builds response metadata from raw header fields and renders it as text. The HTTP constructor
 * derives media type, length and encoding from the fields as received, then keeps a merged list in
 * which each name occurs once. Later lookups search that merged list, ignoring case. Missing or
 * malformed headers do not raise errors here; they become an empty optional or a length of -1.
 */
#include "Platform/Net/URLResponse.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string lowercased(std::string_view text) {
  std::string result(text);
  // std::tolower is undefined for negative values other than EOF, so a char above 127 has to pass
  // through unsigned char.
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

std::string trimmed(std::string_view text) {
  auto begin = text.find_first_not_of(" \t");
  // Blank text has no first character to keep, and substr would throw if given npos as its start.
  if (begin == std::string_view::npos) return {};
  auto end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

// Merges fields whose names differ at most in case, keeping the position and spelling of the
// first. For example, "Accept: a", "X: 1", "accept: b" becomes "Accept: a, b", "X: 1".
HTTPURLResponse::HeaderFields combined(const HTTPURLResponse::HeaderFields& fields) {
  HTTPURLResponse::HeaderFields result;
  for (const auto& field : fields) {
    auto existing = std::find_if(result.begin(), result.end(), [&](const auto& entry) {
      return lowercased(entry.first) == lowercased(field.first);
    });
    if (existing == result.end()) {
      result.push_back(field);
    } else {
      existing->second += ", " + field.second;
    }
  }
  return result;
}

// Returns a copy of the first match; in a list that has not been merged, later fields of that name
// are ignored.
std::optional<std::string> field(const HTTPURLResponse::HeaderFields& fields,
                                 std::string_view name) {
  for (const auto& [key, value] : fields) {
    if (lowercased(key) == lowercased(name)) return value;
  }
  return std::nullopt;
}

std::optional<std::string> mimeTypeOf(const HTTPURLResponse::HeaderFields& fields) {
  auto contentType = field(fields, "Content-Type");
  if (!contentType) return std::nullopt;
  // Without a ';' find gives npos, and substr then takes the whole value. "Text/HTML; charset=x"
  // yields "text/html" after the lowercasing below.
  auto type = trimmed(contentType->substr(0, contentType->find(';')));
  if (type.empty()) return std::nullopt;
  return lowercased(type);
}

// Walks the parameters after the media type until one is named charset. For "text/html; a=b;
// Charset="UTF-8"" the first pass sees "a=b", the second finds the charset, and the result is
// "utf-8". Running out of semicolons ends the loop with none.
std::optional<std::string> encodingOf(const HTTPURLResponse::HeaderFields& fields) {
  auto contentType = field(fields, "Content-Type");
  if (!contentType) return std::nullopt;
  std::string_view rest(*contentType);
  while (true) {
    auto separator = rest.find(';');
    if (separator == std::string_view::npos) return std::nullopt;
    rest = rest.substr(separator + 1);
    auto parameter = trimmed(rest.substr(0, rest.find(';')));
    auto equals = parameter.find('=');
    if (equals != std::string::npos &&
        lowercased(trimmed(parameter.substr(0, equals))) == "charset") {
      auto value = trimmed(parameter.substr(equals + 1));
      // At least two characters are required, so that a lone quote is not taken as both the
      // opening and the closing one.
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      return lowercased(value);
    }
  }
}

std::int64_t lengthOf(const HTTPURLResponse::HeaderFields& fields) {
  auto length = field(fields, "Content-Length");
  if (!length) return -1;
  auto text = trimmed(*length);
  std::int64_t value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one non-negative number that fits 64 bits: "120" gives 120, while
  // "12ab", "-5", an empty value and an overflowing one all give -1.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return -1;
  return value;
}

}  // namespace

URLResponse::URLResponse(std::optional<URL> url, std::optional<std::string> mimeType,
                         std::int64_t expectedContentLength,
                         std::optional<std::string> textEncodingName)
    : url_(std::move(url)),
      mimeType_(std::move(mimeType)),
      expectedContentLength_(expectedContentLength),
      textEncodingName_(std::move(textEncodingName)) {}

std::string URLResponse::debugDescription() const {
  return "<URLResponse> { URL: " + (url_ ? url_->absoluteString() : std::string("(none)")) + " }";
}

// The three derived values are read from the fields before merging, so with repeated
// Content-Length fields the first one counts; a joined "5, 5" would not parse as a number.
HTTPURLResponse::HTTPURLResponse(URL url, int statusCode, const HeaderFields& headerFields,
                                 std::string httpVersion)
    : URLResponse(std::move(url), mimeTypeOf(headerFields), lengthOf(headerFields),
                  encodingOf(headerFields)),
      statusCode_(statusCode),
      httpVersion_(std::move(httpVersion)),
      headerFields_(combined(headerFields)) {}

std::optional<std::string> HTTPURLResponse::value(std::string_view forHTTPHeaderField) const {
  return field(headerFields_, forHTTPHeaderField);
}

std::string HTTPURLResponse::localizedString(int forStatusCode) {
  switch (forStatusCode) {
    case 200:
      return "no error";
    case 201:
      return "created";
    case 204:
      return "no content";
    case 301:
      return "moved permanently";
    case 302:
      return "found";
    case 303:
      return "see other";
    case 304:
      return "not modified";
    case 307:
      return "temporarily redirected";
    case 308:
      return "permanent redirect";
    case 400:
      return "bad request";
    case 401:
      return "unauthorized";
    case 403:
      return "forbidden";
    case 404:
      return "not found";
    case 500:
      return "internal server error";
    case 502:
      return "bad gateway";
    case 503:
      return "service unavailable";
    default:
      break;
  }
  // Codes without a text of their own fall back to their class: 418 gives "client error", and 600
  // or 99 gives "unknown".
  if (forStatusCode >= 100 && forStatusCode < 200) return "informational";
  if (forStatusCode >= 200 && forStatusCode < 300) return "success";
  if (forStatusCode >= 300 && forStatusCode < 400) return "redirected";
  if (forStatusCode >= 400 && forStatusCode < 500) return "client error";
  if (forStatusCode >= 500 && forStatusCode < 600) return "server error";
  return "unknown";
}

std::string HTTPURLResponse::debugDescription() const {
  std::string text =
      "<HTTPURLResponse> { URL: " + (url() ? url()->absoluteString() : std::string("(none)")) +
      " } { Status Code: " + std::to_string(statusCode_) + ", Headers {";
  for (const auto& [name, value] : headerFields_) {
    text += "\n    \"" + name + "\" = \"" + value + "\";";
  }
  // With no fields the braces close on the same line; otherwise they go on a line of their own
  // after the last field.
  return text + (headerFields_.empty() ? "} }" : "\n} }");
}
