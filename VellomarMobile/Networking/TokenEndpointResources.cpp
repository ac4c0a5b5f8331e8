/*
 * Fills the forms of the two token requests, password and refresh; both send the user id as
 * "username".
 */
#include "VellomarMobile/Networking/TokenEndpointResources.h"

#include <utility>

PasswordSigninResource::PasswordSigninResource(std::string userId, std::string password)
    : userId_(std::move(userId)), password_(std::move(password)) {}

// Builds the form anew from the held credentials on each call; values are passed on as they are,
// without encoding here.
std::optional<HttpParameters> PasswordSigninResource::formData() const {
  return HttpParameters{{"username", userId_},
                        {"password", password_},
                        {"grant_type", grantType()},
                        {"scope", scope()}};
}

RefreshTokenResource::RefreshTokenResource(std::string userId, std::string token)
    : userId_(std::move(userId)), token_(std::move(token)) {}

// Here token_ is the refresh token, sent under "refresh_token".
std::optional<HttpParameters> RefreshTokenResource::formData() const {
  return HttpParameters{
      {"username", userId_}, {"grant_type", grantType()}, {"refresh_token", token_}};
}
