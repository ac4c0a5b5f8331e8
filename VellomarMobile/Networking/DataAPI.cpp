#include "VellomarMobile/Networking/DataAPI.h"

#include <utility>

#include "Platform/Foundation/URL.h"

DataAPI::DataAPI(std::string userId, std::optional<std::string> accessToken,
                 std::optional<std::string> hostAPI, std::optional<std::string> instance,
                 std::string token, Date createdAt, std::int64_t expiresIn,
                 std::string refreshToken)
    : userId_(std::move(userId)),
      accessToken_(std::move(accessToken)),
      hostAPI_(std::move(hostAPI)),
      instance_(std::move(instance)),
      token_(std::move(token)),
      createdAt_(createdAt),
      expiresIn_(expiresIn),
      refreshToken_(std::move(refreshToken)) {}

DataAPI DataAPI::fromResponse(std::string userId, const AuthenticationResponse& response,
                              Date createdAt) {
  std::optional<std::string> host;
  if (std::optional<URL> api = URL::fromString(response.api)) host = api->host();
  return DataAPI(std::move(userId), response.accessToken, host, response.instance,
                 host.value_or("") + " " + response.accessToken, createdAt, response.expiresIn,
                 response.refreshToken);
}

DataAPI DataAPI::preview() {
  const std::string placeholder = "preview";
  return DataAPI(placeholder, placeholder, placeholder, "instance", placeholder, Date::now(),
                 500'000, placeholder);
}

bool operator==(const DataAPI& a, const DataAPI& b) {
  return a.userId_ == b.userId_ && a.accessToken_ == b.accessToken_ && a.hostAPI_ == b.hostAPI_ &&
         a.instance_ == b.instance_ && a.token_ == b.token_ && a.createdAt_ == b.createdAt_ &&
         a.expiresIn_ == b.expiresIn_ && a.refreshToken_ == b.refreshToken_;
}
