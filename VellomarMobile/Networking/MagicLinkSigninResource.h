#pragma once

#include <string>

#include "VellomarMobile/Networking/APIResource.h"

// The request for an e-mailed sign-in link: a GET of "/connect/passwordless"
// on the API host with eight query parameters and the client credentials of
// AuthenticationAPI; the service answers with a JSON Boolean and sends the
// e-mail itself.
class MagicLinkSigninResource final : public APIResource<bool> {
 public:
  // Draws `state` at random from 1 to 1000.
  explicit MagicLinkSigninResource(std::string userId);

  const std::string& userId() const { return userId_; }
  std::string responseType() const { return "code"; }
  std::string responseMode() const { return "email"; }
  std::string scope() const { return "read write offline_access"; }
  // The decimal text of the number drawn when the record was made.
  const std::string& state() const { return state_; }
  std::string prompt() const { return "none"; }
  // The app's OAuth client identifier.
  std::string clientId() const { return "vellomar.mobile"; }
  // The service's web application (APISettings::webApplicationURL).
  const std::string& redirectUri() const { return redirectUri_; }

  std::string path() const override { return "/connect/passwordless"; }
  // "client_id", "response_type", "response_mode", "scope", "redirect_uri",
  // "state", "login_hint" (the user id) and "prompt".
  std::optional<HttpParameters> parameters() const override;

 private:
  std::string userId_;
  std::string state_;
  std::string redirectUri_;
};
