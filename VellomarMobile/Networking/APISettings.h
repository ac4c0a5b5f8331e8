#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/URL.h"

// Where the service lives. Every REST and GraphQL request of the app goes to
// the one configured API host, over HTTPS; the session token is sent nowhere
// else.
//
// The values are settings of the app's bundle (Info.json):
//   "VellomarAPIHost"                  the API host: a bare host name,
//                                      optionally with a port
//                                      ("api.vellomar.example", "127.0.0.1:8443")
//   "VellomarAPITrustedCertificates"   a PEM file of certificate authorities
//                                      trusted besides the system's (a local
//                                      service); TLS peers are always verified
//   "VellomarWebApplicationURL"        the service's web application: the
//                                      redirect address of the sign-in requests
// The environment variables VELLOMAR_API_HOST, VELLOMAR_API_CA_FILE and
// VELLOMAR_WEB_APPLICATION_URL, when set, take the place of the bundle's
// values (to run the app against a local stand-in of the service).
struct APISettings {
  std::string host;
  std::optional<std::string> trustedCertificatesFile;
  std::string webApplicationURL;

  // The settings of the bundle, with the environment's in their place.
  static APISettings fromBundle(const Bundle& bundle);
  // The process's settings: those of the main bundle, read on first use,
  // or the last ones set. Thread-safe.
  static APISettings current();
  static void setCurrent(APISettings settings);

  // "https://" and the host, when the host is a bare host name with an
  // optional port (no scheme, user, path, query or fragment); none otherwise.
  std::optional<URL> baseURL() const;
  // Whether the URL is an HTTPS URL on the API host and port (443 when
  // neither names one). Host names compare without regard to case.
  bool isAPIURL(const URL& url) const;

  friend bool operator==(const APISettings&, const APISettings&) = default;
};

// The configured API host is not a bare host name, so no request is built.
class APIConfigurationError : public std::runtime_error {
 public:
  explicit APIConfigurationError(const std::string& host)
      : std::runtime_error("The configured API host \"" + host +
                           "\" is not a host name with an optional port") {}
};
