/*
 * Builds the two preset session configurations. Both read the extra certificate file from the
 * environment at each call; they differ in the cache and the ephemeral flag.
 */
#include "Platform/Net/URLSessionConfiguration.h"

#include <cstdlib>

namespace {

std::optional<std::string> extraCertificatesFromEnvironment() {
  const char* file = std::getenv("VELLOMAR_EXTRA_CA_FILE");
  // An empty variable counts as unset.
  if (!file || !*file) return std::nullopt;
  return std::string(file);
}

}  // namespace

URLSessionConfiguration URLSessionConfiguration::defaultConfiguration() {
  URLSessionConfiguration configuration;
  configuration.urlCache = URLCache::shared();
  configuration.additionalTrustedCertificatesFile = extraCertificatesFromEnvironment();
  return configuration;
}

URLSessionConfiguration URLSessionConfiguration::ephemeral() {
  URLSessionConfiguration configuration;
  // Each call makes a new cache, so two ephemeral configurations share no entries unless one is
  // copied.
  configuration.urlCache = std::make_shared<URLCache>(512 * 1024, 0);
  configuration.additionalTrustedCertificatesFile = extraCertificatesFromEnvironment();
  configuration.ephemeral_ = true;
  return configuration;
}
