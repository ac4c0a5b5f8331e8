#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// The token endpoint's answer to a password or refresh grant. All seven keys
// are required; other keys are ignored.
struct AuthenticationResponse {
  std::string accessToken;
  // Lifetime of the access token in seconds.
  std::int64_t expiresIn = 0;
  // Named by the service; not used by the app.
  std::string tokenType;
  std::string refreshToken;
  // A URL named by the service; its host is kept with the session.
  std::string api;
  std::string instance;
  // Named by the service; not used by the app.
  std::int64_t account = 0;

  static auto codingKeys() {
    return std::tuple{CodingKey{"access_token", &AuthenticationResponse::accessToken},
                      CodingKey{"expires_in", &AuthenticationResponse::expiresIn},
                      CodingKey{"token_type", &AuthenticationResponse::tokenType},
                      CodingKey{"refresh_token", &AuthenticationResponse::refreshToken},
                      CodingKey{"api", &AuthenticationResponse::api},
                      CodingKey{"instance", &AuthenticationResponse::instance},
                      CodingKey{"account", &AuthenticationResponse::account}};
  }

  friend bool operator==(const AuthenticationResponse&, const AuthenticationResponse&) = default;
};
