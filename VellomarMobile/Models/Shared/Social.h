#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as social links. The
// social selection sets of the candidate, contact and company detail
// queries offer it as they are.
template <class Source>
concept SocialProtocol = requires(const Source& source) {
  { source.facebookUrl() } -> std::convertible_to<std::string>;
  { source.linkedInUrl() } -> std::convertible_to<std::string>;
  { source.twitterUrl() } -> std::convertible_to<std::string>;
};

// The social-network profile links of a candidate, contact or company, as
// the service sent them (possibly empty, never checked). Coded as
// {"facebookUrl", "linkedInUrl", "twitterUrl"}, all required.
struct Social {
  std::string facebookUrl{};
  std::string linkedInUrl{};
  std::string twitterUrl{};

  template <SocialProtocol Source>
  static Social from(const Source& source) {
    return {source.facebookUrl(), source.linkedInUrl(), source.twitterUrl()};
  }
  template <SocialProtocol Source>
  static std::optional<Social> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"facebookUrl", &Social::facebookUrl},
                      CodingKey{"linkedInUrl", &Social::linkedInUrl},
                      CodingKey{"twitterUrl", &Social::twitterUrl}};
  }

  friend bool operator==(const Social&, const Social&) = default;
};
