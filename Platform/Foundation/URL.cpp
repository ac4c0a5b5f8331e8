/*
 * Parses URL text into escaped parts and builds new URLs from such parts. Text goes through parse,
 * which refuses it or fills a Parts; accessors decode a part when it is read, while the editing
 * methods change a copy and write it out again with compose. A URL holds both its text and its
 * parts, and comparison and hashing use the text alone, so the two must be changed together. Paths
 * stay escaped while they are edited, which keeps an escaped slash distinct from a separator.
 */
#include "Platform/Foundation/URL.h"

#include <cctype>
#include <filesystem>

#include "Platform/Foundation/CharacterSet.h"
#include "Platform/Foundation/String.h"
#include "Platform/Foundation/URLComponents.h"

namespace {

bool isHex(char c) {
  // The character functions are undefined for a negative char, which a non-ASCII byte can be,
  // hence the cast.
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Judges a character without regard to its place. Brackets and "%" pass here; parse then limits
// brackets to the host and "%" to complete escapes.
bool isURLCharacter(char c) {
  if (std::isalnum(static_cast<unsigned char>(c)) != 0) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool hasBrackets(std::string_view text) {
  return text.find_first_of("[]") != std::string_view::npos;
}

// Text that does not decode comes back with its escapes in place, so callers have no failure to
// handle.
std::string decoded(std::string_view text) {
  return removingPercentEncoding(text).value_or(std::string(text));
}

bool isScheme(std::string_view text) {
  // A leading letter is required: "1a:x" is refused, while "a+b:x" has the scheme "a+b".
  if (text.empty() || std::isalpha(static_cast<unsigned char>(text[0])) == 0) return false;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.') {
      return false;
    }
  }
  return true;
}

// RFC 3986 5.2.4.
std::string removeDotSegments(std::string_view input) {
  // Each pass drops a dot segment from the front of the input or moves one segment to the output.
  // For "/a/b/../c" the output grows to "/a/b", the "/../" cuts it back to "/a", and "/c" is
  // appended, giving "/a/c".
  std::string output;
  while (!input.empty()) {
    if (input.starts_with("../")) {
      input.remove_prefix(3);
    } else if (input.starts_with("./")) {
      input.remove_prefix(2);
    } else if (input.starts_with("/./")) {
      input.remove_prefix(2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.starts_with("/../") || input == "/..") {
      // Removing three characters of "/../" leaves its last slash to start the next segment. A
      // closing "/.." has no such slash, so one is supplied and the result still names a
      // directory.
      input = input.size() == 3 ? std::string_view("/") : input.substr(3);
      // The last output segment goes together with its slash. With nothing left to remove the
      // output just stays empty, so "/../a" gives "/a" and cannot climb above the root.
      auto slash = output.rfind('/');
      output.erase(slash == std::string::npos ? 0 : slash);
    } else if (input == "." || input == "..") {
      input = {};
    } else {
      // The search starts past a leading slash, so that slash travels with its segment and every
      // pass shortens the input.
      auto next = input.find('/', input[0] == '/' ? 1 : 0);
      output.append(input.substr(0, next));
      input = next == std::string_view::npos ? std::string_view() : input.substr(next);
    }
  }
  return output;
}

std::optional<std::string> encodedPathPart(std::string_view text) {
  return addingPercentEncoding(text, CharacterSet::urlPathAllowed());
}

}  // namespace

std::optional<URL::Parts> URL::parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!isURLCharacter(c)) return std::nullopt;
    // Both digits must lie inside the text: "%4" at the end fails the length test before the
    // digits are read.
    if (c == '%' && (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2]))) {
      return std::nullopt;
    }
  }
  Parts parts;
  std::size_t i = 0;
  std::size_t colon = text.find(':');
  std::size_t delimiter = text.find_first_of("/?#");
  // A colon ends a scheme only if it comes before any "/", "?" or "#". In "a/b:c" the slash is
  // first, so the text is a relative path; in "a:b/c" the scheme is "a".
  if (colon != std::string_view::npos &&
      (delimiter == std::string_view::npos || colon < delimiter)) {
    if (!isScheme(text.substr(0, colon))) return std::nullopt;
    parts.scheme = std::string(text.substr(0, colon));
    i = colon + 1;
  }
  if (text.substr(i).starts_with("//")) {
    i += 2;
    std::size_t end = std::min(text.find_first_of("/?#", i), text.size());
    std::string_view authority = text.substr(i, end - i);
    parts.authority = std::string(authority);
    i = end;
    std::string_view hostPort = authority;
    // The last "@" ends the user information, so "u@v@h" has the user information "u@v" and the
    // host "h".
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
      parts.userInfo = std::string(authority.substr(0, at));
      if (hasBrackets(*parts.userInfo)) return std::nullopt;
      hostPort = authority.substr(at + 1);
    }
    std::string_view port;
    if (hostPort.starts_with('[')) {
      auto close = hostPort.find(']');
      if (close == std::string_view::npos) return std::nullopt;
      // The brackets stay in the stored host; URL::host and URLComponents::host recognise an
      // address by them.
      parts.host = std::string(hostPort.substr(0, close + 1));
      std::string_view rest = hostPort.substr(close + 1);
      if (!rest.empty()) {
        if (rest[0] != ':') return std::nullopt;
        port = rest.substr(1);
        parts.port = std::string(port);
      }
    } else {
      auto portColon = hostPort.rfind(':');
      // Without a colon the position is npos and the whole text becomes the host. "h:" gives a
      // port that is present but empty, which URL::port reports as none.
      parts.host = std::string(hostPort.substr(0, portColon));
      if (portColon != std::string_view::npos) {
        port = hostPort.substr(portColon + 1);
        parts.port = std::string(port);
      }
      // Only an address in brackets may hold a ":"; another one would make
      // the host read back as a shorter host and a port.
      if (parts.host->find(':') != std::string::npos) return std::nullopt;
    }
    // Leaves out the outer pair of a bracketed address and refuses any other bracket, as in "a[b".
    if (hasBrackets(
            parts.host->substr(parts.host->starts_with('[') ? 1 : 0,
                               parts.host->size() - (parts.host->starts_with('[') ? 2 : 0)))) {
      return std::nullopt;
    }
    // Limiting the length and the characters first keeps std::stoi from throwing: at most 99999
    // reaches it, and the range check then refuses what exceeds 65535.
    if (port.size() > 5) return std::nullopt;
    for (char c : port) {
      if (c < '0' || c > '9') return std::nullopt;
    }
    if (!port.empty() && std::stoi(std::string(port)) > 65535) return std::nullopt;
  } else if (!parts.scheme) {
    // A relative reference: its first segment may not look like a scheme.
    std::string_view firstSegment = text.substr(0, text.find_first_of("/?#"));
    if (firstSegment.find(':') != std::string_view::npos) return std::nullopt;
  }
  std::size_t pathEnd = std::min(text.find_first_of("?#", i), text.size());
  parts.path = std::string(text.substr(i, pathEnd - i));
  i = pathEnd;
  if (i < text.size() && text[i] == '?') {
    std::size_t queryEnd = std::min(text.find('#', i), text.size());
    parts.query = std::string(text.substr(i + 1, queryEnd - i - 1));
    i = queryEnd;
  }
  if (i < text.size() && text[i] == '#') {
    parts.fragment = std::string(text.substr(i + 1));
    if (parts.fragment->find('#') != std::string::npos) return std::nullopt;
  }
  // Brackets passed the character test for the sake of the host; here they are refused in the
  // path, query and fragment.
  if (hasBrackets(parts.path) || (parts.query && hasBrackets(*parts.query)) ||
      (parts.fragment && hasBrackets(*parts.fragment))) {
    return std::nullopt;
  }
  return parts;
}

// Presence decides, not content: an empty query still writes "?", so "a?" and "a" stay different.
// The authority is written whole, and userInfo, host and port are not consulted, so changing those
// alone has no effect on the text.
std::string URL::compose(const Parts& parts) {
  std::string text;
  if (parts.scheme) text += *parts.scheme + ":";
  if (parts.authority) text += "//" + *parts.authority;
  text += parts.path;
  if (parts.query) text += "?" + *parts.query;
  if (parts.fragment) text += "#" + *parts.fragment;
  return text;
}

std::optional<URL> URL::fromString(std::string_view text) {
  auto parts = parse(text);
  if (!parts) return std::nullopt;
  return URL(std::string(text), std::move(*parts));
}

std::optional<URL> URL::fromString(std::string_view text, const URL& base) {
  auto reference = parse(text);
  if (!reference) return std::nullopt;
  const Parts& b = base.parts_;
  Parts target;
  if (reference->scheme) {
    target = *reference;
    target.path = removeDotSegments(reference->path);
  } else {
    if (reference->authority) {
      target = *reference;
      target.path = removeDotSegments(reference->path);
    } else {
      if (reference->path.empty()) {
        target.path = b.path;
        // The base's query survives only when the reference has neither a path nor a query of its
        // own.
        target.query = reference->query ? reference->query : b.query;
      } else {
        if (reference->path.starts_with('/')) {
          target.path = removeDotSegments(reference->path);
        } else {
          std::string merged;
          if (b.authority && b.path.empty()) {
            merged = "/" + reference->path;
          } else {
            // Everything after the base path's last slash is replaced: "/a/c" contributes "/a/",
            // and "/a/c/" contributes all of itself.
            auto slash = b.path.rfind('/');
            merged = (slash == std::string::npos ? std::string() : b.path.substr(0, slash + 1)) +
                     reference->path;
          }
          target.path = removeDotSegments(merged);
        }
        target.query = reference->query;
      }
      target.authority = b.authority;
      target.userInfo = b.userInfo;
      target.host = b.host;
      target.port = b.port;
    }
    target.scheme = b.scheme;
  }
  // The base's fragment is not inherited in any case.
  target.fragment = reference->fragment;
  // Parsing the composed text again makes the stored parts agree with it, and gives none if it
  // does not form a URL.
  std::string composed = compose(target);
  return fromString(composed);
}

URL URL::fileURLWithPath(std::string_view path, bool isDirectory) {
  std::string absolute(path);
  if (!absolute.starts_with('/')) {
    // The working directory is read at the time of the call, so a later change of directory does
    // not affect the URL. The lookup can throw when that directory is unavailable.
    absolute = (std::filesystem::current_path() / std::filesystem::path(absolute)).string();
  }
  if (isDirectory && !absolute.ends_with('/')) absolute += '/';
  // A path's bytes are kept whether or not they are text: each byte of no
  // UTF-8 character is written as "%XX" like any other outside the set.
  std::string text =
      "file://" + addingPercentEncodingOfBytes(absolute, CharacterSet::urlPathAllowed());
  auto parts = parse(text);
  return URL(text, parts ? *parts : Parts{});
}

std::optional<std::string> URL::scheme() const {
  return parts_.scheme;
}

std::optional<std::string> URL::user() const {
  if (!parts_.userInfo) return std::nullopt;
  return decoded(parts_.userInfo->substr(0, parts_.userInfo->find(':')));
}

// The first colon separates user and password, so "u:p:q" has the password "p:q". Splitting before
// decoding keeps an escaped colon inside its part.
std::optional<std::string> URL::password() const {
  if (!parts_.userInfo) return std::nullopt;
  auto colon = parts_.userInfo->find(':');
  if (colon == std::string::npos) return std::nullopt;
  return decoded(parts_.userInfo->substr(colon + 1));
}

std::optional<std::string> URL::host() const {
  if (!parts_.host || parts_.host->empty()) return std::nullopt;
  const std::string& host = *parts_.host;
  if (host.starts_with('[')) return host.substr(1, host.size() - 2);
  return decoded(host);
}

std::optional<int> URL::port() const {
  if (!parts_.port || parts_.port->empty()) return std::nullopt;
  // parse has already limited the port to digits no greater than 65535, so the conversion cannot
  // fail.
  return std::stoi(*parts_.port);
}

std::string URL::decodedPath(std::string_view part) const {
  return isFileURL() ? removingPercentEncodingOfBytes(part) : decoded(part);
}

std::string URL::path() const {
  std::string path = decodedPath(parts_.path);
  // One trailing slash is dropped, but the root stays "/". Use hasDirectoryPath to tell "/a/" from
  // "/a".
  if (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

std::optional<std::string> URL::query() const {
  return parts_.query;
}
std::optional<std::string> URL::fragment() const {
  return parts_.fragment;
}

// Splits the escaped path and decodes afterwards, so "a%2Fb" is one component, "a/b". Empty
// segments are skipped: "/a//b" gives "/", "a" and "b".
std::vector<std::string> URL::pathComponents() const {
  std::vector<std::string> components;
  const std::string& path = parts_.path;
  if (path.starts_with('/')) components.emplace_back("/");
  for (const auto& segment : componentsSeparatedBy(path, "/")) {
    if (!segment.empty()) components.push_back(decodedPath(segment));
  }
  return components;
}

std::string URL::lastPathComponent() const {
  auto components = pathComponents();
  return components.empty() ? std::string() : components.back();
}

std::string URL::pathExtension() const {
  std::string last = lastPathComponent();
  auto dot = last.rfind('.');
  // A leading dot marks a hidden name and a final one has nothing after it, so ".profile" and "a."
  // have no extension; "x.tar.gz" has "gz".
  if (dot == std::string::npos || dot == 0 || dot + 1 == last.size()) return {};
  return last.substr(dot + 1);
}

bool URL::hasDirectoryPath() const {
  return parts_.path.ends_with('/');
}

bool URL::isFileURL() const {
  return parts_.scheme && caseInsensitiveEquals(*parts_.scheme, "file");
}

// Expects an already escaped path and does not parse the result. Query and fragment are carried
// over, and text and parts are built from the same adjusted path.
URL URL::withPath(std::string path) const {
  // A built path must read back as a path: without an authority it may not
  // begin with "//" (it would become one), and without a scheme its first
  // segment may not hold a ":" (it would become one).
  if (!parts_.authority) {
    if (path.starts_with("//")) {
      path.insert(0, "/.");
    } else if (!parts_.scheme && path.substr(0, path.find('/')).find(':') != std::string::npos) {
      path.insert(0, "./");
    }
  }
  Parts parts = parts_;
  parts.path = std::move(path);
  std::string text = compose(parts);
  return URL(std::move(text), std::move(parts));
}

URL URL::appendingPathComponent(std::string_view component, bool isDirectory) const {
  auto encoded = encodedPathPart(component);
  // A component that cannot be encoded leaves the URL unchanged.
  if (!encoded) return *this;
  std::string path = parts_.path;
  std::string_view part = *encoded;
  // After an authority a path must begin with "/", or the component would be read as part of the
  // host.
  if (path.empty() && parts_.authority) path = "/";
  if (!path.empty() && !path.ends_with('/')) path += '/';
  // Leading slashes of the component make one separator, as after a "/".
  if (path.empty()) {
    while (part.starts_with("//")) part.remove_prefix(1);
  }
  while (part.starts_with('/') && path.ends_with('/')) part.remove_prefix(1);
  // By now at most one slash stands at the join: "/a" with "b", and "/a/" with "/b", both give
  // "/a/b".
  path += part;
  if (isDirectory && !path.ends_with('/')) path += '/';
  return withPath(std::move(path));
}

URL URL::appendingPathExtension(std::string_view extension) const {
  auto encoded = encodedPathPart(extension);
  if (!encoded || encoded->empty()) return *this;
  std::string path = parts_.path;
  bool directory = path.size() > 1 && path.ends_with('/');
  if (directory) path.pop_back();
  // An empty path or the root has no name to extend. The slash of a directory was taken off above
  // and returns after the extension: "/a/b/" with "txt" becomes "/a/b.txt/".
  if (path.empty() || path.ends_with('/')) return *this;
  path += "." + *encoded;
  if (directory) path += '/';
  return withPath(std::move(path));
}

URL URL::deletingLastPathComponent() const {
  std::string path = parts_.path;
  if (path.empty() || path == "/") return *this;
  if (path.ends_with('/')) path.pop_back();
  auto slash = path.rfind('/');
  // The separator is kept, so "/a/b" and "/a/b/" both give "/a/". A lone relative segment becomes
  // "./", because an empty path would refer to the base document itself.
  path = slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
  return withPath(std::move(path));
}

URL URL::deletingPathExtension() const {
  // Leaves names such as ".profile" whole, since the scan below would accept their leading dot.
  if (pathExtension().empty()) return *this;
  std::string path = parts_.path;
  bool directory = path.ends_with('/');
  if (directory) path.pop_back();
  // The extension's dot in the escaped path: the last "." or "%2E" of the
  // last segment, as the decoded extension was found.
  std::size_t dot = std::string::npos;
  for (std::size_t index = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
       index < path.size(); ++index) {
    if (path[index] == '.') {
      dot = index;
    } else if (path[index] == '%' && index + 2 < path.size() && path[index + 1] == '2' &&
               (path[index + 2] == 'E' || path[index + 2] == 'e')) {
      dot = index;
    }
  }
  if (dot == std::string::npos) return *this;
  path.erase(dot);
  if (directory) path += '/';
  return withPath(std::move(path));
}

// Existing query text is kept as it stands: "a=1" with an item b of value "x&y" becomes
// "a=1&b=x%26y". The fragment stays after the query.
URL URL::appendingQueryItems(const std::vector<URLQueryItem>& items) const {
  if (items.empty()) return *this;
  std::string query = parts_.query.value_or("");
  for (const auto& item : items) {
    if (!query.empty()) query += '&';
    query += URLComponents::percentEncodeQueryPart(item.name);
    if (item.value) query += "=" + URLComponents::percentEncodeQueryPart(*item.value);
  }
  Parts parts = parts_;
  parts.query = std::move(query);
  std::string text = compose(parts);
  return URL(std::move(text), std::move(parts));
}
