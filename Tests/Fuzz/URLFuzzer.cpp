// Parses and builds URLs from any texts: a URL, a second text used as a path
// component, an extension, a query item and a reference to resolve, and a
// few bits that pick the directory forms. Nothing may throw, and a URL that
// was built must read back as what was built: its scheme, user, host and
// port those of the URL it was built from.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/URLComponents.h"
#include "Tests/Fuzz/FuzzSupport.h"

namespace {

// Every accessor, as a caller would read them.
void readAll(const URL& url) {
  (void)url.scheme();
  (void)url.user();
  (void)url.password();
  (void)url.host();
  (void)url.port();
  (void)url.path();
  (void)url.query();
  (void)url.fragment();
  (void)url.pathComponents();
  (void)url.lastPathComponent();
  (void)url.pathExtension();
  (void)url.hasDirectoryPath();
  (void)url.isFileURL();
}

// The URL's text reads back as a URL with the same parts.
void checkReadsBack(const URL& url) {
  auto again = URL::fromString(url.absoluteString());
  fuzzsupport::check(again.has_value(), "a URL's text does not read back as a URL");
  fuzzsupport::check(again->scheme() == url.scheme() && again->host() == url.host() &&
                         again->port() == url.port() && again->user() == url.user() &&
                         again->password() == url.password() && again->path() == url.path() &&
                         again->query() == url.query() && again->fragment() == url.fragment(),
                     "a URL's text reads back with other parts");
  readAll(url);
}

// A URL built from `base` by a path edit: it reads back, with the base's
// scheme, user, host and port.
void checkBuilt(const URL& base, const URL& built) {
  checkReadsBack(built);
  fuzzsupport::check(built.scheme() == base.scheme() && built.host() == base.host() &&
                         built.port() == base.port() && built.user() == base.user() &&
                         built.password() == base.password(),
                     "a path edit changed the scheme or the authority");
}

// The components' URL, when they make one, has the components' parts.
void checkComponentsURL(const URLComponents& components) {
  auto url = components.url();
  if (!url) return;
  checkReadsBack(*url);
  auto again = URLComponents::fromURL(*url);
  auto same = [](const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a.value_or("") == b.value_or("");
  };
  fuzzsupport::check(again.scheme() == components.scheme() &&
                         same(again.percentEncodedHost(), components.percentEncodedHost()) &&
                         again.port() == components.port() &&
                         again.percentEncodedPath() == components.percentEncodedPath() &&
                         again.percentEncodedQuery() == components.percentEncodedQuery() &&
                         again.percentEncodedFragment() == components.percentEncodedFragment(),
                     "the URL of components reads back with other parts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool directory = input.ConsumeBool();
  const std::string second = input.ConsumeRandomLengthString(256);
  const std::string third = input.ConsumeRandomLengthString(64);
  const std::string text = input.ConsumeRemainingBytesAsString();

  auto url = URL::fromString(text);
  if (url) {
    checkReadsBack(*url);
    checkBuilt(*url, url->appendingPathComponent(second, directory));
    checkBuilt(*url, url->appendingPathExtension(second));
    checkBuilt(*url, url->deletingLastPathComponent());
    checkBuilt(*url, url->deletingPathExtension());
    checkBuilt(*url, url->appendingPathComponent(second).deletingPathExtension());
    checkBuilt(*url, url->appendingPathExtension(third).deletingLastPathComponent());
    checkBuilt(*url, url->appendingQueryItems({{second, third}, {third, std::nullopt}}));
    if (auto resolved = URL::fromString(second, *url)) checkReadsBack(*resolved);

    auto components = URLComponents::fromURL(*url);
    checkComponentsURL(components);
    (void)components.queryItems();
    (void)components.percentEncodedQueryItems();
    (void)components.user();
    (void)components.password();
    (void)components.host();
    (void)components.path();
    switch (directory ? second.size() % 4 : 4 + second.size() % 4) {
      case 0:
        components.setPath(second);
        break;
      case 1:
        components.setHost(second);
        break;
      case 2:
        components.setUser(second);
        break;
      case 3:
        components.setPassword(second);
        break;
      case 4:
        components.setQuery(second);
        break;
      case 5:
        components.setFragment(second);
        break;
      case 6:
        components.setQueryItems(std::vector<URLQueryItem>{{second, third}});
        break;
      default:
        components.setPort(static_cast<int>(second.size()) * 1000);
        break;
    }
    checkComponentsURL(components);
  }
  if (auto components = URLComponents::fromString(second)) checkComponentsURL(*components);
  (void)URL::fileURLWithPath("/" + second, directory);
  return 0;
}
