#pragma once

#include <string>

#include "VellomarMobile/Networking/APIResource.h"
#include "VellomarMobile/Networking/AuthenticationResponse.h"

// The requests to the token endpoint, "/connect/token" on the API host:
// form-encoded POSTs with the client credentials of AuthenticationAPI in
// "Authorization" and no client identifier in the form. Both answers are an
// AuthenticationResponse.

// The password grant: "username", "password", "grant_type" = "password" and
// "scope" = "read write offline_access". The password is held for this one
// call and never written anywhere.
class PasswordSigninResource final : public APIFormEncodedResource<AuthenticationResponse> {
 public:
  PasswordSigninResource(std::string userId, std::string password);

  const std::string& userId() const { return userId_; }
  const std::string& password() const { return password_; }
  std::string grantType() const { return "password"; }
  std::string scope() const { return "read write offline_access"; }

  std::string path() const override { return "/connect/token"; }
  std::optional<HttpParameters> formData() const override;

 private:
  std::string userId_;
  std::string password_;
};

// The refresh grant with the stored session's user id and refresh token:
// "username", "grant_type" = "refresh_token" and "refresh_token"; no scope,
// no password.
class RefreshTokenResource final : public APIFormEncodedResource<AuthenticationResponse> {
 public:
  RefreshTokenResource(std::string userId, std::string token);

  const std::string& userId() const { return userId_; }
  // The refresh token.
  const std::string& token() const { return token_; }
  std::string grantType() const { return "refresh_token"; }

  std::string path() const override { return "/connect/token"; }
  std::optional<HttpParameters> formData() const override;

 private:
  std::string userId_;
  std::string token_;
};
