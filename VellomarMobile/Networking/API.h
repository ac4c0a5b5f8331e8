#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/Date.h"

// The endpoint descriptions every request is built for: which host to call
// and which credential to present. Request building reads `host()` and
// `authorizationHeader()` of any of them.

class API {
 public:
  virtual ~API() = default;

  // The endpoint's host name (optionally with a port), without scheme or
  // path: the configured API host (APISettings) for every description of
  // the app, whatever a record holds.
  virtual std::string host() const;
  // The name of the authorization scheme.
  virtual std::string tokenType() const = 0;
  // The credential that follows the scheme's name.
  virtual std::string token() const = 0;

  // The whole Authorization value of the REST requests: the token type, one
  // blank and the token, untrimmed (an empty token leaves the blank).
  std::string authorizationHeader() const;
};

// Client credentials: the "Basic" scheme with the client id immediately
// followed by the secret (no colon, no Base64: the service's own form).
class BasicAPI : public virtual API {
 public:
  virtual std::string clientId() const = 0;
  virtual std::string clientSecret() const = 0;

  std::string tokenType() const final { return "Basic"; }
  std::string token() const final { return clientId() + clientSecret(); }
};

class BearerAPI : public virtual API {
 public:
  std::string tokenType() const override { return "Bearer"; }
};

// A credential with a lifetime and a token to renew it.
class RefreshableAPI : public virtual API {
 public:
  virtual Date createdAt() const = 0;
  // Seconds.
  virtual std::int64_t expiresIn() const = 0;
  virtual std::string refreshToken() const = 0;
  // `createdAt` plus `expiresIn` seconds: no margin, no clamping.
  virtual Date expiresAt() const;
};

// The client credentials of the sign-in requests. The app creates it with
// no arguments, so its Authorization value is "Basic" and one blank.
class AuthenticationAPI final : public BasicAPI {
 public:
  AuthenticationAPI() = default;
  AuthenticationAPI(std::optional<std::string> clientId, std::optional<std::string> clientSecret)
      : clientId_(clientId.value_or("")), clientSecret_(clientSecret.value_or("")) {}

  std::string clientId() const override { return clientId_; }
  std::string clientSecret() const override { return clientSecret_; }

  friend bool operator==(const AuthenticationAPI& a, const AuthenticationAPI& b) {
    return a.clientId_ == b.clientId_ && a.clientSecret_ == b.clientSecret_;
  }

 private:
  std::string clientId_;
  std::string clientSecret_;
};
