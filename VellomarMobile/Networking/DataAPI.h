#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Networking/API.h"
#include "VellomarMobile/Networking/AuthenticationResponse.h"

// The signed-in session, formed anew from every token answer and kept in the
// keychain as JSON (keys named like the fields; the three optional ones left
// out when absent; "createdAt" as seconds since 1 January 2001 UTC).
//
// Its `token` is the API host the service named, one blank and the access
// token: GraphQL requests carry it as their whole Authorization value. Its
// `host()` is the configured API host whatever `hostAPI` holds.
class DataAPI final : public BearerAPI, public RefreshableAPI {
 public:
  DataAPI() = default;
  DataAPI(std::string userId, std::optional<std::string> accessToken,
          std::optional<std::string> hostAPI, std::optional<std::string> instance,
          std::string token, Date createdAt, std::int64_t expiresIn, std::string refreshToken);

  // The session of a token answer: the user id signed in with (after a
  // refresh, the refreshed session's), the host of the answer's "api" URL
  // as `hostAPI`, that host, a blank and the access token as `token`.
  static DataAPI fromResponse(std::string userId, const AuthenticationResponse& response,
                              Date createdAt);
  // A placeholder session for design-time previews, made anew on each call:
  // every credential is the same placeholder word, created now and valid
  // for 500,000 seconds. Never sent.
  static DataAPI preview();

  // The user id signed in with, sent again with every refresh.
  const std::string& userId() const { return userId_; }
  const std::optional<std::string>& accessToken() const { return accessToken_; }
  // The host of the token answer's "api" URL; kept, never used to address a
  // request.
  const std::optional<std::string>& hostAPI() const { return hostAPI_; }
  const std::optional<std::string>& instance() const { return instance_; }

  std::string token() const override { return token_; }
  Date createdAt() const override { return createdAt_; }
  std::int64_t expiresIn() const override { return expiresIn_; }
  std::string refreshToken() const override { return refreshToken_; }

  static auto codingKeys() {
    return std::tuple{CodingKey{"userId", &DataAPI::userId_},
                      CodingKey{"accessToken", &DataAPI::accessToken_},
                      CodingKey{"hostAPI", &DataAPI::hostAPI_},
                      CodingKey{"instance", &DataAPI::instance_},
                      CodingKey{"token", &DataAPI::token_},
                      CodingKey{"createdAt", &DataAPI::createdAt_},
                      CodingKey{"expiresIn", &DataAPI::expiresIn_},
                      CodingKey{"refreshToken", &DataAPI::refreshToken_}};
  }

  friend bool operator==(const DataAPI& a, const DataAPI& b);

 private:
  std::string userId_;
  std::optional<std::string> accessToken_;
  std::optional<std::string> hostAPI_;
  std::optional<std::string> instance_;
  std::string token_;
  Date createdAt_;
  std::int64_t expiresIn_ = 0;
  std::string refreshToken_;
};
