#include "VellomarMobile/Networking/API.h"

#include "VellomarMobile/Networking/APISettings.h"

std::string API::host() const {
  return APISettings::current().host;
}

std::string API::authorizationHeader() const {
  return tokenType() + " " + token();
}

Date RefreshableAPI::expiresAt() const {
  return createdAt() + static_cast<TimeInterval>(expiresIn());
}
