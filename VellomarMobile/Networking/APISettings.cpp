#include "VellomarMobile/Networking/APISettings.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include "Platform/Foundation/String.h"

namespace {

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::mutex& settingsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<APISettings>& storedSettings() {
  static std::optional<APISettings> settings;
  return settings;
}

int effectivePort(const URL& url) {
  return url.port().value_or(443);
}

}  // namespace

APISettings APISettings::fromBundle(const Bundle& bundle) {
  APISettings settings;
  settings.host = environmentValue("VELLOMAR_API_HOST")
                      .value_or(bundle.infoString("VellomarAPIHost").value_or(""));
  settings.trustedCertificatesFile = environmentValue("VELLOMAR_API_CA_FILE");
  if (!settings.trustedCertificatesFile) {
    // An empty entry in the bundle means none, as an empty variable does.
    auto bundled = bundle.infoString("VellomarAPITrustedCertificates");
    if (bundled && !bundled->empty()) settings.trustedCertificatesFile = std::move(bundled);
  }
  settings.webApplicationURL =
      environmentValue("VELLOMAR_WEB_APPLICATION_URL")
          .value_or(bundle.infoString("VellomarWebApplicationURL").value_or(""));
  return settings;
}

APISettings APISettings::current() {
  std::lock_guard lock(settingsMutex());
  std::optional<APISettings>& settings = storedSettings();
  if (!settings) {
    auto bundle = Bundle::main();
    settings = bundle ? fromBundle(*bundle) : APISettings{};
  }
  return *settings;
}

void APISettings::setCurrent(APISettings settings) {
  std::lock_guard lock(settingsMutex());
  storedSettings() = std::move(settings);
}

std::optional<URL> APISettings::baseURL() const {
  if (host.empty()) return std::nullopt;
  std::string text = "https://" + host;
  std::optional<URL> url = URL::fromString(text);
  if (!url || !url->host() || url->host()->empty() || url->user() || url->password() ||
      !url->path().empty() || url->query() || url->fragment() || url->absoluteString() != text) {
    return std::nullopt;
  }
  return url;
}

bool APISettings::isAPIURL(const URL& url) const {
  std::optional<URL> base = baseURL();
  if (!base || !url.scheme() || !url.host()) return false;
  return lowercased(*url.scheme()) == "https" &&
         lowercased(*url.host()) == lowercased(*base->host()) &&
         effectivePort(url) == effectivePort(*base);
}
