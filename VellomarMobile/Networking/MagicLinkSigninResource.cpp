#include "VellomarMobile/Networking/MagicLinkSigninResource.h"

#include <random>
#include <utility>

#include "VellomarMobile/Networking/APISettings.h"

namespace {

std::string drawState() {
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int> distribution(1, 1000);
  return std::to_string(distribution(generator));
}

}  // namespace

MagicLinkSigninResource::MagicLinkSigninResource(std::string userId)
    : userId_(std::move(userId)),
      state_(drawState()),
      redirectUri_(APISettings::current().webApplicationURL) {}

std::optional<HttpParameters> MagicLinkSigninResource::parameters() const {
  return HttpParameters{{"client_id", clientId()},         {"response_type", responseType()},
                        {"response_mode", responseMode()}, {"scope", scope()},
                        {"redirect_uri", redirectUri_},    {"state", state_},
                        {"login_hint", userId_},           {"prompt", prompt()}};
}
